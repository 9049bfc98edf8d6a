#pragma once
// Stand-in for the mini-game host: counts finished levels.
class MiniGameController {
public:
    static MiniGameController& Instance() {
        static MiniGameController host;
        return host;
    }
    int levelsCompleted = 0;
    void LevelComplite() { ++levelsCompleted; }
};
