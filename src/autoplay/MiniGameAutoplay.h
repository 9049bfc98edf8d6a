#pragma once
#include "autoplay/AutoplayOptions.h"

#include <iosfwd>

// `--autoplay-minigame NAME`: the scripted child goes from the splash to the mini-game screen with the
// monster of that game (grown and sad, as the status popup would send it there), taps it, and plays the
// game through the real pointer path, one line per move (for tracing, one per letter: "trace=ب
// strokes=2/2"), then "victory monster=Hypnosis letters=3 emotion=Happy panel=1" once the victory panel
// is up. The games it knows are listed in MiniGamePlayers.cpp. Returns the exit code: 0; 1 when a move
// did not take, the game never ended or a screen did not answer; 2 for a mini-game that has no autoplay.
int runMiniGameAutoplay(const AutoplayOptions& options, std::ostream& out);
