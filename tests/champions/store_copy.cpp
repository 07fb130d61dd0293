// Another copy of the game on the same settings store, for the tests that need two real
// processes. The store is the user's, so the caller points XDG_CONFIG_HOME at a test folder.
//
//   store_copy race NAME COUNT   for each line "go" on stdin: enters COUNT champions named
//                                NAME-<round>-<k>, then prints "done <how many were stored>"
//   store_copy enter NAME        enters one champion (level 1, 1 to 0); prints the outcome
//   store_copy hold              takes the store's lock, prints "holding <its pid>" and keeps it
//                                until stdin closes
//   store_copy show              prints the stored champions' names, one a line; a store that
//                                cannot be read prints "refused: ..." and exits with 1
//   store_copy config VALUE      writes "Config"; prints the outcome
//   store_copy put NAME COUNT    writes the integers NAME-<k> = k for k below COUNT, printing
//                                "stored NAME-<k>" after each one stored
//   store_copy burst NAME COUNT FILE
//                                once FILE exists, enters COUNT champions named NAME-<k>; prints
//                                "done <how many were stored>"
//   store_copy clear             clears the table; prints the outcome
// A refused change prints "refused: " and what the game would say of it. SIGXFSZ is ignored, as
// the game ignores it.
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "champions/champions_storage.h"
#include "store/settings_store.h"
#include "store/store_problem.h"

using namespace morvane;

namespace {

std::string Said(EntryOutcome outcome, const SettingsStore& store) {
  switch (outcome) {
    case EntryOutcome::Stored:
      return "stored";
    case EntryOutcome::NoRoom:
      return "no room";
    case EntryOutcome::Refused:
      break;
  }
  return "refused: " + StoreProblemText(store).toStdString();
}

ChampionRecord Champion(const std::string& name) {
  return {name, {1, 0, 1}};
}

int Race(SettingsStore& store, const std::string& name, int count) {
  std::string line;
  for (int round = 0; std::getline(std::cin, line) && line == "go"; ++round) {
    int stored = 0;
    for (int k = 0; k < count; ++k) {
      const auto outcome = EnterChampion(
          store, Champion(name + '-' + std::to_string(round) + '-' + std::to_string(k)));
      if (outcome == EntryOutcome::Stored) ++stored;
    }
    std::printf("done %d\n", stored);
    std::fflush(stdout);
  }
  return 0;
}

int Hold(SettingsStore& store) {
  store.Update(kChampionsValue, [](const QVariant&) -> std::optional<QVariant> {
    std::printf("holding %d\n", static_cast<int>(getpid()));
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return std::nullopt;
  });
  return 0;
}

int Burst(SettingsStore& store, const std::string& name, int count, const QString& start) {
  while (!QFileInfo::exists(start)) QThread::msleep(1);
  int stored = 0;
  for (int k = 0; k < count; ++k) {
    if (EnterChampion(store, Champion(name + '-' + std::to_string(k))) == EntryOutcome::Stored)
      ++stored;
  }
  std::printf("done %d\n", stored);
  return 0;
}

int Show(SettingsStore& store) {
  const auto table = LoadChampions(store);
  if (!table && store.LastProblem() != SettingsStore::Problem::None) {
    std::printf("%s\n", Said(EntryOutcome::Refused, store).c_str());
    return 1;
  }
  if (!table) return 0;
  for (const ChampionRecord& record : WalkRecords(*table)) std::printf("%s\n", record.name.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  SettingsStore store;
  if (!store.OpenKey(true)) {
    std::fprintf(stderr, "store_copy: cannot open the store: %s\n",
                 qPrintable(StoreProblemText(store)));
    return 2;
  }
  const QString command = args.value(1);
  if (command == "race" && args.size() == 4) {
    std::printf("ready\n");
    std::fflush(stdout);
    return Race(store, args[2].toStdString(), args[3].toInt());
  }
  if (command == "enter" && args.size() == 3) {
    std::printf("%s\n", Said(EnterChampion(store, Champion(args[2].toStdString())), store).c_str());
    return 0;
  }
  if (command == "hold" && args.size() == 2) return Hold(store);
  if (command == "show" && args.size() == 2) return Show(store);
  if (command == "burst" && args.size() == 5)
    return Burst(store, args[2].toStdString(), args[3].toInt(), args[4]);
  if (command == "config" && args.size() == 3) {
    const bool stored = store.WriteInteger("Config", args[2].toInt());
    std::printf("%s\n", stored ? "stored" : Said(EntryOutcome::Refused, store).c_str());
    return 0;
  }
  if (command == "put" && args.size() == 4) {
    for (int k = 0; k < args[3].toInt(); ++k) {
      const QString key = args[2] + '-' + QString::number(k);
      if (!store.WriteInteger(key, k)) continue;
      std::printf("stored %s\n", qPrintable(key));
      std::fflush(stdout);
    }
    return 0;
  }
  if (command == "clear" && args.size() == 2) {
    std::printf("%s\n",
                ClearChampions(store) ? "stored" : Said(EntryOutcome::Refused, store).c_str());
    return 0;
  }
  std::fprintf(stderr,
               "store_copy: race NAME COUNT | enter NAME | hold | show | burst NAME COUNT FILE | "
               "config VALUE | put NAME COUNT | clear\n");
  return 2;
}
