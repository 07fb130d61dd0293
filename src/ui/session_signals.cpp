#include "session_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <iterator>

namespace morvane {

namespace {

constexpr int kClosingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes a byte here; the GUI thread reads it.
int wakeFds[2] = {-1, -1};
// Which of the closing signals have come, by their place in kClosingSignals.
volatile std::sig_atomic_t received[std::size(kClosingSignals)] = {};
volatile std::sig_atomic_t closing = 0;

void OnClosingSignal(int number) {
  std::size_t which = 0;
  while (which + 1 < std::size(kClosingSignals) && kClosingSignals[which] != number) ++which;
  // A logout sends SIGTERM and SIGHUP at once: one request. Only the same signal again (a second
  // Ctrl+C, a second kill) says that the close under way is not enough: end now, as it would.
  if (received[which]) {
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  received[which] = 1;
  if (closing) return;
  closing = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakeFds[1], &byte, 1);
}

bool IgnoredOnEntry(int number) {
  struct sigaction current {};
  return sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

SessionSignals::SessionSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  if (wakeFds[0] < 0 && pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnClosingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kClosingSignals) {
    // nohup, and a shell's background job, ask for the hang-up and Ctrl+C to pass this program by.
    if (number != SIGTERM && IgnoredOnEntry(number)) continue;
    sigaction(number, &action, nullptr);
  }
}

SessionSignals::~SessionSignals() {
  for (int number : kClosingSignals) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == OnClosingSignal)
      std::signal(number, SIG_DFL);
  }
}

bool SessionSignals::SignalCame() {
  return closing != 0;
}

void SessionSignals::CloseOnSignal(QWidget& window) {
  window_ = &window;
  Listen();
}

void SessionSignals::Listen() {
  if (wakeFds[0] < 0 || notifier_) return;
  notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
  connect(notifier_, &QSocketNotifier::activated, this, &SessionSignals::Received);
}

void SessionSignals::Received() {
  char bytes[16];
  while (read(wakeFds[0], bytes, sizeof bytes) > 0) {
  }
  CloseWhenUnwound();
}

// A modal dialog runs an event loop of its own over the window: it is closed first, as its close
// box would close it, and the window once control is back in the main loop.
void SessionSignals::CloseWhenUnwound() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (!modal->close()) modal->hide();
    QTimer::singleShot(0, this, &SessionSignals::CloseWhenUnwound);
    return;
  }
  if (window_) {
    window_->close();
  } else {
    QCoreApplication::quit();
  }
}

}  // namespace morvane
