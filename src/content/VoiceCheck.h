#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"

#include <string>
#include <vector>

// Which of a level's spoken requests have no clip in the asset folder. The paths are the ones the
// monster's callout plays (for a letter heard by its sound: its name and its sounds), so the developer
// check in the game and the content tool agree with what a child would hear.
class VoiceCheck {
public:
    // Requests are looked at by kind; each can be left out.
    struct Kinds {
        bool letters = true;        // letters, heard or shown
        bool lettersInWords = true; // a letter shown inside a word
        bool words = true;          // words, heard or shown
    };
    struct Missing {
        MonsterInputType kind;
        std::string path;
        size_t segment; // zero-based
    };

    static bool exists(const std::string& path);
    static std::vector<Missing> missingIn(MonsterInputType kind, const std::vector<Segment>& segments,
                                          Kinds kinds);
    // Every kind.
    static std::vector<Missing> missingIn(MonsterInputType kind, const std::vector<Segment>& segments);
    // "Letter - ", "Letter In Word - " or "Word - ": how the developer check names the request.
    static const char* kindLabel(MonsterInputType kind);
};
