/*
 * Runs a second thread that wakes every 50 ms and aborts the process once the last beat is older
 * than the limit. Beats travel through atomics, so Beat never waits for a lock; the context text
 * and the stop flag are guarded by the mutex.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace morvane::stress {

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The thread is the last member, so everything Watch reads is constructed before it starts.
Watchdog::Watchdog(std::chrono::milliseconds limit)
    : limit_(limit), lastBeat_(NowMs()), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // The lock is released before the join, because Watch must take it again to see stop_ and
  // return.
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Beat() {
  const std::int64_t now = NowMs();
  const std::int64_t silent = now - lastBeat_.exchange(now);
  if (silent > longest_.load()) longest_.store(silent);
}

std::chrono::milliseconds Watchdog::LongestSilence() const {
  return std::chrono::milliseconds(longest_.load());
}

void Watchdog::SetContext(std::string context) {
  std::lock_guard lock(mutex_);
  context_ = std::move(context);
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; })) {
    const std::int64_t silent = NowMs() - lastBeat_.load();
    if (silent > limit_.count()) {
      // A hung GUI thread cannot report for itself; this is the only way out with the seed.
      std::fprintf(stderr, "FAIL: the window did not answer for %lld ms at %s\n",
                   static_cast<long long>(silent), context_.c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
}

}  // namespace morvane::stress
