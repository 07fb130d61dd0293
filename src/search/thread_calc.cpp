#include "search/thread_calc.h"

#include <utility>

#include "search/reference_search.h"

namespace morvane {

SearchOutcome ReferenceSearchMove(const BoardCells& board, int side, int level,
                                  const std::atomic<std::uint8_t>& abortSearch) {
  reference::Search search(abortSearch);
  return search.Run(board, side, level);
}

TThreadCalc::TThreadCalc(std::atomic<std::uint8_t>& abortSearch, PostFunction post,
                         SearchFunction search)
    : abortSearch_(abortSearch),
      post_(std::move(post)),
      search_(std::move(search)),
      thread_([this] { Execute(); }) {}

TThreadCalc::~TThreadCalc() {
  Stop();
}

bool TThreadCalc::StartSearch(const BoardCells& board, int side, int level) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopRequested_.load()) return false;
    jobs_.push_back({board, side, level});
  }
  wake_.notify_one();
  return true;
}

void TThreadCalc::Stop() {
  // Called from the post callback, on the worker's own thread: that post is under way, and the
  // loop ends right after it.
  const bool onWorker = std::this_thread::get_id() == thread_.get_id();
  {
    // Taking postMutex_ first waits out a post under way and keeps any later one from starting.
    std::unique_lock<std::mutex> postLock(postMutex_, std::defer_lock);
    if (!onWorker) postLock.lock();
    std::lock_guard<std::mutex> lock(mutex_);
    stopRequested_.store(true);
    jobs_.clear();
  }
  abortSearch_.store(1);
  wake_.notify_all();
  if (!onWorker && thread_.joinable()) thread_.join();
}

void TThreadCalc::Execute() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopRequested_.load() || !jobs_.empty(); });
      if (stopRequested_.load()) return;
      job = jobs_.front();
      jobs_.pop_front();
    }
    const SearchOutcome outcome = search_(job.board, job.side, job.level, abortSearch_);
    std::lock_guard<std::mutex> lock(postMutex_);
    if (stopRequested_.load()) return;
    if (post_) post_(outcome);
  }
}

}  // namespace morvane
