// Any bytes in: the stored table, and a result with a name to enter into it. Nothing may crash or
// touch memory outside the input, and every answer must agree with the naive model.
//
// Input layout: one byte n, then n code points of three bytes each (the name as typed), then red,
// blue and level, then the stored (scrambled) "Data" value to the end. Missing bytes read as 0.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "champions/champions_table.h"
#include "table_model.h"

namespace morvane::fuzz {
namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "champions table fuzz: %s\n", what);
  std::abort();
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
  // The rest, copied into a block of exactly its size so that any overrun hits a red zone.
  std::vector<std::uint8_t> Rest() {
    return at_ < bytes_.size() ? std::vector<std::uint8_t>(bytes_.begin() + at_, bytes_.end())
                               : std::vector<std::uint8_t>{};
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

bool Same(const std::vector<ChampionRecord>& records, const std::vector<ModelRecord>& model) {
  if (records.size() != model.size()) return false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ChampionRecord& r = records[i];
    const ModelRecord& m = model[i];
    if (r.name != m.name || r.result.red != m.red || r.result.blue != m.blue ||
        r.result.level != m.level)
      return false;
  }
  return true;
}

// What the table keeps of a typed name: the UTF-8 of as many whole characters as fit in 24 bytes,
// with '?' for the zero character and for what is no character.
struct ExpectedName {
  std::string bytes;
  std::u32string text;
};
ExpectedName ExpectName(const std::u32string& typed) {
  ExpectedName name;
  for (char32_t c : typed) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'?';
    const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (name.bytes.size() + static_cast<std::size_t>(size) > 24) break;
    if (size == 1) {
      name.bytes.push_back(static_cast<char>(c));
    } else {
      // The lead byte: as many high bits set as the sequence has bytes, then the top bits of c.
      const unsigned lead = (0xFF00u >> size) & 0xFFu;
      name.bytes.push_back(static_cast<char>(lead | (c >> (6 * (size - 1)))));
      for (int i = size - 2; i >= 0; --i)
        name.bytes.push_back(static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F)));
    }
    name.text.push_back(c);
  }
  return name;
}

void Run(std::span<const std::uint8_t> input) {
  Reader reader(input);
  std::u32string typed(reader.Byte() % 32, U'\0');
  for (char32_t& c : typed) {
    c = reader.Byte();
    c = (c << 8) | reader.Byte();
    c = (c << 8) | reader.Byte();
  }
  ChampionRecord entry;
  entry.name = NameBytes(typed);
  entry.result.red = static_cast<std::int8_t>(reader.Byte());
  entry.result.blue = static_cast<std::int8_t>(reader.Byte());
  entry.result.level = static_cast<std::int8_t>(reader.Byte());
  const ExpectedName kept = ExpectName(typed);
  Check(entry.name == kept.bytes, "NameBytes");
  Check(NameText(entry.name) == kept.text, "NameText does not read a stored name back");
  Check(NameFits(typed) == (kept.text.size() == typed.size()), "NameFits");

  // Loading: unscramble in place, and scrambling gives the stored bytes back.
  const std::vector<std::uint8_t> stored = reader.Rest();
  std::vector<std::uint8_t> plain = stored;
  Unscramble(plain);
  Check(ModelScramble(plain, kScrambleKey) == stored,
        "Unscramble is not the inverse of the format");
  std::vector<std::uint8_t> again = plain;
  Scramble(again);
  Check(again == stored, "Scramble(Unscramble(b)) != b");

  const std::vector<ModelRecord> model = ModelWalk(plain);
  Check(Same(WalkRecords(plain), model), "WalkRecords disagrees with the model");

  std::size_t rank = 0;
  while (rank < model.size() &&
         !ModelOutranks(entry.result.red, entry.result.blue, entry.result.level, model[rank]))
    ++rank;
  const std::optional<int> rankOf = RankOf(plain, entry.result);
  const std::optional<TableBytes> inserted = InsertRecord(plain, entry);
  if (rank >= 10) {
    Check(!rankOf, "RankOf gave a place outside the ten best");
    Check(!inserted, "InsertRecord entered a result outside the ten best");
    return;
  }
  Check(rankOf == static_cast<int>(rank), "RankOf disagrees with the model");
  Check(inserted.has_value(), "InsertRecord refused a result that enters");

  std::vector<ModelRecord> expected = model;
  expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(rank),
                  ModelRecord{entry.name, entry.result.red, entry.result.blue, entry.result.level});
  if (expected.size() > 10) expected.resize(10);
  Check(*inserted == ModelEncode(expected), "InsertRecord's bytes are not the expected table");
  Check(Same(WalkRecords(*inserted), expected), "walking the new table does not give it back");
  Check(EncodeRecords(WalkRecords(*inserted)) == *inserted, "EncodeRecords(Walk(t)) != t");

  // Saved and loaded again, the new table is the same.
  std::vector<std::uint8_t> saved = *inserted;
  Scramble(saved);
  Unscramble(saved);
  Check(saved == *inserted, "a saved table does not load back");
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  morvane::fuzz::Run(std::span<const std::uint8_t>(data, size));
  return 0;
}
