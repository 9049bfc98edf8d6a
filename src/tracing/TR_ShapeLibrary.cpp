/*
 * Finds a letter's shape through the index, loads its document and has it built into an object.
 * Nothing is kept between calls: each query goes through Index, which loads and parses the index
 * again. When the index does not load, the queries see an empty list and answer as if no letter
 * had a shape.
 */
#include "tracing/TR_ShapeLibrary.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Xml.h"
#include "tracing/TR_ShapeBuilder.h"

std::vector<TR_ShapeIndexEntry> TR_ShapeLibrary::Index(std::string* error) {
    auto bytes = platform::Resources::loadText(TR_ShapeIndex::kPath);
    std::string why;
    TR_ShapeIndex index;
    if (!bytes)
        why = std::string(TR_ShapeIndex::kPath) + ": cannot be read";
    else if (auto e = platform::xml::read(*bytes, TR_ShapeIndex::kPath, TR_ShapeIndex::kRoot, index))
        why = e->text();
    // A caller that passes `error` gets the reason there and nothing is logged; the others leave
    // it to the log.
    if (!why.empty()) {
        if (error)
            *error = why;
        else
            platform::Log::error("Tracing shapes are missing: " + why);
        return {};
    }
    return index.shapes;
}

std::optional<TR_ShapeDocument> TR_ShapeLibrary::Load(const std::string& file, std::string* error) {
    const std::string where = TR_ShapeDocument::kFolder + file;
    auto bytes = platform::Resources::loadText(where);
    if (!bytes) {
        if (error) *error = where + ": cannot be read";
        return std::nullopt;
    }
    return TR_ShapeDocument::parse(*bytes, where, error);
}

bool TR_ShapeLibrary::HasShape(const std::string& letter) {
    for (const auto& entry : Index())
        if (entry.letter == letter) return true;
    return false;
}

std::vector<std::string> TR_ShapeLibrary::FormsOf(const std::string& letter) {
    std::vector<std::string> forms;
    for (const auto& entry : Index())
        if (entry.of == letter && !letter.empty()) forms.push_back(entry.letter);
    return forms;
}

bool TR_ShapeLibrary::IsForm(const std::string& letter) {
    for (const auto& entry : Index())
        if (entry.letter == letter) return entry.isForm();
    return false;
}

std::unique_ptr<platform::GameObject> TR_ShapeLibrary::ShapeFor(const std::string& letter) {
    for (const auto& entry : Index()) {
        // The first entry for the letter decides. If its file fails, the search ends there and a
        // later duplicate is not tried.
        if (entry.letter != letter) continue;
        std::string error;
        auto doc = Load(entry.file, &error);
        if (!doc) {
            platform::Log::error("Tracing shape for '" + letter + "' cannot be loaded: " + error);
            return nullptr;
        }
        // This check comes before Build because the builder drops a bad stroke and keeps the rest,
        // which would leave the player with part of a letter.
        if (const std::string why = doc->problem(); !why.empty()) {
            platform::Log::error("Tracing shape for '" + letter + "' left out: " + TR_ShapeDocument::kFolder +
                                 entry.file + ".xml " + why);
            return nullptr;
        }
        return TR_ShapeBuilder::Build(*doc);
    }
    platform::Log::error("Tracing shape for '" + letter + "' is missing");
    return nullptr;
}
