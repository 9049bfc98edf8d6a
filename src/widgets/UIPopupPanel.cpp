/*
 * Pops the parts of a panel in when it is enabled and out on request, each part in its own
 * coroutine with its own delay. Child 0 is left out of both, and child 1 is the window unless
 * another image was set. All parts rest at scale 1, whatever scale they had before.
 */
#include "widgets/UIPopupPanel.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "widgets/PopScale.h"

using platform::GameObject;
using platform::Ref;
using platform::Routine;

void UIPopupPanel::OnEnable() {
    GameObject& panel = *gameObject();
    if (!windowImage)
        if (GameObject* window = panel.child(1)) windowImage = window->GetComponent<platform::Image>();
    // At speed 10 the window's four steps take 0.4 s, against 0.8 s for the other parts.
    if (auto* window = windowImage.get()) PopInAny(&window->transform(), 0, 10);
    // Later children follow a little more closely each: delays 0, 1/11, 2/12, 3/13, ...
    for (size_t i = 2; i < panel.childCount(); ++i) {
        const float n = static_cast<float>(i - 2);
        PopInAny(&panel.child(i)->transform, n / (10 + n), 5);
    }
}

void UIPopupPanel::PopOut() {
    if (!isActiveAndEnabled()) return;
    GameObject& panel = *gameObject();
    // Runs from the last child down to child 1: with four children, 3, 2 and 1 start after 0, 1/6
    // and 2/7 s.
    for (size_t i = panel.childCount(), n = 0; i-- > 1; ++n) {
        const float count = static_cast<float>(n);
        StartCoroutine(popOut(panel.child(i), count / (5 + count), 5, true));
    }
}

void UIPopupPanel::PopInAny(platform::Transform* target, float delay, float speed) {
    if (!target || !isActiveAndEnabled()) return;
    StartCoroutine(popIn(&target->gameObject(), delay, speed));
}

void UIPopupPanel::PopOutAny(platform::Transform* target, float delay, float speed) {
    if (!target || !isActiveAndEnabled()) return;
    // Only the part shrinks away; the panel stays switched on.
    StartCoroutine(popOut(&target->gameObject(), delay, speed, false));
}

Routine UIPopupPanel::popIn(Ref<GameObject> target, float delay, float speed) {
    // Hidden before the wait, so it does not stand at full size during its delay.
    target->transform.localScale = platform::Vec3{0, 0, 0};
    co_await platform::WaitSeconds(delay);
    // The first step, 0 to 0, keeps the part hidden for one step before it grows.
    const std::vector<float> steps{0, 1.1f, 0.9f, 1};
    co_await PopThroughScales(target, steps, speed);
}

Routine UIPopupPanel::popOut(Ref<GameObject> target, float delay, float speed, bool switchPanelOff) {
    target->transform.localScale = platform::Vec3::one();
    co_await platform::WaitSeconds(delay);
    const std::vector<float> steps{0.9f, 1.1f, 0};
    co_await PopThroughScales(target, steps, speed);
    if (switchPanelOff && target) gameObject()->SetActive(false);
}
