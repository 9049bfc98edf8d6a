#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>
#include <vector>

// A row of marks that shows a child who cannot count far yet how much of a game is done and how much is
// left: one mark per step, drawn as still to do until that step is done, then as done with a little hop.
class UIProgressMarks : public platform::Component {
public:
    PLATFORM_CLONEABLE(UIProgressMarks)

    // The two pictures of a mark.
    struct Mark {
        std::string todo, done;
    };

    static constexpr float kHopSeconds = 0.35f, kHopScale = 1.6f;

    // The pictures of the marks by position; a mark past the last entry takes the last entry's.
    std::vector<Mark> marks;
    // From one mark's middle to the next's; the row is centred on this object.
    platform::Vec2 step{};
    platform::Vec2 markSize{};

    // Lays out `count` marks, none done, in place of the last ones.
    void Init(int count);
    // The first `done` marks show as done (at most every mark); a mark that has just become done hops.
    void Show(int done);
    int count() const { return static_cast<int>(mHops.size()); }
    int done() const { return mDone; }
    bool hopping(int index) const;

    void Update() override;

private:
    const Mark* pictures(int index) const;
    platform::GameObject* markObject(int index) const;

    int mDone = 0;
    // Seconds of hop left, per mark.
    std::vector<float> mHops;
};
