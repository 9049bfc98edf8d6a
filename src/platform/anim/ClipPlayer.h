#pragma once
#include "platform/anim/AnimationClip.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

// The time of one clip being played: poses the object and reports each event the time passes, exactly
// once per pass, across loop ends and however long the frame was.
class ClipPlayer {
public:
    // Returns false to stop reporting the rest of this advance (the owner switched clips meanwhile).
    using EventSink = std::function<bool(const std::string& name)>;

    void start(std::shared_ptr<const AnimationClip> clip, float normalizedTime = 0);
    void reset() { *this = ClipPlayer(); }
    void advance(GameObject& target, float seconds, const EventSink& sink);
    void pose(GameObject& target) const;

    const std::shared_ptr<const AnimationClip>& clip() const { return mClip; }
    // Seconds into the clip (wrapped for looping clips, held at the end for the others).
    float time() const;
    // Clip time over length, counting whole loops (and time held after the end of a clip that does not
    // loop): 2.5 is half way through the third pass.
    float normalizedTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const;

    // Sends `name` to every component of `target` that listens to animation events.
    static void dispatch(GameObject& target, const std::string& name);

private:
    std::shared_ptr<const AnimationClip> mClip;
    double mElapsed = 0;
    bool mFresh = false; // nothing played yet: an event at the start time still counts
};

} // namespace platform
