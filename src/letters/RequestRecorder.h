#pragma once

class LetterController;
class MonsterCalloutController;

// Writes down how each request of the monster ends, for the letters page of the parents' report. A
// request is decided once: by the first wrong stone, or by the right stone for a letter, or by the last
// letter of a word. A request whose time runs out with nothing decided is not written down.
class RequestRecorder {
public:
    // The monster calls this as a stone reaches its mouth, before it is judged.
    // The request being decided is kept in the game's context (GameContext::request).
    static void StoneEaten(MonsterCalloutController& callout, LetterController& stone);
};
