// The settings file's text, read and changed as bytes: one value of the [General] section found
// as QSettings finds it, and replaced or removed with every other byte of the file kept as it is,
// so that a change touches nothing it does not mean to (keys of other programs, bytes that are no
// valid UTF-8, comments).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

namespace morvane {

// The value of `key` as QSettings reads it from `text`: a QString, a QStringList, a QByteArray for
// "@ByteArray(...)", invalid when absent. A byte array cut before its closing bracket is still
// one, of the bytes that are there.
QVariant IniValue(const QByteArray& text, const QString& key);

// `text` with `key` set to `value` (an integer or a byte array, as QSettings writes them) or, for
// an invalid `value`, removed. Nothing when the result would not read back as meant (the text
// ends inside a quote, say), so that no change is written that does not say what it should.
std::optional<QByteArray> WithIniValue(const QByteArray& text, const QString& key,
                                       const QVariant& value);

}  // namespace morvane
