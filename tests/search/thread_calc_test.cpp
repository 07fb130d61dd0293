// TThreadCalc runs the search on its own thread, posts each
// outcome once, unwinds on AbortSearch and stops at once in every state.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "common/boards.h"
#include "game/game_state.h"
#include "game/random_play.h"
#include "search/reference_search.h"
#include "search/thread_calc.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

// Only a guard against hanging forever; nothing is expected to take more than a fraction of it.
constexpr auto kHangGuard = 60s;

// Runs `f` on a thread of its own and waits for it, within the hang guard. A hang ends the test
// program at once rather than leaving it stuck.
void ExpectReturns(std::function<void()> f, const char* what) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([f = std::move(f), done] {
    f();
    done->set_value();
  }).detach();
  if (finished.wait_for(kHangGuard) != std::future_status::ready) {
    std::fprintf(stderr, "hang: %s did not return\n", what);
    std::fflush(stderr);
    std::_Exit(1);
  }
}

// The receiving end: collects the posted outcomes and the threads they were posted on.
class Inbox {
 public:
  PostFunction Receiver() {
    return [this](const SearchOutcome& outcome) { Post(outcome); };
  }

  void Post(const SearchOutcome& outcome) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      outcomes_.push_back(outcome);
      threads_.push_back(std::this_thread::get_id());
    }
    changed_.notify_all();
  }

  // Waits until `count` outcomes have arrived; false only when the hang guard ran out.
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kHangGuard, [&] { return outcomes_.size() >= count; });
  }

  std::vector<SearchOutcome> Outcomes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return outcomes_;
  }

  std::vector<std::thread::id> Threads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
  }

  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return outcomes_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<SearchOutcome> outcomes_;
  std::vector<std::thread::id> threads_;
};

// The reference search, watched: tells when a search has begun, and whether each one handed
// SearchBoard back as copied with SearchDepth 0.
class Probe {
 public:
  SearchFunction Function() {
    return [this](const BoardCells& board, int side, int level,
                  const std::atomic<std::uint8_t>& abortSearch) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ++started_;
      }
      changed_.notify_all();
      reference::Search search(abortSearch);
      const SearchOutcome outcome = search.Run(board, side, level);
      std::lock_guard<std::mutex> lock(mutex_);
      intact_.push_back(search.SearchBoard == board && search.SearchDepth == 0);
      return outcome;
    };
  }

  bool WaitStarted(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kHangGuard, [&] { return started_ >= count; });
  }

  std::vector<bool> Intact() {
    std::lock_guard<std::mutex> lock(mutex_);
    return intact_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int started_ = 0;
  std::vector<bool> intact_;
};

SearchOutcome Direct(const BoardCells& board, int side, int level) {
  std::atomic<std::uint8_t> abort{0};
  reference::Search search(abort);
  return search.Run(board, side, level);
}

void ExpectSame(const SearchOutcome& got, const SearchOutcome& want, const std::string& what) {
  EXPECT_FALSE(got.Aborted) << what;
  EXPECT_EQ(int{got.FromCell}, int{want.FromCell}) << what;
  EXPECT_EQ(int{got.ToCell}, int{want.ToCell}) << what;
  EXPECT_EQ(int{got.SearchScore}, int{want.SearchScore}) << what;
  EXPECT_EQ(got.Nodes, want.Nodes) << what;
}

// A midgame position on which a search at Level 6 runs far longer than any test.
BoardCells Midgame(int& side) {
  const Position played = RandomGame(11, 10);
  side = played.side;
  return played.board;
}

struct JobCase {
  std::string name;
  BoardCells board;
  int side;
  int level;
};

std::vector<JobCase> SomeJobs() {
  int side = kRed;
  const BoardCells midgame = Midgame(side);
  return {
      {"initial, Blue", test::InitialBoard(), kBlue, 0},
      {"initial, Blue", test::InitialBoard(), kBlue, 2},
      {"initial, Red", test::InitialBoard(), kRed, 3},
      {"single Red piece", test::MakeBoard({8}, {0, 40, 48}), kBlue, 6},
      {"midgame", midgame, side, 1},
  };
}

TEST(TThreadCalc, PostsEachOutcomeOnceOnTheWorkerThreadAndItMatchesTheSearch) {
  for (const JobCase& c : SomeJobs()) {
    const std::string what = c.name + ", level " + std::to_string(c.level);
    GameState state;
    Inbox inbox;
    {
      TThreadCalc worker(state.AbortSearch, inbox.Receiver());
      ASSERT_TRUE(worker.StartSearch(c.board, c.side, c.level)) << what;
      ASSERT_TRUE(inbox.WaitFor(1)) << what;
    }  // joined: nothing more can arrive
    ASSERT_EQ(inbox.Count(), 1u) << what;
    ExpectSame(inbox.Outcomes()[0], Direct(c.board, c.side, c.level), what);
    EXPECT_NE(inbox.Threads()[0], std::this_thread::get_id()) << what;
  }
}

// The board is changed after the job was given and before the search may read it: the search
// must still see the board as it was given.
TEST(TThreadCalc, TakesItsCopyOfTheBoardWhenGivenTheJob) {
  GameState state;
  SetInitialPosition(state);
  Inbox inbox;
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  TThreadCalc worker(state.AbortSearch, inbox.Receiver(),
                     [opened](const BoardCells& board, int side, int level,
                              const std::atomic<std::uint8_t>& abortSearch) {
                       opened.wait();
                       reference::Search search(abortSearch);
                       return search.Run(board, side, level);
                     });
  ASSERT_TRUE(worker.StartSearch(state.Board, kBlue, 1));
  state.Board.fill(kEmpty);
  gate.set_value();
  ASSERT_TRUE(inbox.WaitFor(1));
  ExpectSame(inbox.Outcomes()[0], Direct(test::InitialBoard(), kBlue, 1), "initial, level 1");
}

TEST(TThreadCalc, AbortDuringALongSearchPostsAnAbortedOutcome) {
  int side = kRed;
  const BoardCells board = Midgame(side);
  GameState state;
  Inbox inbox;
  Probe probe;
  TThreadCalc worker(state.AbortSearch, inbox.Receiver(), probe.Function());
  ASSERT_TRUE(worker.StartSearch(board, side, 6));
  ASSERT_TRUE(probe.WaitStarted(1));
  state.AbortSearch.store(1);  // as NewGame does while the worker searches
  ASSERT_TRUE(inbox.WaitFor(1));
  EXPECT_TRUE(inbox.Outcomes()[0].Aborted);
  EXPECT_EQ(probe.Intact(), std::vector<bool>{true});
  EXPECT_EQ(state.AbortSearch.load(), 1) << "the worker leaves the flag to the receiver";

  // The receiver clears the flag; the next job searches normally.
  state.AbortSearch.store(0);
  ASSERT_TRUE(worker.StartSearch(board, side, 1));
  ASSERT_TRUE(inbox.WaitFor(2));
  ExpectSame(inbox.Outcomes()[1], Direct(board, side, 1), "midgame after the abort");
  EXPECT_EQ(inbox.Count(), 2u);
}

// Stop (the destructor here) returns at once in every state of the worker, and posts nothing it
// should not. States met by timing are met again over several rounds.
struct StopCase {
  const char* state;
  int rounds;
  std::function<void(int round, TThreadCalc& worker, Inbox& inbox, Probe& probe)> reach;
  std::function<void(const GameState& state, Inbox& inbox, Probe& probe)> check;
};

TEST(TThreadCalc, StopsAtOnceInEveryState) {
  int side = kRed;
  const BoardCells midgame = Midgame(side);
  const std::vector<StopCase> cases = {
      {"never given a job", 1, [](int, TThreadCalc&, Inbox&, Probe&) {},
       [](const GameState& state, Inbox& inbox, Probe&) {
         EXPECT_EQ(inbox.Count(), 0u);
         EXPECT_EQ(state.AbortSearch.load(), 1);
       }},
      {"asleep after a job", 1,
       [](int, TThreadCalc& worker, Inbox& inbox, Probe&) {
         ASSERT_TRUE(worker.StartSearch(test::InitialBoard(), kBlue, 1));
         ASSERT_TRUE(inbox.WaitFor(1));
       },
       [](const GameState&, Inbox& inbox, Probe&) { EXPECT_EQ(inbox.Count(), 1u); }},
      {"searching", 3,
       [&](int, TThreadCalc& worker, Inbox&, Probe& probe) {
         ASSERT_TRUE(worker.StartSearch(midgame, side, 6));
         ASSERT_TRUE(probe.WaitStarted(1));
       },
       [](const GameState& state, Inbox& inbox, Probe& probe) {
         EXPECT_EQ(inbox.Count(), 0u) << "an aborted search at shut-down is not handed back";
         EXPECT_EQ(probe.Intact(), std::vector<bool>{true});
         EXPECT_EQ(state.AbortSearch.load(), 1);
       }},
      {"right after a post", 20,
       [](int round, TThreadCalc& worker, Inbox& inbox, Probe&) {
         ASSERT_TRUE(worker.StartSearch(test::InitialBoard(), round % 2 ? kRed : kBlue, round % 3));
         ASSERT_TRUE(inbox.WaitFor(1));
       },
       [](const GameState&, Inbox& inbox, Probe&) { EXPECT_EQ(inbox.Count(), 1u); }},
      {"right after a job is given", 20,
       [&](int round, TThreadCalc& worker, Inbox&, Probe&) {
         ASSERT_TRUE(
             worker.StartSearch(round % 2 ? midgame : test::InitialBoard(), side, round % 4));
       },
       [](const GameState&, Inbox& inbox, Probe&) {
         // Either the search ended and was posted before the stop, or nothing was posted.
         const std::vector<SearchOutcome> outcomes = inbox.Outcomes();
         ASSERT_LE(outcomes.size(), 1u);
         if (!outcomes.empty()) {
           EXPECT_FALSE(outcomes[0].Aborted);
         }
       }},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.state);
    for (int round = 0; round < c.rounds; ++round) {
      GameState state;
      Inbox inbox;
      Probe probe;
      auto worker =
          std::make_unique<TThreadCalc>(state.AbortSearch, inbox.Receiver(), probe.Function());
      c.reach(round, *worker, inbox, probe);
      ExpectReturns([&] { worker.reset(); }, c.state);
      c.check(state, inbox, probe);
    }
  }
}

TEST(TThreadCalc, StopFromThePostCallbackEndsTheLoop) {
  GameState state;
  Inbox inbox;
  TThreadCalc* self = nullptr;
  auto worker = std::make_unique<TThreadCalc>(state.AbortSearch, [&](const SearchOutcome& o) {
    self->Stop();
    inbox.Post(o);
  });
  self = worker.get();
  ASSERT_TRUE(worker->StartSearch(test::InitialBoard(), kBlue, 0));
  ASSERT_TRUE(inbox.WaitFor(1));
  EXPECT_FALSE(worker->StartSearch(test::InitialBoard(), kBlue, 0));
  ExpectReturns([&] { worker.reset(); }, "destructor after Stop from the post callback");
  EXPECT_EQ(inbox.Count(), 1u);
}

TEST(TThreadCalc, NoJobIsTakenAfterStop) {
  GameState state;
  Inbox inbox;
  TThreadCalc worker(state.AbortSearch, inbox.Receiver());
  ExpectReturns([&] { worker.Stop(); }, "Stop");
  EXPECT_FALSE(worker.StartSearch(test::InitialBoard(), kBlue, 0));
  ExpectReturns([&] { worker.Stop(); }, "a second Stop");
  EXPECT_EQ(inbox.Count(), 0u);
}

TEST(TThreadCalc, ManyJobsInARow) {
  SeededRandom rng(606);
  std::vector<JobCase> jobs;
  for (int i = 0; i < 40; ++i) {
    const Position played = RandomGame(1000 + i, i % 12);
    jobs.push_back({"played " + std::to_string(i), played.board, played.side, rng.Below(3)});
  }
  GameState state;
  Inbox inbox;
  TThreadCalc worker(state.AbortSearch, inbox.Receiver());

  // One after the other, each given when the previous one has been posted.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    ASSERT_TRUE(worker.StartSearch(jobs[i].board, jobs[i].side, jobs[i].level));
    ASSERT_TRUE(inbox.WaitFor(i + 1));
  }
  // All at once, without waiting: one outcome each, in order.
  for (const JobCase& job : jobs) ASSERT_TRUE(worker.StartSearch(job.board, job.side, job.level));
  ASSERT_TRUE(inbox.WaitFor(2 * jobs.size()));

  const std::vector<SearchOutcome> outcomes = inbox.Outcomes();
  ASSERT_EQ(outcomes.size(), 2 * jobs.size());
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const JobCase& job = jobs[i % jobs.size()];
    ExpectSame(outcomes[i], Direct(job.board, job.side, job.level),
               job.name + ", level " + std::to_string(job.level));
  }
}

TEST(TThreadCalc, ThePostCallbackMayGiveTheNextJob) {
  GameState state;
  Inbox inbox;
  TThreadCalc* self = nullptr;
  const BoardCells board = test::InitialBoard();
  auto worker = std::make_unique<TThreadCalc>(state.AbortSearch, [&](const SearchOutcome& o) {
    inbox.Post(o);
    self->StartSearch(board, kBlue, 1);  // refused once stopping
  });
  self = worker.get();
  ASSERT_TRUE(worker->StartSearch(board, kBlue, 1));
  ASSERT_TRUE(inbox.WaitFor(25));
  ExpectReturns([&] { worker.reset(); }, "destructor of a worker feeding itself");
  const SearchOutcome want = Direct(board, kBlue, 1);
  for (const SearchOutcome& outcome : inbox.Outcomes()) ExpectSame(outcome, want, "chained job");
}

}  // namespace
}  // namespace morvane
