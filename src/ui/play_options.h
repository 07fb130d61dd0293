// The two options of play that the menu's check marks hold: two-player mode and quick play.
// The parts read them when they act, so a change takes effect at the next move or hand-back.
#pragma once

#include <QAction>

namespace morvane {

class PlayOptions {
 public:
  PlayOptions(const QAction& twoPlayers, const QAction& quickPlay)
      : twoPlayers_(twoPlayers), quickPlay_(quickPlay) {}

  bool TwoPlayers() const { return twoPlayers_.isChecked(); }
  bool QuickPlay() const { return quickPlay_.isChecked(); }

 private:
  const QAction& twoPlayers_;
  const QAction& quickPlay_;
};

}  // namespace morvane
