/*
 * Eases an object's scale through a list of targets, one frame at a time, testing the reference
 * again after each wait because the object can be destroyed meanwhile.
 */
#include "widgets/PopScale.h"

#include "platform/Math.h"
#include "platform/Time.h"

platform::Routine PopThroughScales(platform::Ref<platform::GameObject> object, std::vector<float> targets,
                                   float speed) {
    for (float target : targets) {
        if (!object) co_return;
        const platform::Vec3 start = object->transform.localScale;
        const platform::Vec3 goal{target, target, target};
        for (float t = 0; t <= 1;) {
            object->transform.localScale = platform::Vec3::lerp(start, goal, t * t);
            t += speed * platform::Time::deltaTime();
            co_await platform::NextFrame();
            if (!object) co_return;
        }
        // The loop leaves once t passes 1, usually without having drawn the target itself.
        object->transform.localScale = goal;
    }
}
