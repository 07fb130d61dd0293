// Where the settings store keeps its file, and what stands there.
#pragma once

#include <QString>
#include <optional>

namespace morvane {

enum class SettingsFileKind {
  Missing,     // nothing there yet, or a chain of links that ends at nothing: a write makes it
  Regular,     // a regular file, or a chain of links that ends at one
  Other,       // a FIFO, socket, device or folder: opening it could block or harm it
  Unreadable,  // the file system failed to say (an I/O error, no access to the folder)
};

// The user's settings file of the organisation and application, as QSettings would name it,
// found without opening that file. A relative XDG_CONFIG_HOME is ignored, as the XDG base
// directory rules ask.
QString UserSettingsFile(const QString& organization, const QString& application);

// What `path` is, following links to the end of their chain.
SettingsFileKind KindOfSettingsFile(const QString& path);

// The end of the chain of links that starts at `path` (`path` itself when it is no link): the
// file that writing `path` must replace, so that every link is kept and every copy of the game
// that reaches the file through another link takes the same lock. Nothing when the chain loops
// or a link cannot be read.
std::optional<QString> EndOfLinks(const QString& path);

}  // namespace morvane
