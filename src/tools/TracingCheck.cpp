/*
 * Reads the shape index, checks each shape file it lists, and then looks for taught letters the
 * index lacks. Letters must be registered with taught() before check() is called. Both check() and
 * checkShape() add to the same list, which is cleared at the start of each check.
 */
#include "tools/TracingCheck.h"

#include "tools/TracingStrokeRules.h"
#include "tracing/TR_ShapeLibrary.h"

namespace fs = std::filesystem;

void TracingCheck::taught(const std::string& letter, int group, const std::string& where) {
    // emplace leaves an existing entry alone, so the first level registered for a letter is the
    // one named.
    if (group >= 1 && group <= kTracedGroups && !letter.empty()) mTaught.emplace(letter, where);
}

bool TracingCheck::picture(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(mAssets / (path + ".svg"), ec) ||
           fs::is_regular_file(mAssets / (path + ".png"), ec);
}

std::vector<std::string> TracingCheck::check() {
    mProblems.clear();
    const std::string indexFile = std::string(TR_ShapeIndex::kPath) + ".xml";
    std::string error;
    const auto index = TR_ShapeLibrary::Index(&error);
    if (!error.empty()) {
        problem(error);
        // Stops here, since without an index each taught letter would be reported as having no
        // shape.
        return mProblems;
    }
    std::set<std::string> shaped;
    for (const auto& entry : index) {
        // A second entry for a letter is reported, but its file is still checked.
        if (!shaped.insert(entry.letter).second) problem(indexFile + ": " + entry.letter + " has two shapes");
        checkShape(entry.letter, entry.file);
    }
    // Goes by the index alone: a letter whose shape file failed to load is not reported here
    // again.
    for (const auto& [letter, where] : mTaught)
        if (!shaped.contains(letter))
            problem(indexFile + ": no tracing shape for " + letter + ", which " + where + " teaches");
    return mProblems;
}

void TracingCheck::checkShape(const std::string& letter, const std::string& file) {
    const std::string where = TR_ShapeDocument::kFolder + file + ".xml";
    std::string error;
    const auto doc = TR_ShapeLibrary::Load(file, &error);
    if (!doc) {
        problem(error);
        return;
    }
    if (doc->letter != letter)
        problem(where + ": is the shape of " + doc->letter + ", the index says " + letter);
    if (doc->paths.empty()) problem(where + ": has no stroke");
    // The pictures are checked where they are shipped.
    std::error_code ec;
    const bool pictures = fs::is_directory(mAssets / "Sprites/Tracing", ec);
    if (pictures && !doc->outline.empty() && !picture(doc->outline))
        problem(where + ": outline picture missing: " + doc->outline);
    for (const auto& stroke : doc->paths) {
        const std::string at = where + ": stroke " + stroke.name;
        for (const auto& why : stroke.problems())
            problem(at + ": " + why);
        // The message cuts both numbers to whole ones, so a length of 59.8 is printed as 59.
        if (!stroke.isDot() && stroke.length() < kLetterStoneWidth)
            problem(at + ": " + std::to_string(int(stroke.length())) +
                    " long, shorter than a letter stone is wide (" + std::to_string(int(kLetterStoneWidth)) +
                    ")");
        if (pictures && !stroke.fill.empty() && !picture(stroke.fill))
            problem(at + ": fill picture missing: " + stroke.fill);
    }
    // These rules compare strokes with one another, so they need the whole document and run after
    // the loop.
    for (const auto& why : TracingStrokeRules::problems(*doc))
        problem(where + ": " + why);
}
