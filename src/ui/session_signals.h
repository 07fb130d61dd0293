// SIGTERM (a session manager, kill), SIGHUP (the terminal went away) and SIGINT (Ctrl+C) end the
// session as the window's close box does: the settings are saved and the program exits with 0.
// Over the message of a failed start-up they close that message, as its own close box would.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace morvane {

class SessionSignals : public QObject {
  Q_OBJECT

 public:
  // Made first thing in main, before anything writes a file: SIGXFSZ is ignored from here on, so
  // a file-size limit makes a write fail rather than end the program. A signal that comes before
  // CloseOnSignal waits for it.
  SessionSignals();
  ~SessionSignals() override;

  // Needs the application object. From now on the first signal closes `window`, after any
  // modal dialog over it; the same signal again while it closes ends the program at once, another
  // one (SIGHUP after SIGTERM, as a logout sends them) is part of the same request.
  void CloseOnSignal(QWidget& window);
  // Without a window: a signal closes the modal dialog open then (the start-up error's box).
  void Listen();
  // Whether a closing signal has come: a close it asked for opens no new dialog, which would
  // hold the end of the session up.
  static bool SignalCame();

 private:
  void Received();
  void CloseWhenUnwound();

  QPointer<QSocketNotifier> notifier_;  // the application's: it goes with the event loop
  QPointer<QWidget> window_;
};

}  // namespace morvane
