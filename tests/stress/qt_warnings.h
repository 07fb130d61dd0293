// Every Qt warning, critical or fatal message becomes a failure of the test that caused it: they
// are kept here, and the test takes them after each event.
#pragma once

#include <QStringList>

namespace morvane::stress {

class QtWarningGuard {
 public:
  QtWarningGuard();
  ~QtWarningGuard();
  QtWarningGuard(const QtWarningGuard&) = delete;
  QtWarningGuard& operator=(const QtWarningGuard&) = delete;

  // The messages since the last call.
  QStringList Take();
};

}  // namespace morvane::stress
