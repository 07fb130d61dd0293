#include "ini_text.h"

#include <QStringDecoder>
#include <QStringList>
#include <cstring>
#include <vector>

namespace morvane {

namespace {

// Lines, sections, keys and values are split exactly where QSettings splits them, or a file
// that another program (or an older copy of the game) reads would say something else than ours.

enum Trait : unsigned char { kSpace = 1, kSpecial = 2 };

unsigned char TraitOf(char c) {
  switch (c) {
    case ' ':
    case '\t':
      return kSpace;
    case '\n':
    case '\r':
      return kSpace | kSpecial;
    case '"':
    case ';':
    case '=':
    case '\\':
      return kSpecial;
    default:
      return 0;
  }
}

struct IniLine {
  qsizetype start = 0;
  qsizetype length = 0;
  qsizetype equals = -1;
  qsizetype end() const { return start + length; }
};

// One logical line from `pos`: quotes and backslashes may carry it over line breaks, and a ';'
// outside quotes ends it (a ';' that starts a line makes that line a comment).
bool NextLine(const QByteArray& data, qsizetype& pos, IniLine& line) {
  const qsizetype size = data.size();
  bool inQuotes = false;
  line.equals = -1;
  qsizetype start = pos;
  while (start < size && (TraitOf(data[start]) & kSpace)) ++start;
  qsizetype i = start;
  while (i < size) {
    char ch = data[i];
    while (!(TraitOf(ch) & kSpecial)) {
      if (++i == size) goto done;
      ch = data[i];
    }
    ++i;
    if (ch == '=') {
      if (!inQuotes && line.equals == -1) line.equals = i - 1;
    } else if (ch == '\n' || ch == '\r') {
      if (i == start + 1) {
        ++start;
      } else if (!inQuotes) {
        --i;
        goto done;
      }
    } else if (ch == '\\') {
      if (i < size) {
        const char escaped = data[i++];
        if (i < size) {
          const char next = data[i];
          if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
        }
      }
    } else if (ch == '"') {
      inQuotes = !inQuotes;
    } else if (i == start + 1) {  // ';' at the start: a comment to the end of the line
      while (i < size && (ch = data[i]) != '\n' && ch != '\r') ++i;
      while (i < size && (TraitOf(ch) & kSpace)) {
        if (++i == size) break;
        ch = data[i];
      }
      start = i;
    } else if (!inQuotes) {
      --i;
      goto done;
    }
  }
done:
  pos = i;
  line.start = start;
  line.length = i - start;
  return line.length > 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A key as QSettings reads it: "\\" is "/", "%XX" and "%UXXXX" are characters.
QString UnescapedKey(QByteArrayView raw) {
  const QString decoded = QString::fromUtf8(raw);
  QString key;
  qsizetype i = 0;
  while (i < decoded.size()) {
    const QChar ch = decoded[i];
    if (ch == u'\\') {
      key += u'/';
      ++i;
      continue;
    }
    if (ch != u'%' || i == decoded.size() - 1) {
      key += ch;
      ++i;
      continue;
    }
    const bool wide = decoded[i + 1] == u'U';
    const qsizetype from = wide ? i + 2 : i + 1;
    const int digits = wide ? 4 : 2;
    bool ok = from + digits <= decoded.size();
    const ushort value = ok ? QStringView(decoded).sliced(from, digits).toUShort(&ok, 16) : 0;
    if (!ok) {
      key += u'%';
      ++i;
      continue;
    }
    key += QChar(value);
    i = from + digits;
  }
  return key;
}

// Whether a section header names the section QSettings files top-level keys under.
bool IsGeneralHeader(const QByteArray& data, const IniLine& line) {
  qsizetype close = data.indexOf(']', line.start);
  if (close == -1 || close >= line.end()) close = line.end();
  const QByteArray name = data.mid(line.start + 1, close - line.start - 1).trimmed();
  return name.compare("general", Qt::CaseInsensitive) == 0;
}

QString KeyOf(const QByteArray& data, const IniLine& line) {
  qsizetype end = line.equals;
  while (end > line.start && (data[end - 1] == ' ' || data[end - 1] == '\t')) --end;
  return UnescapedKey(QByteArrayView(data).sliced(line.start, end - line.start));
}

void ChopTrailingSpaces(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value's text as QSettings unescapes it; a list when commas outside quotes part it.
QVariant UnescapedValue(QByteArrayView str) {
  static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                  {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  QString text;
  QStringList list;
  bool isList = false;
  bool inQuotes = false;
  bool quoted = false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  qsizetype i = 0;
  const auto skipSpaces = [&] {
    while (i < str.size() && (str[i] == ' ' || str[i] == '\t')) ++i;
  };
  // Digits of a "\x" or "\0" escape, in a 16-bit value as QSettings keeps it.
  const auto escapeDigits = [&](int base, char16_t value) {
    for (; i < str.size(); ++i) {
      const int digit = HexValue(str[i]);
      if (digit < 0 || digit >= base) break;
      value = char16_t(value * base + digit);
    }
    text += QChar(value);
  };
  skipSpaces();
  qsizetype chopLimit = 0;
  // An escape cut off by the end leaves the spaces before it.
  bool cut = false;
  while (i < str.size()) {
    const char ch = str[i];
    if (ch == '\\') {
      ++i;
      if (i >= str.size()) {
        cut = true;
        break;
      }
      const char escaped = str[i++];
      bool known = false;
      for (const auto& code : codes) {
        if (escaped == code[0]) {
          text += QLatin1Char(code[1]);
          known = true;
          break;
        }
      }
      if (!known) {
        if (escaped == 'x') {
          if (i >= str.size()) {
            cut = true;
            break;
          }
          if (HexValue(str[i]) >= 0) escapeDigits(16, 0);
        } else if (escaped >= '0' && escaped <= '7') {
          escapeDigits(8, char16_t(escaped - '0'));
        } else if (escaped == '\n' || escaped == '\r') {
          if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != escaped) ++i;
        }
      }
      chopLimit = text.size();
    } else if (ch == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipSpaces();
        chopLimit = text.size();
      }
    } else if (ch == ',' && !inQuotes) {
      if (!quoted) ChopTrailingSpaces(text, chopLimit);
      if (!isList) {
        isList = true;
        list.clear();
      }
      list.append(text);
      text.clear();
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
    } else {
      qsizetype j = i + 1;
      while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
      text += utf8(str.sliced(i, j - i));
      i = j;
    }
  }
  if (!quoted && !cut) ChopTrailingSpaces(text, chopLimit);
  if (isList) {
    list.append(text);
    return list;
  }
  return text;
}

constexpr QStringView kBytesStart = u"@ByteArray(";

// As QSettings takes a value's text, but for a byte array cut short, which a whole value keeps.
QVariant ValueOfText(const QString& text, bool whole) {
  if (!text.startsWith(u'@')) return text;
  if (text.startsWith(kBytesStart) && (whole || text.endsWith(u')'))) {
    QStringView inside = QStringView(text).sliced(kBytesStart.size());
    if (inside.endsWith(u')')) inside.chop(1);
    return inside.toLatin1();
  }
  if (text == u"@Invalid()") return QVariant();
  if (text.startsWith(u"@String(") && text.endsWith(u')')) return text.sliced(8).chopped(1);
  if (text.startsWith(u"@@")) return text.sliced(1);
  return text;
}

QVariant ValueOfText(const QVariant& unescaped) {
  if (unescaped.typeId() == QMetaType::QString) return ValueOfText(unescaped.toString(), true);
  QStringList items = unescaped.toStringList();
  // "@@" only escapes an "@"; any other item that starts with one makes a list of values.
  for (QString& item : items) {
    if (!item.startsWith(u'@')) continue;
    if (!item.startsWith(u"@@")) {
      QVariantList values;
      for (const QString& each : unescaped.toStringList()) values.append(ValueOfText(each, false));
      return values;
    }
    item.remove(0, 1);
  }
  return items;
}

// The lines of `key` in the top-level section, in file order, and where a new one would go: after
// the last line of a top-level section, or nowhere (-1) when the file has none.
struct KeyLines {
  std::vector<IniLine> lines;
  qsizetype insertAt = -1;
};

// Past the end of the physical line that `line` ends on, a comment after it included.
qsizetype PastLineBreak(const QByteArray& data, const IniLine& line) {
  qsizetype i = line.end();
  while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
  if (i < data.size() && data[i] == '\r') ++i;
  if (i < data.size() && data[i] == '\n') ++i;
  return i;
}

KeyLines FindKey(const QByteArray& data, const QString& key) {
  KeyLines found;
  bool general = true;
  qsizetype pos = 0;
  IniLine line;
  while (NextLine(data, pos, line)) {
    if (data[line.start] == '[') {
      general = IsGeneralHeader(data, line);
      if (general) found.insertAt = PastLineBreak(data, line);
      continue;
    }
    if (!general) continue;
    found.insertAt = PastLineBreak(data, line);
    if (line.equals >= 0 && KeyOf(data, line) == key) found.lines.push_back(line);
  }
  return found;
}

QByteArray EscapedBytes(const QByteArray& bytes) {
  static const char letters[] = "\a\b\t\n\v\f\r";
  static const char names[] = "abtnvfr";
  QByteArray out;
  out.reserve(bytes.size() * 2 + 16);
  const QByteArray text = "@ByteArray(" + bytes + ')';
  bool quote = false;
  bool hexAfter = false;
  for (const char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') quote = true;
    if (hexAfter && HexValue(c) >= 0) {
      out += "\\x" + QByteArray::number(ch, 16);
      continue;
    }
    hexAfter = false;
    const char* letter = ch != 0 ? std::strchr(letters, c) : nullptr;
    if (ch == 0) {
      out += "\\0";
      hexAfter = true;
    } else if (letter) {
      out += '\\';
      out += names[letter - letters];
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (ch <= 0x1f || ch >= 0x7f) {
      out += "\\x" + QByteArray::number(ch, 16);
      hexAfter = true;
    } else {
      out += c;
    }
  }
  return quote ? '"' + out + '"' : out;
}

std::optional<QByteArray> EncodedValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QByteArray::number(value.toULongLong());
    case QMetaType::QByteArray:
      return EscapedBytes(value.toByteArray());
    default:
      return std::nullopt;
  }
}

bool ReadsAsMeant(const QVariant& read, const QVariant& meant) {
  if (!meant.isValid()) return !read.isValid();
  if (meant.typeId() == QMetaType::QByteArray)
    return read.typeId() == QMetaType::QByteArray && read.toByteArray() == meant.toByteArray();
  return read.typeId() == QMetaType::QString && read.toString() == meant.toString();
}

}  // namespace

QVariant IniValue(const QByteArray& text, const QString& key) {
  const KeyLines found = FindKey(text, key);
  if (found.lines.empty()) return QVariant();
  const IniLine& line = found.lines.back();
  const qsizetype from = line.equals + 1;
  return ValueOfText(UnescapedValue(QByteArrayView(text).sliced(from, line.end() - from)));
}

std::optional<QByteArray> WithIniValue(const QByteArray& text, const QString& key,
                                       const QVariant& value) {
  const KeyLines found = FindKey(text, key);
  QByteArray result = text;
  QVariant meant = value;
  QByteArray assignment = key.toUtf8() + "=@Invalid()";
  if (!value.isValid()) {
    // Every line of the key, or an earlier one would be read in its place.
    for (auto line = found.lines.rbegin(); line != found.lines.rend(); ++line) {
      qsizetype end = line->end();
      if (end < result.size() && result[end] == '\r') ++end;
      if (end < result.size() && result[end] == '\n') ++end;
      result.remove(line->start, end - line->start);
    }
  } else {
    const std::optional<QByteArray> encoded = EncodedValue(value);
    if (!encoded) return std::nullopt;
    assignment = key.toUtf8() + '=' + *encoded;
    if (!found.lines.empty()) {
      // The last line is the one read; the others say nothing.
      const IniLine& line = found.lines.back();
      result.replace(line.start, line.length, assignment);
    } else if (found.insertAt >= 0) {
      const qsizetype at = found.insertAt;
      const bool broken = at > 0 && result[at - 1] != '\n' && result[at - 1] != '\r';
      result.insert(at, (broken ? "\n" : "") + assignment + '\n');
    } else {
      result.insert(0, "[General]\n" + assignment + (result.isEmpty() ? "\n" : "\n\n"));
    }
    // Numbers read back as their text.
    if (value.typeId() != QMetaType::QByteArray) meant = QString::fromLatin1(*encoded);
  }
  if (ReadsAsMeant(IniValue(result, key), meant)) return result;
  // A file that ends inside a quote or after a lone backslash takes no line in its midst: a
  // section of its own at the end, after what closes the quote, says the value last.
  for (const char* close : {"\n\n", "\"\n\n", "\n\"\n\n"}) {
    result = text + close + "[General]\n" + assignment + '\n';
    if (ReadsAsMeant(IniValue(result, key), meant)) return result;
  }
  return std::nullopt;
}

}  // namespace morvane
