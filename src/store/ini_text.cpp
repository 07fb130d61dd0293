#include "ini_text.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <vector>

namespace morvane {

namespace {

// Lines, sections, keys and values are split exactly where QSettings splits them, or a file
// that another program (or an older copy of the game) reads would say something else than ours.

constexpr char kByteOrderMark[] = "\xef\xbb\xbf";
constexpr QStringView kBytesStart = u"@ByteArray(";
// The escapes of one letter, both ways; a writer escapes the first nine only.
constexpr char kEscaped[] = "\a\b\f\n\r\t\v\"\\?'";
constexpr char kEscapeLetters[] = "abfnrtv\"\\?'";

bool IsBreak(char c) {
  return c == '\n' || c == '\r';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexValue(char c) {
  const qsizetype at = QByteArrayView("0123456789abcdefABCDEF").indexOf(c);
  return at < 16 ? int(at) : int(at) - 6;
}

struct IniLine {
  qsizetype start = 0;
  qsizetype end = 0;
  qsizetype equals = -1;
};

// One logical line from `pos`, after blank lines and comments (lines that start with ';'):
// quotes and backslashes carry it over line breaks, and a ';' outside quotes ends it.
bool NextLine(QByteArrayView data, qsizetype& pos, IniLine& line) {
  qsizetype i = pos;
  for (;;) {
    while (i < data.size() && (IsBlank(data[i]) || IsBreak(data[i]))) ++i;
    if (i == data.size() || data[i] != ';') break;
    while (i < data.size() && !IsBreak(data[i])) ++i;
  }
  line = {i, i, -1};
  bool inQuotes = false;
  for (; i < data.size(); ++i) {
    const char ch = data[i];
    if (ch == '=' && !inQuotes && line.equals < 0) {
      line.equals = i;
    } else if (ch == '\\' && ++i + 1 < data.size()) {
      // "\r\n" or "\n\r" after it is one break
      if (IsBreak(data[i]) && IsBreak(data[i + 1]) && data[i] != data[i + 1]) ++i;
    } else if (ch == '"') {
      inQuotes = !inQuotes;
    } else if ((IsBreak(ch) || ch == ';') && !inQuotes) {
      break;
    }
  }
  pos = line.end = std::min(i, data.size());
  return line.end > line.start;
}

// A key as QSettings reads it: "\\" is "/", "%XX" and "%UXXXX" are characters.
QString UnescapedKey(QByteArrayView raw) {
  const QString text = QString::fromUtf8(raw);
  QString key;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype from = i + 1 + (i + 1 < text.size() && text[i + 1] == u'U');
    const qsizetype digits = from > i + 1 ? 4 : 2;
    bool ok = text[i] == u'%' && from + digits <= text.size();
    const ushort code = ok ? QStringView(text).sliced(from, digits).toUShort(&ok, 16) : 0;
    key += ok ? QChar(code) : text[i] == u'\\' ? QChar(u'/') : text[i];
    i = ok ? from + digits : i + 1;
  }
  return key;
}

void ChopBlanks(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// As QSettings takes a value's text, but for a byte array cut short, which a whole value keeps.
QVariant ValueOfText(const QString& text, bool whole) {
  if (text.startsWith(kBytesStart) && (whole || text.endsWith(u')')))
    return QStringView(text).sliced(kBytesStart.size()).chopped(text.endsWith(u')')).toLatin1();
  if (text == u"@Invalid()") return QVariant();
  if (text.startsWith(u"@String(") && text.endsWith(u')')) return text.sliced(8).chopped(1);
  return text.startsWith(u"@@") ? text.sliced(1) : text;
}

// A value as QSettings unescapes and reads it; a list when commas outside quotes part it.
QVariant ValueOf(QByteArrayView str) {
  QString text;
  QStringList list;
  bool inQuotes = false;
  bool quoted = false;
  // An escape cut off by the end ends the value, and leaves the blanks before it.
  bool cut = false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  qsizetype i = 0;
  qsizetype chopLimit = 0;
  const auto skipBlanks = [&] {
    while (i < str.size() && IsBlank(str[i])) ++i;
    chopLimit = text.size();
  };
  skipBlanks();
  while (i < str.size() && !cut) {
    const char ch = str[i++];
    if (ch == '\\') {
      cut = i == str.size() || (str[i] == 'x' && i + 1 == str.size());
      const char escaped = cut ? 0 : str[i++];
      const char* letter = escaped ? std::strchr(kEscapeLetters, escaped) : nullptr;
      // Digits of a "\x" or "\0" escape, in a 16-bit value as QSettings keeps it.
      const int base = escaped == 'x' ? 16 : escaped >= '0' && escaped <= '7' ? 8 : 0;
      if (letter) {
        text += QLatin1Char(kEscaped[letter - kEscapeLetters]);
      } else if (base && (base == 8 || HexValue(str[i]) >= 0)) {
        char16_t value = base == 8 ? escaped - '0' : 0;
        for (; i < str.size() && HexValue(str[i]) >= 0 && HexValue(str[i]) < base; ++i)
          value = char16_t(value * base + HexValue(str[i]));
        text += QChar(value);
      } else if (IsBreak(escaped) && i < str.size() && IsBreak(str[i]) && str[i] != escaped) {
        ++i;
      }
      chopLimit = text.size();
    } else if (ch == '"') {
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (ch == ',' && !inQuotes) {
      if (!quoted) ChopBlanks(text, chopLimit);
      list.append(text);
      text.clear();
      quoted = false;
      skipBlanks();
    } else {
      qsizetype j = i;
      while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
      text += utf8(str.sliced(i - 1, j - i + 1));
      i = j;
    }
  }
  if (!quoted) ChopBlanks(text, chopLimit);
  if (list.isEmpty()) return ValueOfText(text, true);
  list.append(text);
  // "@@" only escapes an "@"; any other item that starts with one makes a list of values.
  QStringList texts;
  QVariantList values;
  bool typed = false;
  for (const QString& item : list) {
    typed = typed || (item.startsWith(u'@') && !item.startsWith(u"@@"));
    texts.append(item.startsWith(u"@@") ? item.sliced(1) : item);
    values.append(ValueOfText(item, false));
  }
  return typed ? QVariant(values) : QVariant(texts);
}

// Past a line break at `end`, if there is one.
qsizetype PastBreak(const QByteArray& data, qsizetype end) {
  if (end < data.size() && data[end] == '\r') ++end;
  if (end < data.size() && data[end] == '\n') ++end;
  return end;
}

// The lines of `key` in the top-level section, in file order, and where a new one would go: after
// the last line of a top-level section, or nowhere (-1) when the file has none.
struct KeyLines {
  std::vector<IniLine> lines;
  qsizetype insertAt = -1;
};

KeyLines FindKey(const QByteArray& data, const QString& key) {
  KeyLines found;
  bool general = true;
  qsizetype pos = data.startsWith(kByteOrderMark) ? 3 : 0;
  IniLine line;
  while (NextLine(data, pos, line)) {
    const QByteArrayView text = QByteArrayView(data).sliced(line.start, line.end - line.start);
    if (text[0] == '[') {
      const qsizetype close = text.indexOf(']');
      const QByteArrayView name = text.sliced(1, (close < 0 ? text.size() : close) - 1).trimmed();
      general = name.compare("general", Qt::CaseInsensitive) == 0;
    } else if (general && line.equals >= 0 &&
               UnescapedKey(text.first(line.equals - line.start).trimmed()) == key) {
      found.lines.push_back(line);
    }
    // Past the end of the physical line, a comment after it included.
    qsizetype end = line.end;
    while (end < data.size() && !IsBreak(data[end])) ++end;
    if (general) found.insertAt = PastBreak(data, end);
  }
  return found;
}

QByteArray EscapedBytes(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size() * 2 + 16);
  const QByteArray text = "@ByteArray(" + bytes + ')';
  bool hexAfter = false;
  for (const char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    const qsizetype letter = ch != 0 ? QByteArrayView(kEscaped).first(9).indexOf(c) : -1;
    if (hexAfter && HexValue(c) >= 0) {
      out += "\\x" + QByteArray::number(ch, 16);
    } else if (letter >= 0) {
      out += QByteArray("\\") + kEscapeLetters[letter];
    } else if (ch <= 0x1f || ch >= 0x7f) {
      out += ch == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(ch, 16);
    } else {
      out += c;
    }
    hexAfter = (hexAfter && HexValue(c) >= 0) || (letter < 0 && (ch <= 0x1f || ch >= 0x7f));
  }
  const bool quote = text.contains(';') || text.contains(',') || text.contains('=');
  return quote ? '"' + out + '"' : out;
}

std::optional<QByteArray> EncodedValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return value.toString().toLatin1();
    case QMetaType::QByteArray:
      return EscapedBytes(value.toByteArray());
    default:
      return std::nullopt;
  }
}

}  // namespace

QVariant IniValue(const QByteArray& text, const QString& key) {
  const KeyLines found = FindKey(text, key);
  if (found.lines.empty()) return QVariant();
  const IniLine& line = found.lines.back();
  return ValueOf(QByteArrayView(text).sliced(line.equals + 1, line.end - line.equals - 1));
}

std::optional<QByteArray> WithIniValue(const QByteArray& text, const QString& key,
                                       const QVariant& value) {
  const KeyLines found = FindKey(text, key);
  QByteArray result = text;
  const std::optional<QByteArray> encoded =
      value.isValid() ? EncodedValue(value) : QByteArray("@Invalid()");
  if (!encoded) return std::nullopt;
  const QByteArray assignment = key.toUtf8() + '=' + *encoded;
  // Numbers read back as their text.
  const QVariant meant = value.typeId() == QMetaType::QByteArray || !value.isValid()
                             ? value
                             : QVariant(QString::fromLatin1(*encoded));
  const auto readsAsMeant = [&](const QByteArray& bytes) {
    const QVariant read = IniValue(bytes, key);
    return read.typeId() == meant.typeId() && read == meant;
  };
  if (!value.isValid()) {
    // Every line of the key, or an earlier one would be read in its place.
    for (auto line = found.lines.rbegin(); line != found.lines.rend(); ++line)
      result.remove(line->start, PastBreak(result, line->end) - line->start);
  } else if (!found.lines.empty()) {
    // The last line is the one read; the others say nothing.
    const IniLine& line = found.lines.back();
    result.replace(line.start, line.end - line.start, assignment);
  } else if (found.insertAt >= 0) {
    const qsizetype at = found.insertAt;
    const bool broken = at > 0 && !IsBreak(result[at - 1]);
    result.insert(at, (broken ? "\n" : "") + assignment + '\n');
  } else {
    const qsizetype at = text.startsWith(kByteOrderMark) ? 3 : 0;
    result.insert(at, "[General]\n" + assignment + (result.size() == at ? "\n" : "\n\n"));
  }
  if (readsAsMeant(result)) return result;
  // A file that ends inside a quote or after a lone backslash takes no line in its midst: a
  // section of its own at the end, after what closes the quote, says the value last.
  for (const char* close : {"\n\n", "\"\n\n", "\n\"\n\n"}) {
    result = text + close + "[General]\n" + assignment + '\n';
    if (readsAsMeant(result)) return result;
  }
  return std::nullopt;
}

}  // namespace morvane
