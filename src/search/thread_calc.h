// The search worker: a thread of its own that sleeps until it is given a job, runs the
// search on a copy of the board and hands the outcome back without ever waiting for the receiver.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "game/board.h"
#include "search/search_outcome.h"

namespace morvane {

// A search as the worker runs it: the copied board, the side to move, the level, and the flag it
// polls. It must return soon after `abortSearch` is raised, with Aborted set when it stopped early.
using SearchFunction = std::function<SearchOutcome(const BoardCells& board, int side, int level,
                                                   const std::atomic<std::uint8_t>& abortSearch)>;

// Receives the outcome of each completed or aborted search. Called on the worker's thread; it must
// not block (the window makes it a queued call onto the GUI thread) and must not destroy the
// worker. It may give the worker its next job.
using PostFunction = std::function<void(const SearchOutcome& outcome)>;

// The plain exhaustive search (reference::Search) as a SearchFunction: the default of the worker.
SearchOutcome ReferenceSearchMove(const BoardCells& board, int side, int level,
                                  const std::atomic<std::uint8_t>& abortSearch);

class TThreadCalc {
 public:
  // Starts the thread, asleep until the first job. `abortSearch` (GameState::AbortSearch) is
  // polled by the search and raised by Stop(); it must outlive the worker. The worker never
  // clears it: that is the receiver's part after an aborted search.
  TThreadCalc(std::atomic<std::uint8_t>& abortSearch, PostFunction post,
              SearchFunction search = ReferenceSearchMove);
  // Stop().
  ~TThreadCalc();

  TThreadCalc(const TThreadCalc&) = delete;
  TThreadCalc& operator=(const TThreadCalc&) = delete;

  // Gives the worker a job: `board` is copied here, on the caller's thread. The worker wakes,
  // searches and posts one outcome per job, in the order the jobs were given; a job given while
  // it searches waits for that search to end. Returns false, and does nothing, once stopping.
  bool StartSearch(const BoardCells& board, int side, int level);

  // Sets the stop request and sets AbortSearch to 1, wakes the thread and joins it. Returns as soon
  // as a running search has unwound, in every state of the worker; no outcome is posted once Stop()
  // has begun (a post already under way ends first), and jobs not yet started are dropped.
  // Calling it again does nothing more.
  void Stop();

 private:
  struct Job {
    BoardCells board;
    int side;
    int level;
  };

  void Execute();

  std::atomic<std::uint8_t>& abortSearch_;
  const PostFunction post_;
  const SearchFunction search_;

  // Lock order: postMutex_ before mutex_ (a post may give the next job).
  std::mutex mutex_;  // guards jobs_ and the wake-up
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::atomic<bool> stopRequested_{false};
  std::mutex postMutex_;  // held while an outcome is checked against the stop request and posted

  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace morvane
