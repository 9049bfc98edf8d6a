/*
 * Supplies the joined display form of a segment's letters and the label sent to analytics. Both
 * getters go through one helper, which shapes an entry with TextShaper on its first request and
 * then answers from a cache kept beside each list. A non-empty cached entry is final: a shaper
 * installed later or a changed source letter does not alter it.
 */
#include "content/Segment.h"

#include "content/TextShaper.h"

std::string Segment::GetFixRequiredLetters(int index) {
    return fixCached(MonsterRequiredLetters, _fixRequiredLetters, index);
}

std::string Segment::GetFixAllLetters(int index) {
    return fixCached(MonsterAllLetters, _fixAllLetters, index);
}

std::string Segment::fixCached(const std::vector<std::string>& source,
                               std::optional<std::vector<std::string>>& cache, int index) {
    if (index < 0 || static_cast<size_t>(index) >= source.size()) return {};
    if (!cache) cache.emplace(source.size());
    // The source may have grown since the cache was made.
    if (cache->size() < source.size()) cache->resize(source.size());
    std::string& entry = (*cache)[static_cast<size_t>(index)];
    // Empty doubles as "not shaped yet", so an entry whose shaped form is empty goes through the
    // shaper again on each call.
    if (entry.empty()) entry = TextShaper::Fix(source[static_cast<size_t>(index)]);
    return entry;
}

std::string Segment::valueForAnalitics(MonsterInputType playing) const {
    std::string label;
    switch (playing) {
    case MonsterInputType::Letter:
        label = "Letter: ";
        break;
    case MonsterInputType::LetterInWord:
        label = "Letter In Word: ";
        break;
    case MonsterInputType::Word:
        label = "Word: ";
        break;
    case MonsterInputType::SoundWord:
        label = "Sound Word: ";
        break;
    case MonsterInputType::SoundLetter:
        label = "Sound Letter: ";
        break;
    }
    // The stored letters are used, not the shaped ones.
    for (const auto& letter : MonsterRequiredLetters)
        label += letter;
    return label;
}
