#include "warm_up_thread.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <condition_variable>
#include <mutex>

#include "window_font.h"

namespace morvane {

namespace {

// The child of a fork may need the allocator before it runs the new program. glibc's allocator is
// locked across fork() for it; AddressSanitizer's, in the runtime this is built with, is not, and
// a child has been seen to spin for ever on a lock that another thread held at the fork.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kForkSafeAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kForkSafeAllocator = false;
#else
constexpr bool kForkSafeAllocator = true;
#endif
#else
constexpr bool kForkSafeAllocator = true;
#endif

class WarmUp {
 public:
  // Joined at the latest when the program ends, if nothing joined it before.
  ~WarmUp() { Join(); }

  void Start() {
    if (started_) return;
    next_ = Next::Undecided;
    listed_ = false;
    kept_ = false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    KeepOffThisCpu(attributes);
    // Without a thread Qt does all of it itself when it needs it.
    started_ = pthread_create(&thread_, &attributes, &WarmUp::Main, this) == 0;
    pthread_attr_destroy(&attributes);
  }

  void Go(bool application) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ != Next::Undecided) return;
      next_ = application ? Next::WithApplication : Next::Stop;
    }
    changed_.notify_all();
  }

  void WaitForList() {
    if (!started_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    if (next_ != Next::WithApplication || !kForkSafeAllocator) {
      lock.unlock();
      Join();
      return;
    }
    changed_.wait(lock, [this] { return listed_; });
  }

  void Join() {
    Go(false);
    if (!started_) return;
    pthread_join(thread_, nullptr);
    started_ = false;
  }

 private:
  enum class Next { Undecided, WithApplication, Stop };

  // A new thread may share its creator's CPU for several milliseconds before the scheduler moves
  // it, and the creator is the GUI thread with the display to connect to.
  void KeepOffThisCpu(pthread_attr_t& attributes) {
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) return;
    cpu_set_t others = allowed_;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) > 0 &&
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
      kept_ = true;
  }

  // From here on the thread, and what it starts (Qt's bus thread and the helper that one may
  // run), may use every CPU the program may.
  void FreeCpus() {
    if (kept_) pthread_setaffinity_np(pthread_self(), sizeof allowed_, &allowed_);
  }

  static void* Main(void* self) {
    static_cast<WarmUp*>(self)->Run();
    return nullptr;
  }

  void Run() {
    // Qt loads the same default configuration with FcInit; once it is there, Qt's call finds it.
    FcInit();
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return next_ != Next::Undecided; });
      if (next_ != Next::WithApplication) return;
    }
    // Qt's font database takes its own lock and may be filled from any thread.
    QFontDatabase::families();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      listed_ = true;
    }
    changed_.notify_all();
    // The fallbacks of the window's font, which Qt looks for once for all threads: the window's
    // first text measured finds them.
    QFontMetrics(WindowFont()).height();
    FreeCpus();
    // Qt keeps the connection for the whole program; the window's first use of the bus finds it
    // open, or waits for it as it would have waited anyway.
    if (!kForkSafeAllocator) return;
    QDBusConnection::sessionBus();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Next next_ = Next::Undecided;
  bool listed_ = false;
  pthread_t thread_{};
  bool started_ = false;
  cpu_set_t allowed_{};
  bool kept_ = false;
};

WarmUp& TheWarmUp() {
  static WarmUp warmUp;
  return warmUp;
}

}  // namespace

void StartWarmUp() {
  TheWarmUp().Start();
}

void WarmUpWithApplication() {
  TheWarmUp().Go(true);
}

void WaitForFontList() {
  TheWarmUp().WaitForList();
}

void EndWarmUp() {
  TheWarmUp().Join();
}

}  // namespace morvane
