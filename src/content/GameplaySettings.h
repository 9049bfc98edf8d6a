/*
 * Gathers the tuning numbers of level play in one place as static members, so no instance is
 * needed. The constexpr values are fixed when compiling, while the static inline ones are single
 * shared variables that can be changed at run time. A change to one of those is seen by every
 * later read, in whichever source file it happens.
 */
#pragma once
#include "content/MonsterInputType.h"

#include <array>
#include <map>

// Tuning values of level play: scores, speeds, booster times, treasure chest and monster moods.
struct GameplaySettings {
    static constexpr float CountdownDefault = 10;
    static constexpr float ShowTimeupSeconds = 1.6f;
    static constexpr float CountdownWarningLetterRatio = 0.5f;
    static constexpr float BoosterFreezeDuration = 5;
    static constexpr float BoosterSlowMovementDuration = 5;
    static constexpr int BoosterShowCalloutTimes = 4;

    // The scores rise as the suffix falls, from 0 at _4 to 100 at _1, while the four show times
    // below are equal.
    static inline int ShuterButtonAddScore_4 = 0;
    static inline int ShuterButtonAddScore_3 = 25;
    static inline int ShuterButtonAddScore_2 = 75;
    static inline int ShuterButtonAddScore_1 = 100;
    static inline float ShuterButtonShowTime_4 = 1.5f;
    static inline float ShuterButtonShowTime_3 = 1.5f;
    static inline float ShuterButtonShowTime_2 = 1.5f;
    static inline float ShuterButtonShowTime_1 = 1.5f;

    static inline int LetterScore = 100;
    static inline int LetterInComboScore = 150;
    static inline int LetterInWordComboScore = 200;
    static inline int LetterComboScore = 10;
    // Fourteen factors that never rise from one entry to the next, from 1.2 down to 1.02. The
    // array size is part of the type, so adding a step means changing the 14 as well.
    static inline std::array<float, 14> LetterComboScale = {1.2f,  1.1f,  1.05f, 1.05f, 1.04f, 1.04f, 1.04f,
                                                            1.03f, 1.03f, 1.03f, 1.02f, 1.02f, 1.02f, 1.02f};
    static inline float LetterComboMaxScale = 1.5f;
    static inline float LevelScoreFactor = 0.01f;
    static inline int PuzzleLeftTimeScore = 10;
    // Each of the five kinds has an entry; a new kind without one would score 0 through
    // successScore().
    static inline std::map<MonsterInputType, int> PuzzleSuccessScore = {{MonsterInputType::Letter, 100},
                                                                        {MonsterInputType::LetterInWord, 100},
                                                                        {MonsterInputType::SoundLetter, 300},
                                                                        {MonsterInputType::Word, 200},
                                                                        {MonsterInputType::SoundWord, 300}};
    static inline int BonusLetterBoosterScore = 200;

    static inline float LetterLauncherPointStartScale = 0.01f;
    // Stationing is set to four times the movement speed, 1000 against 250.
    static inline int LetterStationingSpeed = 1000;
    static inline int LetterMovementSpeed = 250;

    static inline int MonsterAngryLevelFaledValue = 2;
    static inline int MonsterBoredDaysValue = 3;
    static inline int MonsterSadLevelFaledValue = 3;
    static inline int MonsterSadDaysValue = 3;

    static inline int TreasureChest_ClicksToOpen = 1;
    // Keep the minimum at or below the maximum when tuning these two.
    static inline int TreasureChest_ScoreMin = 500;
    static inline int TreasureChest_ScoreMax = 1500;
    // A fraction of one, not a percentage: 0.15 is 15 in 100.
    static inline float TreasureChest_ChanceToShow = 0.15f;

    // The points of a won segment for a kind; 0 for a kind the table leaves out.
    static int successScore(MonsterInputType kind) {
        // Uses find and not operator[], which would add a 0 entry to the shared map for an unknown
        // kind.
        auto it = PuzzleSuccessScore.find(kind);
        return it == PuzzleSuccessScore.end() ? 0 : it->second;
    }
};
