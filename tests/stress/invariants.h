// What must hold after every event, whatever the player did.
#pragma once

#include <QString>

namespace morvane {
class TFormMain;
}

namespace morvane::stress {

// Empty when all holds, else what does not.
QString CheckInvariants(TFormMain& form);

// Once a new game has been set up: the initial position, nothing moving, nothing pending.
QString CheckFreshGame(TFormMain& form);

// The move being shown, if any, has finished: nothing animates.
bool MoveFinished(TFormMain& form);

}  // namespace morvane::stress
