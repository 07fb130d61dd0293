// The worker that searches the computer's moves, made when the first move is asked for: a start,
// or a game of two players, spends neither its thread nor its table's memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "game/board.h"
#include "search/thread_calc.h"

namespace morvane {

class ComputerWorker {
 public:
  // As TThreadCalc's: `abortSearch` must outlive the worker, `post` runs on its thread.
  ComputerWorker(std::atomic<std::uint8_t>& abortSearch, PostFunction post);

  // TThreadCalc::StartSearch, on a worker made by the first call. False once stopped.
  bool StartSearch(const BoardCells& board, int side, int level);
  // TThreadCalc::Stop where there is a worker; no later StartSearch makes one.
  void Stop();
  // A search has been asked for, so the thread exists.
  bool Running() const { return worker_ != nullptr; }

 private:
  std::atomic<std::uint8_t>& abortSearch_;
  PostFunction post_;
  std::unique_ptr<TThreadCalc> worker_;
  bool stopped_ = false;
};

}  // namespace morvane
