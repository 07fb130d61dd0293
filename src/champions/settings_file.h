// Where the settings store keeps its file, and whether what stands there may be opened.
#pragma once

#include <QString>

namespace morvane {

enum class SettingsFileKind {
  Missing,  // nothing there yet, or a link to nothing: the first write makes the file
  Regular,  // a regular file, or a link to one
  Other,    // a FIFO, socket, device or folder: opening it could block or harm it
};

// The user's settings file of the organisation and application, as QSettings would name it,
// found without opening that file.
QString UserSettingsFile(const QString& organization, const QString& application);

// What `path` is, following a link to its target.
SettingsFileKind KindOfSettingsFile(const QString& path);

// The file that writing `path` must replace: the target of a link, so that the link is kept.
QString FileBehind(const QString& path);

}  // namespace morvane
