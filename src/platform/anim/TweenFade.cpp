#include "platform/anim/TweenFade.h"

#include "platform/GameObject.h"

namespace platform {

// The widgets arrive with the user interface; until then an object has nothing to fade.
bool TweenFade::canFade(const GameObject&) {
    return false;
}
float TweenFade::alpha(const GameObject&) {
    return 1;
}
void TweenFade::setAlpha(GameObject&, float) {}

} // namespace platform
