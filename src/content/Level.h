#pragma once
#include "content/MonsterInputType.h"
#include "content/Segment.h"
#include "platform/Math.h"

#include <memory>
#include <vector>

class Monster; // the monster asset a level can award

// The content of one level: the kind of request, the times, the stone family and colours, and the
// segments in play order (at most five).
class Level {
public:
    static constexpr int kMaxSegments = 5;

    int levelId = 0; // index + 1
    std::shared_ptr<Monster> CollectableMonster;
    MonsterInputType monsterInputType = MonsterInputType::Letter;
    int lettersGroup = 0;
    int hideCallout = 0; // below 0 the bubble stays; 0 hides at once; above 0 blinks that often
    bool shuffleSegment = false;
    float SegmentTime = 0;
    int StoneType = 0;
    // A level document carries no colours: they come from the default template.
    platform::Color ActiveTintColor = platform::Color::clear();
    platform::Color StoneLetterMainColorDefault = platform::Color::clear();
    platform::Color StoneLetterMainColorSelected = platform::Color::clear();
    platform::Color StoneLetterMainOutlineColorDefault = platform::Color::clear();
    platform::Color StoneLetterMainOutlineColorSelected = platform::Color::clear();
    std::vector<Segment> Segments;

    // Copies the five colours of `templete`; nothing when there is none.
    void LoadTemplete(const Level* templete);
    // In place, starting from the order the last play left, so every play gets a fresh order.
    void ShuffleSegments();
};
