// Reads .ts files and lists every text that a player would see untranslated or damaged: a missing
// or unfinished translation, a lost or added access key, a lost placeholder. Exit status 1 if any.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// One record per translated text, filled from the XML by ReadMessages and judged by main, which
// prints a line for each fault and adds it to a running count. An unreadable file counts as one
// fault, and so does a file without messages. The two small helpers compare the source text with
// its translation.
struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;
  // The plural forms of a text with a count, one per form of the language; none otherwise.
  QStringList numerusForms;
};

// A lone & marks the key, while a doubled one is a literal ampersand: "&Open" matches, "Red &&
// Blue" does not.
bool HasAccessKey(const QString& text) {
  static const QRegularExpression key(QStringLiteral("(^|[^&])&([^&]|$)"));
  return text.contains(key);
}

// %1 to %99; %n, the count of a plural form, may be written out in a form for one.
QSet<QString> Placeholders(const QString& text) {
  // The results go into a set, so order and repetition don't matter: "%1 of %2" equals "%2: %1".
  // The L stays in the match, so %L1 and %1 differ.
  static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+"));
  QSet<QString> found;
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

// Sets `error` only on failure, so the caller must pass it in empty and test it before using the
// list, which may be partial.
QList<Message> ReadMessages(const QString& path, QString& error) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("context")) {
      context.clear();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      // Starts afresh so that nothing carries over from the message before; the context's name
      // must already have been read.
      message = Message{};
      message.context = context;
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      message.translation.clear();
      message.numerusForms.clear();
      while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != name) {
        // After malformed or cut-off XML the closing tag never comes; without this the loop would
        // not end.
        if (xml.atEnd()) break;
        if (xml.isCharacters()) message.translation += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          message.numerusForms << xml.readElementText();
      }
      // Replaces the whitespace gathered between the forms. The joined text serves the access key
      // check, while placeholders are compared form by form.
      if (!message.numerusForms.isEmpty()) message.translation = message.numerusForms.join('\n');
      messages << message;
    }
  }
  if (xml.hasError()) error = xml.errorString();
  return messages;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  int faults = 0;
  const QStringList paths = app.arguments().mid(1);
  for (const QString& path : paths) {
    QString error;
    const QList<Message> messages = ReadMessages(path, error);
    if (!error.isEmpty()) {
      out << path << ": " << error << "\n";
      ++faults;
      continue;
    }
    if (messages.isEmpty()) {
      out << path << ": no texts at all\n";
      ++faults;
    }
    for (const Message& message : messages) {
      // A text without plural forms is checked as a single form.
      const QStringList forms =
          message.numerusForms.isEmpty() ? QStringList{message.translation} : message.numerusForms;
      QString fault;
      // The first match wins, so a message adds at most one fault. Vanished and obsolete entries
      // are skipped before their text is looked at.
      if (message.type == QLatin1String("unfinished"))
        fault = QStringLiteral("unfinished");
      else if (message.type == QLatin1String("vanished") ||
               message.type == QLatin1String("obsolete"))
        continue;
      else if (message.translation.trimmed().isEmpty() || message.numerusForms.contains(QString()))
        fault = QStringLiteral("not translated");
      else if (HasAccessKey(message.source) != HasAccessKey(message.translation))
        fault = HasAccessKey(message.source) ? QStringLiteral("access key lost")
                                             : QStringLiteral("access key added");
      else if (std::any_of(forms.begin(), forms.end(), [&](const QString& form) {
                 return Placeholders(message.source) != Placeholders(form);
               }))
        fault = QStringLiteral("placeholders differ");
      if (fault.isEmpty()) continue;
      out << path << ": " << message.context << " \"" << message.source << "\": " << fault << "\n";
      ++faults;
    }
  }
  out << faults << " faults in " << paths.size() << " translation files\n";
  return faults == 0 ? 0 : 1;
}
