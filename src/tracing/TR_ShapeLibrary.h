#pragma once
#include "tracing/TR_ShapeDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// Where the tracing game gets its letters: "the shape for letter X". The shapes are files under
// "Gameplay/Tracing/", listed by letter in "Gameplay/Tracing/shapes.xml".
class TR_ShapeLibrary {
public:
    // A new, detached shape object for the letter; none after one log line when there is no shape for
    // it, its file does not load, or a stroke of it cannot be traced (a letter is traced whole or not).
    static std::unique_ptr<platform::GameObject> ShapeFor(const std::string& letter);
    static bool HasShape(const std::string& letter);
    // The joined forms (their presentation characters) that have a shape, of a letter that has one.
    static std::vector<std::string> FormsOf(const std::string& letter);
    // A joined form rather than a letter's own shape.
    static bool IsForm(const std::string& letter);
    // Every letter with a shape, in the index's order; empty after a log line when the index does not load.
    static std::vector<TR_ShapeIndexEntry> Index(std::string* error = nullptr);
    // The document of one shape file (its name without folder or extension).
    static std::optional<TR_ShapeDocument> Load(const std::string& file, std::string* error);
};
