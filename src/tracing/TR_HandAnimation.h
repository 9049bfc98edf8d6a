#pragma once
#include "tracing/TR_ShapeDocument.h"

#include <memory>
#include <vector>

class TR_Shape;
namespace platform {
class AnimatorController;
}

// The state machine of a letter shape: "Idle"; one state per stroke, named by its hand parameter, in which
// the child "DemoHand" shows the stroke again and again from its start to its end; and "Completed", a
// happy wiggle of the whole letter.
class TR_HandAnimation {
public:
    static std::shared_ptr<const platform::AnimatorController>
    controllerFor(const TR_Shape& shape, const std::vector<const TR_StrokeDocument*>& strokes);

    // One showing of a stroke: a pause at its start, the move, a pause at its end.
    static constexpr float kShowSeconds = 1.8f;
    static constexpr float kCompletedSeconds = 0.8f;
};
