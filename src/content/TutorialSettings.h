#pragma once

// Level indexes that start the gameplay demonstration. The level loader fills in the first
// LetterInWord and Word levels; 0 means "not found yet".
struct TutorialSettings {
    static inline int TutorialLetterLevel = 0;
    static inline int TutorialLetterInWordLevel = 0;
    static inline int TutorialWordLevel = 0;
    static inline int TutorialSwipeLevel = 9;
};
