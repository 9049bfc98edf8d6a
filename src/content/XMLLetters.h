#pragma once
#include "content/RTLLetter.h"
#include "content/RTLLetterReaplce.h"
#include "platform/Routine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The letter table document (root "XMLLetters", packaged at "Gameplay/letters") and its reader,
// which installs the table in RTL. A table that cannot be read is logged in one line and leaves RTL
// as it was, so shaping goes on with the previous table or none.
struct XMLLetters {
    static constexpr const char* kPath = "Gameplay/letters";

    std::vector<RTLLetter> letters;
    std::vector<std::string> exceptions;
    std::vector<std::string> superExceptions;
    std::vector<RTLLetterReaplce> letterReaplace;

    template <class V> void fields(V& v) {
        v.elem("letters", letters, "letter");
        v.elem("exceptions", exceptions, "l");
        v.elem("superExceptions", superExceptions, "l");
        v.elem("reaplace", letterReaplace, "letter");
    }

    // Routine: reads the asset, waits a frame, installs it, waits a frame.
    platform::Routine LoadFromResources(std::string path);
    // Binds the document to this record and installs it in RTL; false (after one log line) when
    // the document is malformed, a row has an empty "r" or an empty exception, or two rows share
    // their first character. `path` names the document in that line.
    bool SerializeLevelFromXML(std::string_view path, std::string_view bytes);

    // The whole load at once, for callers outside a routine (the content tool, tests).
    static bool Load(std::string_view path = kPath);
    // A letter table file outside the assets, named by a developer on the command line.
    static bool LoadFile(const std::filesystem::path& file);
};
