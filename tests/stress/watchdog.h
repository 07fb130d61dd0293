// Fails the run when the GUI thread stops answering: Beat() must come at least once per limit,
// from the test's own loop after each event and from a timer while the event loop waits.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace morvane::stress {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds limit);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Beat();
  // What a report names: the seed and the event.
  void SetContext(std::string context);
  // The longest time the window was silent so far, for the record.
  std::chrono::milliseconds LongestSilence() const;

 private:
  void Watch();

  const std::chrono::milliseconds limit_;
  std::atomic<std::int64_t> lastBeat_;
  std::atomic<std::int64_t> longest_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string context_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace morvane::stress
