#include "computer_worker.h"

#include <utility>

#include "search/fast_search.h"

namespace morvane {

ComputerWorker::ComputerWorker(std::atomic<std::uint8_t>& abortSearch, PostFunction post)
    : abortSearch_(abortSearch), post_(std::move(post)) {}

bool ComputerWorker::StartSearch(const BoardCells& board, int side, int level) {
  if (stopped_) return false;
  if (!worker_) {
    // The search and its table are made by the first job, on the worker's thread, and kept for
    // every later one; the GUI thread never waits for the table.
    std::shared_ptr<FastSearch> search;
    worker_ = std::make_unique<TThreadCalc>(
        abortSearch_, post_,
        [search](const BoardCells& cells, int mover, int depth,
                 const std::atomic<std::uint8_t>& abortSearch) mutable {
          if (!search) search = std::make_shared<FastSearch>(abortSearch);
          return search->Run(cells, mover, depth);
        });
  }
  return worker_->StartSearch(board, side, level);
}

void ComputerWorker::Stop() {
  stopped_ = true;
  if (worker_) worker_->Stop();
}

}  // namespace morvane
