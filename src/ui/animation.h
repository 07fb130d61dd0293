// How a move is shown: the values of AnimStep that the timer's ticks act on, and its periods.
#pragma once

#include <chrono>
#include <cstdint>

namespace morvane {

// Each tick adds one to AnimStep first and then acts on the new value. A move is handed to the
// timer with AnimStep at kAnimIdle (the computer's animated move), kAnimMovePlaced (a person's
// animated move: the next tick draws the first frame) or kAnimCapturesDue (quick play: the next
// tick applies the captures).
constexpr std::int8_t kAnimIdle = 0;         // no move is being shown
constexpr std::int8_t kAnimPause = 1;        // the computer's move: one period of nothing
constexpr std::int8_t kAnimFirstStep = 2;    // the computer's piece shows, selected
constexpr std::int8_t kAnimMovePlaced = 3;   // the computer's jump lands
constexpr std::int8_t kAnimFirstFrame = 4;   // frames 1 to 5 of the turning pieces: 4 to 8
constexpr std::int8_t kAnimCapturesDue = 9;  // from here on a tick applies the captures

// The timer's period from the hand-off of a move until its first frame, and between frames.
constexpr std::chrono::milliseconds kMovePeriod{500};
constexpr std::chrono::milliseconds kFramePeriod{100};

}  // namespace morvane
