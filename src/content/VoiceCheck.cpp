/*
 * Walks a level's segments, asks VoiceClipPath for the clips that speak each request, and keeps
 * the paths with neither an .ogg nor a .wav asset. The kind is judged once for the whole level, so
 * a kind that is switched off gives an empty list without a single lookup.
 */
#include "content/VoiceCheck.h"

#include "content/VoiceClipPath.h"
#include "platform/Resources.h"

bool VoiceCheck::exists(const std::string& path) {
    return platform::Resources::locate(path, {".ogg", ".wav"}).has_value();
}

std::vector<VoiceCheck::Missing> VoiceCheck::missingIn(MonsterInputType kind,
                                                       const std::vector<Segment>& segments, Kinds kinds) {
    const bool wanted = kind == MonsterInputType::LetterInWord ? kinds.lettersInWords
                        : isWordKind(kind)                     ? kinds.words
                                                               : kinds.letters;
    std::vector<Missing> missing;
    if (!wanted) return missing;
    // One segment can add several entries with the same index: a sound letter such as ب asks for
    // its name and four sounds, so up to five.
    for (size_t i = 0; i < segments.size(); ++i)
        for (auto& path : VoiceClipPath::spokenForSegment(kind, segments[i]))
            if (!exists(path)) missing.push_back({kind, std::move(path), i});
    return missing;
}

std::vector<VoiceCheck::Missing> VoiceCheck::missingIn(MonsterInputType kind,
                                                       const std::vector<Segment>& segments) {
    return missingIn(kind, segments, Kinds{});
}

const char* VoiceCheck::kindLabel(MonsterInputType kind) {
    if (kind == MonsterInputType::LetterInWord) return "Letter In Word - ";
    return isWordKind(kind) ? "Word - " : "Letter - ";
}
