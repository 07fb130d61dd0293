#include "font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace morvane {

namespace {

class WarmUp {
 public:
  // Joined at the latest when the program ends, if no window measured text before.
  ~WarmUp() { Join(); }

  void Start() {
    if (thread_.joinable()) return;
    next_ = Next::Undecided;
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to spare: Qt does all of it itself when it needs it.
    }
  }

  void Go(bool database) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ != Next::Undecided) return;
      next_ = database ? Next::Database : Next::Stop;
    }
    decided_.notify_one();
  }

  void Join() {
    Go(false);
    if (thread_.joinable()) thread_.join();
  }

 private:
  enum class Next { Undecided, Database, Stop };

  void Run() {
    // Qt loads the same default configuration with FcInit; once it is there, Qt's call finds it.
    FcInit();
    Next next;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      decided_.wait(lock, [this] { return next_ != Next::Undecided; });
      next = next_;
    }
    // Qt's font database takes its own lock and may be filled from any thread.
    if (next == Next::Database) QFontDatabase::families();
  }

  std::mutex mutex_;
  std::condition_variable decided_;
  Next next_ = Next::Undecided;
  std::thread thread_;
};

WarmUp& TheWarmUp() {
  static WarmUp warmUp;
  return warmUp;
}

}  // namespace

void StartFontConfigWarmUp() {
  TheWarmUp().Start();
}

void WarmUpFontDatabase() {
  TheWarmUp().Go(true);
}

void WaitForFontConfig() {
  TheWarmUp().Join();
}

}  // namespace morvane
