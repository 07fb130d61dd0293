// The game's history: turns taken back and put back, checked against positions replayed by the
// rules, in games where the computer's side answers with the game's own search.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "common/boards.h"
#include "game/game_history.h"
#include "game/moves.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "search/fast_search.h"

namespace morvane {
namespace {

// One game as the rules play it: every position with the side to move and the move before it.
// Red's moves are drawn from the seed; Blue's are random too, or, with `level`, the search's
// answer at that level, as in a game against the computer.
struct PlayedGame {
  std::vector<HistoryEntry> positions;
};

PlayedGame PlayGame(std::uint64_t seed, int plies, std::optional<int> level) {
  SeededRandom random(seed);
  std::atomic<std::uint8_t> abort{0};
  FastSearch search(abort);
  PlayedGame game;
  BoardCells board = test::InitialBoard();
  int side = kRed;
  game.positions.push_back({board, kRed, std::nullopt});
  for (int ply = 0; ply < plies && SideCanMove(board, side); ++ply) {
    Move move{};
    if (side == kBlue && level) {
      const SearchOutcome outcome = search.Run(board, side, *level);
      move = Move{outcome.FromCell, outcome.ToCell};
    } else {
      const std::vector<Move> moves = LegalMoves(board, side);
      move = moves[random.Below(static_cast<int>(moves.size()))];
    }
    MakeMove(board, side, move.from, move.to);
    side = OtherSide(side);
    game.positions.push_back({board, static_cast<std::uint8_t>(side), move});
  }
  return game;
}

GameHistory Recorded(const PlayedGame& game) {
  GameHistory history;
  history.Start(game.positions.front().board, game.positions.front().turn);
  for (std::size_t i = 1; i < game.positions.size(); ++i) {
    const HistoryEntry& p = game.positions[i];
    history.Record(*p.move, p.board, p.turn);
  }
  return history;
}

struct GameCase {
  std::uint64_t seed;
  int plies;
  std::optional<int> level;  // the computer's, or two players
};

const GameCase kGames[] = {
    {1, 12, 0}, {2, 31, 1}, {3, 60, 2}, {4, 200, 3}, {5, 200, std::nullopt}, {6, 7, std::nullopt},
};

TEST(GameHistory, UndoesTurnByTurnToTheStartAndRedoesToTheEnd) {
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    const PlayedGame game = PlayGame(c.seed, c.plies, c.level);
    GameHistory history = Recorded(game);
    const int last = static_cast<int>(game.positions.size()) - 1;
    ASSERT_EQ(history.CurrentIndex(), last);
    ASSERT_EQ(history.Current(), game.positions.back());
    const std::optional<int> person = c.level ? std::optional<int>(kRed) : std::nullopt;

    // Back: against the computer each step lands on the last earlier position with Red to move,
    // which is two plies back, or one from a final position with Blue to move.
    std::vector<int> visited{last};
    while (history.Undo(person)) {
      const int at = history.CurrentIndex();
      const int from = visited.back();
      if (!person) {
        EXPECT_EQ(at, from - 1);
      } else {
        EXPECT_EQ(game.positions[at].turn, kRed);
        EXPECT_EQ(at, game.positions[from].turn == kRed ? from - 2 : from - 1);
      }
      EXPECT_EQ(history.Current(), game.positions[at]);
      visited.push_back(at);
    }
    EXPECT_EQ(history.CurrentIndex(), 0);
    EXPECT_EQ(history.Current().board, test::InitialBoard());
    EXPECT_FALSE(history.LastMove());
    EXPECT_EQ(history.TookBack(), last > 0);

    // Forward again through the same positions, in the opposite order.
    visited.pop_back();
    while (history.Redo(person)) {
      ASSERT_FALSE(visited.empty());
      EXPECT_EQ(history.CurrentIndex(), visited.back());
      EXPECT_EQ(history.Current(), game.positions[visited.back()]);
      visited.pop_back();
    }
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(history.CurrentIndex(), last);
  }
}

// Red's last move takes Blue's last pieces: the final position has Blue to move, and Blue stuck.
TEST(GameHistory, AFinalPositionAfterThePersonsMoveIsOneMoveFromTheLastTurn) {
  const BoardCells start = test::MakeBoard({0, 24}, {16, 48});
  const Move moves[] = {{kNoCell, 8}, {kNoCell, 47}, {24, 40}};
  GameHistory history;
  history.Start(start, kRed);
  std::vector<BoardCells> boards{start};
  BoardCells board = start;
  int side = kRed;
  for (const Move& move : moves) {
    ASSERT_TRUE(move.from == kNoCell ? CanClone(board, side, move.to)
                                     : IsJump(board, side, move.from, move.to));
    MakeMove(board, side, move.from, move.to);
    history.Record(move, board, OtherSide(side));
    boards.push_back(board);
    side = OtherSide(side);
  }
  ASSERT_FALSE(SideCanMove(board, kBlue));

  ASSERT_EQ(history.UndoTarget(kRed), 2);
  ASSERT_TRUE(history.Undo(kRed));
  EXPECT_EQ(history.Current().board, boards[2]);
  ASSERT_TRUE(history.Undo(kRed));
  EXPECT_EQ(history.CurrentIndex(), 0);
  EXPECT_EQ(history.Current().board, start);
  // Forward: Red's move and Blue's answer, then Red's last move alone.
  ASSERT_TRUE(history.Redo(kRed));
  EXPECT_EQ(history.CurrentIndex(), 2);
  ASSERT_TRUE(history.Redo(kRed));
  EXPECT_EQ(history.CurrentIndex(), 3);
  EXPECT_EQ(history.Current().board, boards[3]);
  EXPECT_EQ(history.LastMove(), (Move{24, 40}));
  EXPECT_FALSE(history.Redo(kRed));
}

TEST(GameHistory, ANewMoveDropsWhatCouldBeRedone) {
  const PlayedGame game = PlayGame(11, 20, 1);
  GameHistory history = Recorded(game);
  ASSERT_TRUE(history.Undo(kRed));
  ASSERT_TRUE(history.Undo(kRed));
  const int at = history.CurrentIndex();
  ASSERT_EQ(history.Current().turn, kRed);

  // Another move than the one played there.
  BoardCells board = history.Current().board;
  const std::vector<Move> moves = LegalMoves(board, kRed);
  const Move played = *game.positions[at + 1].move;
  const Move other = moves.front() == played ? moves.back() : moves.front();
  ASSERT_NE(other, played);
  MakeMove(board, kRed, other.from, other.to);
  history.Record(other, board, kBlue);

  EXPECT_EQ(history.Size(), at + 2);
  EXPECT_EQ(history.LastMove(), other);
  EXPECT_FALSE(history.Redo(kRed));
  EXPECT_FALSE(history.RedoTarget(std::nullopt));
  // The taken back turns still count against the game.
  EXPECT_TRUE(history.TookBack());
}

TEST(GameHistory, NothingToTakeBackAtTheStart) {
  GameHistory history;
  history.Start(test::InitialBoard(), kRed);
  EXPECT_FALSE(history.Undo(kRed));
  EXPECT_FALSE(history.Undo(std::nullopt));
  EXPECT_FALSE(history.Redo(kRed));
  EXPECT_FALSE(history.TookBack());
  EXPECT_FALSE(history.Hinted());

  // A game set up with the computer to move has no earlier position for the person.
  history.Start(test::InitialBoard(), kBlue);
  BoardCells board = test::InitialBoard();
  MakeMove(board, kBlue, kNoCell, 5);
  history.Record(Move{kNoCell, 5}, board, kRed);
  EXPECT_FALSE(history.UndoTarget(kRed));
  EXPECT_EQ(history.UndoTarget(std::nullopt), 0);
}

TEST(GameHistory, ANewGameForgetsTheOldOneAndItsMarks) {
  GameHistory history = Recorded(PlayGame(21, 10, 0));
  ASSERT_TRUE(history.Undo(kRed));
  history.NoteHint();
  ASSERT_TRUE(history.Hinted());
  history.Start(test::InitialBoard(), kRed);
  EXPECT_EQ(history.Size(), 1);
  EXPECT_FALSE(history.TookBack());
  EXPECT_FALSE(history.Hinted());
  EXPECT_FALSE(history.Redo(kRed));
}

}  // namespace
}  // namespace morvane
