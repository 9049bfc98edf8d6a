#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

#include <functional>

// A camera zoom with a circle around it, added to a screen object at run time and started with
// init(size): the main camera eases to the new orthographic size while it slides down (or back up),
// and this object, the circle, shrinks onto (or grows away from) the middle. Once both are done,
// `onDone` is called and the component removes itself.
class UIZoom : public platform::Component {
public:
    std::function<void()> onDone;
    bool isZoomDone = false;
    bool isCircleDone = false;
    float startSize = 0;
    float targetSize = 0;

    static constexpr float kZoomSpeed = 1.8f;
    static constexpr float kCircleSpeed = 4;
    static constexpr float kCircleWait = 0.2f;
    // The camera's y when zoomed onto the monster, and the circle's scale when wide open.
    static constexpr float kCameraZoomedY = -1.3f;
    static constexpr float kCircleOpen = 3.1f;

    void init(float size);
    void Update() override;

protected:
    UIZoom(float cameraYFrom, float cameraYTo, float circleFrom, float circleTo)
        : mCameraFrom(cameraYFrom), mCameraTo(cameraYTo), mCircleFrom(circleFrom), mCircleTo(circleTo) {}

private:
    platform::Routine zoom();
    platform::Routine circle();

    float mCameraFrom, mCameraTo, mCircleFrom, mCircleTo;
    bool mFinished = false;
};
