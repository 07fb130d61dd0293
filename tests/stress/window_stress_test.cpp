// A seeded random player against the real window, thousands of events per seed, offscreen. After
// every event the invariants hold, no Qt warning was printed and the window answered within a
// second. A failure names the seed and the event; MORVANE_STRESS_SEED=S (and
// MORVANE_STRESS_EVENTS=N) replays it.
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <deque>

#include "common/form_parts.h"
#include "common/temporary_store.h"
#include "common/test_scale.h"
#include "invariants.h"
#include "qt_warnings.h"
#include "random_player.h"
#include "random_prompter.h"
#include "table_check.h"
#include "ui/board_accessible.h"
#include "ui/main_form.h"
#include "watchdog.h"

using namespace morvane;
using namespace morvane::stress;
using morvane::test::Parts;

namespace {

constexpr int kEventsPerSeed = 3000;

// Only the texts the game shows.
QString CheckMessages(const QStringList& messages, qsizetype from) {
  // Starts at the count taken before the event, so a message is checked once, against the event
  // that caused it.
  for (qsizetype i = from; i < messages.size(); ++i)
    if (messages[i] != "Game over!") return "unexpected message: " + messages[i];
  return {};
}

// The state after an event, for the trail a failure prints.
QString Summary(TFormMain& form) {
  // The last three places are filled with a word or with nothing, so a line may end "Level 3 two
  // players timer" or just "Level 3".
  const morvane::GameState& s = Parts(form).State();
  return QString("Turn %1 AnimStep %2 Selected %3 Level %4%5%6%7")
      .arg(s.Turn)
      .arg(s.AnimStep)
      .arg(s.Selected)
      .arg(s.Level)
      .arg(Parts(form).TwoPlayers() ? " two players" : "")
      .arg(Parts(form).Timer().isActive() ? " timer" : "")
      .arg(Parts(form).Searching() ? " searching" : "");
}

}  // namespace

class WindowStressTest : public QObject {
  Q_OBJECT

 private slots:
  // As the game does before its window.
  void initTestCase() { InstallBoardAccessibility(); }
  void RandomPlayer_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    // A count from the environment is used as it stands; only the built-in count goes through
    // Scaled.
    const int events = qEnvironmentVariableIsSet("MORVANE_STRESS_EVENTS")
                           ? qEnvironmentVariableIntValue("MORVANE_STRESS_EVENTS")
                           : morvane::test::Scaled(kEventsPerSeed);
    // A seed from the environment replaces the six fixed rows with one, so a replay runs nothing
    // else.
    if (qEnvironmentVariableIsSet("MORVANE_STRESS_SEED")) {
      const quint64 seed = qgetenv("MORVANE_STRESS_SEED").toULongLong();
      QTest::addRow("seed %llu", seed) << seed << events;
      return;
    }
    for (quint64 seed : {1, 2, 3, 4, 5, 6}) QTest::addRow("seed %llu", seed) << seed << events;
  }

  // Declaration order matters here, because locals are destroyed in reverse: the store outlives
  // the window that saves into it, the generator outlives the prompter and player that hold
  // references to it, and the timer goes before the watchdog its lambda calls.
  void RandomPlayer() {
    QFETCH(quint64, seed);
    QFETCH(int, events);
    morvane::test::TemporaryStore store;
    QVERIFY(store.valid());

    morvane::SeededRandom rng(seed);
    RandomPrompter prompter(rng);
    QtWarningGuard warnings;
    Watchdog watchdog(std::chrono::seconds(1));
    watchdog.SetContext(QString("seed %1, start-up").arg(seed).toStdString());
    QTimer beat;
    // Fires only while an event loop runs. At 50 ms it beats about twenty times within the
    // one-second limit, so waiting in the loop is not taken for a hang, but a blocked GUI thread
    // is.
    connect(&beat, &QTimer::timeout, [&] { watchdog.Beat(); });
    beat.start(50);

    {
      // The class needs its full name, since inside this test RandomPlayer means the slot. The
      // surrounding block destroys the player and its window before the closing checks below, so
      // that warnings printed on the way out are still caught.
      morvane::stress::RandomPlayer player(rng, [&] { watchdog.Beat(); });
      QVERIFY(player.Start());
      std::deque<QString> trail;
      for (int event = 1; event <= events; ++event) {
        watchdog.SetContext(QString("seed %1, event %2").arg(seed).arg(event).toStdString());
        // The sizes before the step tell which messages and dialogs belong to this event.
        const qsizetype messagesBefore = prompter.messages.size();
        const qsizetype dialogsBefore = prompter.dialogs.size();
        QString done;
        QString error = player.Step(done);
        // Delivers what the step left in the queue, so the invariants are checked on the state
        // after those events and not halfway through.
        QCoreApplication::processEvents();
        watchdog.Beat();
        // The first error is kept: each later check runs only while `error` is still empty, so the
        // report names the earliest failure.
        if (error.isEmpty()) error = CheckInvariants(player.Form());
        if (error.isEmpty()) error = CheckMessages(prompter.messages, messagesBefore);
        // The stored table is read only after an event that showed a message or a dialog; the
        // check after the window has closed covers the final state.
        if (error.isEmpty() && (prompter.messages.size() != messagesBefore ||
                                prompter.dialogs.size() != dialogsBefore))
          error = CheckStoredChampions();
        // Take() is called even when an error is already known, because it stands in the
        // initialiser and not in the condition.
        if (const QStringList caught = warnings.Take(); error.isEmpty() && !caught.isEmpty())
          error = "Qt warning: " + caught.join(" | ");
        // Added before the failure is reported, so the failing event is the last line of its own
        // trail. The trail keeps at most 30 events.
        trail.push_back(QString("  %1 %2 -> %3").arg(event).arg(done, Summary(player.Form())));
        if (trail.size() > 30) trail.pop_front();
        if (!error.isEmpty())
          QFAIL(qPrintable(
              QString("seed %1, event %2 (%3): %4\nlast events (the worker's timing can "
                      "make a replay differ):\n%5")
                  .arg(seed)
                  .arg(event)
                  .arg(done, error, QStringList(trail.begin(), trail.end()).join('\n'))));
      }
      // Set before the block ends, so a hang while the window is being destroyed is reported as
      // closing and not as the last event.
      watchdog.SetContext(QString("seed %1, closing").arg(seed).toStdString());
      // A reference into the player, so the counts must be printed before the block ends.
      const auto& seen = player.Seen();
      qInfo(
          "seed %llu: %d restarts (%d closed during a search), %d searches aborted by a new game, "
          "%d computer moves waited for",
          seed, seen.restarts, seen.closedWhileSearching, seen.abortedByNewGame,
          seen.computerMovesWaitedFor);
    }
    const QStringList caught = warnings.Take();
    QVERIFY2(caught.isEmpty(), qPrintable("Qt warning at close: " + caught.join(" | ")));
    // Runs once the window is gone, so it also covers what closing wrote to the store.
    QVERIFY2(CheckStoredChampions().isEmpty(), qPrintable(CheckStoredChampions()));
    qInfo(
        "seed %llu: %d events; shown: %lld \"Game over!\", %lld name entries, %lld champions "
        "dialogs, %lld About boxes, %lld questions; longest silence %lld ms",
        seed, events, static_cast<long long>(prompter.messages.size()),
        static_cast<long long>(prompter.dialogs.count("TRecordBox")),
        static_cast<long long>(prompter.dialogs.count("TFChampions")),
        static_cast<long long>(prompter.dialogs.count("AboutBox")),
        static_cast<long long>(prompter.questions.size()),
        static_cast<long long>(watchdog.LongestSilence().count()));
  }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
