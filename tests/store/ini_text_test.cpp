#include "store/ini_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <random>

#include "common/test_scale.h"

namespace morvane {
namespace {

// What QSettings itself reads from `text`, each text under a name of its own (QSettings keeps
// what it read of a name).
class QSettingsReader {
 public:
  QMap<QString, QVariant> Read(const QByteArray& text) {
    const QString path = folder_.filePath(QString("f%1.ini").arg(++files_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QMap<QString, QVariant> values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
  }
  QByteArray Written(const QString& key, const QVariant& value) {
    const QString path = folder_.filePath(QString("w%1.ini").arg(++files_));
    {
      QSettings settings(path, QSettings::IniFormat);
      settings.setValue(key, value);
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

 private:
  QTemporaryDir folder_;
  int files_ = 0;
};

// QSettings takes a byte array cut before its bracket for text; the store keeps its bytes.
QVariant AsTheStoreReadsIt(const QVariant& value) {
  const QString text = value.toString();
  if (value.typeId() == QMetaType::QString && text.startsWith("@ByteArray(") && !text.endsWith(')'))
    return text.mid(11).toLatin1();
  return value;
}

const char* const kPieces[] = {
    "[General]", "[general]", "[ General ]", "[x]",   "[%General]",  "[]",   "[a",
    "Data",      "Config",    "D%61ta",      "Other", "=",           " ",    "\t",
    "\\",        "\"",        ",",           ";",     "\n",          "\r\n", "\r",
    "x",         "0",         "7",           "8",     "@ByteArray(", ")",    "@Invalid()",
    "@@",        "\\x",       "\\0",         "\\n",   "%",           "\xc3", "\xa9",
    "\xe9",      "\xff",      "\x01",        "a b",   "[",           "]",    "@String(",
};

QByteArray RandomText(std::mt19937& random) {
  QByteArray text;
  const int pieces = std::uniform_int_distribution<int>(0, 24)(random);
  std::uniform_int_distribution<size_t> pick(0, std::size(kPieces) - 1);
  for (int i = 0; i < pieces; ++i) text += kPieces[pick(random)];
  return text;
}

QByteArray RandomBytes(std::mt19937& random) {
  QByteArray bytes;
  const int size = std::uniform_int_distribution<int>(0, 40)(random);
  // Mostly the bytes that need escapes, which is where writers differ.
  const char common[] = "\0\\\"1fA,;= \t\n\r)(\x7f\x80\xff";
  for (int i = 0; i < size; ++i) {
    bytes +=
        random() % 3 ? common[random() % (sizeof common - 1)] : static_cast<char>(random() % 256);
  }
  return bytes;
}

TEST(IniText, ReadsEachKeyAsQSettingsDoes) {
  QSettingsReader reader;
  std::mt19937 random(24);
  for (int round = 0; round < test::Scaled(3000); ++round) {
    const QByteArray text = RandomText(random);
    const QMap<QString, QVariant> theirs = reader.Read(text);
    for (const QString key : {"Data", "Config", "Other"}) {
      const QVariant expected = AsTheStoreReadsIt(theirs.value(key));
      const QVariant ours = IniValue(text, key);
      ASSERT_EQ(ours.typeId(), expected.typeId())
          << key.toStdString() << " in " << text.toHex().constData();
      ASSERT_EQ(ours, expected) << key.toStdString() << " in " << text.toHex().constData();
    }
  }
}

// Forms the random texts seldom make: each is read as QSettings reads it.
TEST(IniText, ReadsRareFormsAsQSettingsDoes) {
  QSettingsReader reader;
  for (const char* text : {"Config=@String(5)\n", "Data=@Invalid()\n", "Config=\"a\" b ,c\n",
                           "Config=a \\", "Config=a \\x", "Config=a,@String(b)\n"}) {
    const QMap<QString, QVariant> theirs = reader.Read(text);
    for (const QString key : {"Data", "Config"})
      EXPECT_EQ(IniValue(text, key), theirs.value(key)) << key.toStdString() << " in " << text;
  }
}

// What QSettings passes over around a key: a byte order mark before the first line, and every
// kind of white space around the key.
TEST(IniText, ReadsAndChangesAroundWhatQSettingsPassesOver) {
  QSettingsReader reader;
  for (const QByteArray& text :
       {QByteArray("\xef\xbb\xbf"
                   "Config=1\n[x]\na=2\n"),
        QByteArray("\xef\xbb\xbf"
                   "[x]\na=2\n"),
        QByteArray("Data\f=@ByteArray(a)\n\vConfig\v=3\n"), QByteArray("\fConfig=4\nData=x\n")}) {
    const QMap<QString, QVariant> theirs = reader.Read(text);
    for (const QString key : {"Data", "Config"})
      EXPECT_EQ(IniValue(text, key), theirs.value(key))
          << key.toStdString() << " in " << text.toHex().constData();
    const std::optional<QByteArray> changed = WithIniValue(text, "Config", 5);
    ASSERT_TRUE(changed) << text.toHex().constData();
    QMap<QString, QVariant> after = reader.Read(*changed);
    EXPECT_EQ(after.take("Config"), QVariant("5")) << changed->toHex().constData();
    QMap<QString, QVariant> before = theirs;
    before.remove("Config");
    EXPECT_EQ(after, before) << changed->toHex().constData();
  }
}

TEST(IniText, WritesValuesAsQSettingsDoes) {
  QSettingsReader reader;
  std::mt19937 random(26);
  for (int round = 0; round < test::Scaled(200); ++round) {
    const QByteArray bytes = RandomBytes(random);
    EXPECT_EQ(WithIniValue("", "Data", bytes), reader.Written("Data", bytes))
        << bytes.toHex().constData();
  }
  for (const int value : {0, -1, 7, INT32_MIN, INT32_MAX})
    EXPECT_EQ(WithIniValue("", "Config", value), reader.Written("Config", value));
}

// Whatever the file held, a change sets or removes its key and leaves every other key as it was.
// A quote left open at the end is closed first, which may give the key it held a value; no change
// is refused.
TEST(IniText, ChangesOneKeyAndKeepsTheOthers) {
  QSettingsReader reader;
  std::mt19937 random(25);
  int refused = 0;
  const int rounds = test::Scaled(2000);
  for (int round = 0; round < rounds; ++round) {
    const QByteArray text = RandomText(random);
    const QVariant value = round % 3 == 0   ? QVariant()
                           : round % 3 == 1 ? QVariant(RandomBytes(random))
                                            : QVariant(static_cast<int>(random()));
    const std::optional<QByteArray> changed = WithIniValue(text, "Data", value);
    if (!changed) {
      ++refused;
      continue;
    }
    QMap<QString, QVariant> before = reader.Read(text);
    QMap<QString, QVariant> after = reader.Read(*changed);
    const QVariant stored = after.take("Data");
    before.remove("Data");
    if (text.count('"') % 2 == 0) {
      ASSERT_EQ(after, before) << text.toHex().constData() << " became "
                               << changed->toHex().constData();
    }
    if (value.typeId() == QMetaType::Int) {
      ASSERT_EQ(stored.toString(), QString::number(value.toInt())) << changed->toHex().constData();
    } else {
      ASSERT_EQ(stored, value) << text.toHex().constData() << " became "
                               << changed->toHex().constData();
    }
  }
  EXPECT_EQ(refused, 0);
}

// The same change made again changes nothing more, whatever the file held: a key given twice,
// in two [General] sections, or a file that ends inside a quote never grows with each write.
TEST(IniText, SameChangeAgainChangesNothing) {
  const QByteArray twice = "[General]\nConfig=1\nData=@ByteArray(a)\n[General]\nConfig=2\n";
  EXPECT_EQ(WithIniValue(twice, "Config", 5),
            QByteArray("[General]\nConfig=1\nData=@ByteArray(a)\n[General]\nConfig=5\n"));
  std::mt19937 random(26);
  const int rounds = test::Scaled(2000);
  for (int round = 0; round < rounds; ++round) {
    const QByteArray text = RandomText(random) + (round % 2 ? "\nData=x\nData=y\n" : "");
    const QVariant value = round % 3 == 0   ? QVariant()
                           : round % 3 == 1 ? QVariant(RandomBytes(random))
                                            : QVariant(static_cast<int>(random()));
    const std::optional<QByteArray> once = WithIniValue(text, "Data", value);
    if (!once) continue;
    ASSERT_EQ(WithIniValue(*once, "Data", value), once) << text.toHex().constData();
  }
}

// Bytes the change does not touch stay as they are, invalid UTF-8 and comments too.
TEST(IniText, UntouchedBytesStay) {
  const QByteArray text =
      "; mine\n[General]\nkeep=caf\xe9\nData=@ByteArray(old)\n\n[Notes]\nData=x ; note\n";
  EXPECT_EQ(WithIniValue(text, "Data", QByteArray("new")),
            QByteArray("; mine\n[General]\nkeep=caf\xe9\nData=@ByteArray(new)\n\n[Notes]\n"
                       "Data=x ; note\n"));
  EXPECT_EQ(WithIniValue(text, "Data", QVariant()),
            QByteArray("; mine\n[General]\nkeep=caf\xe9\n\n[Notes]\nData=x ; note\n"));
  EXPECT_EQ(WithIniValue(text, "Config", 3),
            QByteArray("; mine\n[General]\nkeep=caf\xe9\nData=@ByteArray(old)\nConfig=3\n\n"
                       "[Notes]\nData=x ; note\n"));
  EXPECT_EQ(WithIniValue("[Notes]\na=1", "Config", 3),
            QByteArray("[General]\nConfig=3\n\n[Notes]\na=1"));
  EXPECT_EQ(WithIniValue("[General]\nConfig=1", "Data", QByteArray("d")),
            QByteArray("[General]\nConfig=1\nData=@ByteArray(d)\n"));
}

TEST(IniText, ByteArrayCutShortKeepsWhatIsThere) {
  EXPECT_EQ(IniValue("[General]\nData=@ByteArray(ab\\0c", "Data"), QByteArray("ab\0c", 4));
  EXPECT_EQ(IniValue("[General]\nData=\"@ByteArray(a;b", "Data"), QByteArray("a;b"));
}

}  // namespace
}  // namespace morvane
