/*
 * Turns full-colour pictures into 8-bit indexed ones. toIndexed counts the distinct colours; if
 * they fit they become the palette unchanged, otherwise medianCut picks starting centres and
 * refine moves them towards the pixels they serve. Each pixel then gets the index of its nearest
 * centre. The colour list is shared by these steps, and medianCut reorders it in place while its
 * boxes refer to ranges of it. toIndexedCursor needs none of this and uses a fixed palette of
 * three entries.
 */
#include "quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

struct Entry {
  std::array<int, 3> rgb;
  int count;
};

// Green carries most of what the eye sees; weight the channels accordingly.
constexpr std::array<int, 3> kWeight = {3, 4, 2};

// A weighted squared distance, enough for comparing. A difference of 10 counts 400 in green but
// only 200 in blue.
long distance(const std::array<int, 3>& a, const std::array<double, 3>& b) {
  double d = 0;
  for (int c = 0; c < 3; ++c) d += kWeight[c] * (a[c] - b[c]) * (a[c] - b[c]);
  return static_cast<long>(d);
}

// Gathers distinct colours with their pixel counts, so later steps work per colour instead of per
// pixel. The entries come out in the hash map's order, which has no meaning.
std::vector<Entry> histogram(const QImage& image) {
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  std::vector<Entry> entries;
  entries.reserve(counts.size());
  for (const auto& [rgb, count] : counts) {
    entries.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
  }
  return entries;
}

using Box = std::pair<std::size_t, std::size_t>;  // range in the entry list

// Returns the channel with the largest weighted range and stores that range in spread. A red range
// of 40 scores 120 and a green range of 35 scores 140, so green wins.
int widestChannel(const std::vector<Entry>& e, Box box, int* spread) {
  int best = 0;
  *spread = -1;
  for (int c = 0; c < 3; ++c) {
    int lo = 255, hi = 0;
    for (std::size_t i = box.first; i < box.second; ++i) {
      lo = std::min(lo, e[i].rgb[c]);
      hi = std::max(hi, e[i].rgb[c]);
    }
    if ((hi - lo) * kWeight[c] > *spread) {
      *spread = (hi - lo) * kWeight[c];
      best = c;
    }
  }
  return best;
}

// Starts with one box holding all entries and keeps cutting one box in two until there are enough
// or none can be split. The boxes stay non-empty and together cover the list without overlap.
std::vector<std::array<double, 3>> medianCut(std::vector<Entry>& e, int maxColours) {
  std::vector<Box> boxes = {{0, e.size()}};
  while (static_cast<int>(boxes.size()) < maxColours) {
    // Split the box whose colours spread widest, weighted by its pixel count.
    long bestScore = 0;
    std::size_t bestBox = boxes.size();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      // A box with a single colour cannot be divided.
      if (boxes[b].second - boxes[b].first < 2) continue;
      int spread;
      widestChannel(e, boxes[b], &spread);
      long pixels = 0;
      for (std::size_t i = boxes[b].first; i < boxes[b].second; ++i) pixels += e[i].count;
      // The square root keeps large flat areas from taking all the splits: a spread of 100 scores
      // 1100 with 100 pixels and 10100 with 10000.
      const long score = spread * (1 + static_cast<long>(std::sqrt(double(pixels))));
      if (score > bestScore) {
        bestScore = score;
        bestBox = b;
      }
    }
    // No box scored above zero, so the palette stays smaller than the limit.
    if (bestBox == boxes.size()) break;
    const Box box = boxes[bestBox];
    int spread;
    const int c = widestChannel(e, box, &spread);
    // Sorts only this box's range, so the ranges of the other boxes stay valid.
    std::sort(e.begin() + box.first, e.begin() + box.second,
              [c](const Entry& a, const Entry& b) { return a.rgb[c] < b.rgb[c]; });
    long total = 0;
    for (std::size_t i = box.first; i < box.second; ++i) total += e[i].count;
    std::size_t mid = box.first;
    // Advances to the pixel median, not the middle entry, and stops early enough to leave one
    // entry on the right. Counts 5, 1, 1, 3 total 10, so the cut falls after the first entry.
    for (long seen = 0; mid < box.second - 1 && seen + e[mid].count <= total / 2; ++mid) {
      seen += e[mid].count;
    }
    // If the first colour alone holds more than half the pixels, the loop does not move; this
    // still gives the left box one entry.
    mid = std::max(mid, box.first + 1);
    boxes[bestBox] = {box.first, mid};
    boxes.push_back({mid, box.second});
  }
  std::vector<std::array<double, 3>> centres;
  for (const Box& box : boxes) {
    std::array<double, 3> sum = {0, 0, 0};
    long n = 0;
    for (std::size_t i = box.first; i < box.second; ++i) {
      for (int c = 0; c < 3; ++c) sum[c] += double(e[i].rgb[c]) * e[i].count;
      n += e[i].count;
    }
    // Each box has at least one entry with a count of one or more, so n is not zero.
    for (int c = 0; c < 3; ++c) sum[c] /= n;
    centres.push_back(sum);
  }
  return centres;
}

std::size_t nearest(const std::vector<std::array<double, 3>>& centres,
                    const std::array<int, 3>& rgb) {
  std::size_t best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (std::size_t k = 0; k < centres.size(); ++k) {
    const long d = distance(rgb, centres[k]);
    // Strictly less, so a tie keeps the earlier centre and the result is repeatable for a given
    // order.
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return best;
}

// Each round assigns the colours to their nearest centre, then moves each centre to the mean of
// its colours, weighted by pixel count.
void refine(const std::vector<Entry>& e, std::vector<std::array<double, 3>>& centres) {
  for (int round = 0; round < 6; ++round) {
    std::vector<std::array<double, 3>> sum(centres.size(), {0, 0, 0});
    std::vector<long> n(centres.size(), 0);
    for (const Entry& entry : e) {
      const std::size_t k = nearest(centres, entry.rgb);
      for (int c = 0; c < 3; ++c) sum[k][c] += double(entry.rgb[c]) * entry.count;
      n[k] += entry.count;
    }
    for (std::size_t k = 0; k < centres.size(); ++k) {
      // A centre that attracted no colour stays where it is, which also avoids dividing by zero.
      if (n[k] == 0) continue;
      for (int c = 0; c < 3; ++c) centres[k][c] = sum[k][c] / n[k];
    }
  }
}

}  // namespace

QImage toIndexed(const QImage& source, int maxColours) {
  // RGB32 has no alpha, so transparency in the source is lost here.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::vector<Entry> entries = histogram(image);
  std::vector<std::array<double, 3>> centres;
  if (static_cast<int>(entries.size()) <= maxColours) {
    for (const Entry& entry : entries) {
      centres.push_back({double(entry.rgb[0]), double(entry.rgb[1]), double(entry.rgb[2])});
    }
  } else {
    centres = medianCut(entries, maxColours);
    refine(entries, centres);
  }

  QList<QRgb> table;
  for (const auto& c : centres) {
    // Centres are averages with fractions; adding 0.5 before the cast rounds them, so 99.6 becomes
    // 100.
    table.push_back(qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5)));
  }
  QImage out(image.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  // The search through the palette runs once per distinct colour, and repeated pixels reuse the
  // stored index.
  std::unordered_map<QRgb, int> cache;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      auto it = cache.find(rgb);
      if (it == cache.end()) {
        const int k = static_cast<int>(nearest(centres, {qRed(rgb), qGreen(rgb), qBlue(rgb)}));
        it = cache.emplace(rgb, k).first;
      }
      out.setPixel(x, y, it->second);
    }
  }
  return out;
}

// Index 0 is transparent, 1 black and 2 white. Alpha is tested first, so a white pixel with alpha
// 127 becomes transparent, while one with alpha 128 stays white.
QImage toIndexedCursor(const QImage& source) {
  QImage out(source.size(), QImage::Format_Indexed8);
  out.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb rgb = source.pixel(x, y);
      out.setPixel(x, y, qAlpha(rgb) < 128 ? 0 : (qGray(rgb) < 128 ? 1 : 2));
    }
  }
  return out;
}

}  // namespace art
