#pragma once
#include "autoplay/AutoplayOptions.h"

#include <iosfwd>

// `--autoplay-minigame tracing`: the scripted child goes from the splash to the mini-game screen with a
// monster whose game is tracing (grown and sad, as the status popup would send it there), taps it, and
// traces every letter through the real pointer path, one line per letter:
//   trace=ب strokes=2/2
// then "victory monster=Hypnosis emotion=Happy panel=1" once the victory panel is up. Returns the exit
// code: 0; 1 when a letter could not be traced, the game never ended or a screen did not answer; 2 for a
// mini-game that has no autoplay.
int runMiniGameAutoplay(const AutoplayOptions& options, std::ostream& out);
