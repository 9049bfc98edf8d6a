/*
 * Makes the building blocks the screens are put together from. Each piece starts as a widget(), a
 * named child with a position and a size, and the other helpers add components to it. button() is
 * key() plus the double-tap guard, so a change to key() reaches both. popup() stacks a dimming
 * sheet and a window on a layer of its own and leaves the result switched off for its builder to
 * fill.
 */
#include "scene/SceneWidgets.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/InteractiveButton.h"
#include "services/AudioController.h"
#include "services/PauseMaker.h"
#include "widgets/UIDisableButtonDoubleClick.h"
#include "widgets/UIPopupPanel.h"

using platform::GameObject;
using platform::Vec2;

// The position is local to the parent, so pieces placed on a row or a button move with it.
GameObject* SceneWidgets::widget(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = parent.createChild(name);
    o->transform.localPosition = at;
    o->transform.size = size;
    return o;
}

void SceneWidgets::layer(GameObject& object, int order) {
    object.AddComponent<platform::Canvas>()->sortingOrder = order;
}

// The slider runs from 0 to 100 and cannot be dragged. `levels` is filled for the caller:
// levels[0] holds the picture of level 1, levels[2] that of level 3.
platform::Slider* SceneWidgets::growthGauge(GameObject& parent, Vec2 at,
                                            std::array<platform::Image*, 3>& levels) {
    GameObject* gauge = widget(parent, "Slider - Gage", at, {400, 60});
    gauge->AddComponent<platform::Image>()->sprite = "Sprites/UI/gauge_track";
    GameObject* fill = widget(*gauge, "Fill", {}, {400, 60});
    fill->AddComponent<platform::Image>()->sprite = "Sprites/UI/gauge_fill";
    auto* slider = gauge->AddComponent<platform::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->interactable = false;
    slider->disabledColor = platform::Color::white(); // it only shows the gauge, so it is not faded
    slider->fillRect = fill;
    // The three pictures share one spot, ending at -200 where the track begins. None is switched
    // off here, so the caller has to show the right one.
    for (int level = 1; level <= 3; ++level)
        levels[size_t(level - 1)] =
            image(*gauge, "Icon_gage_" + std::to_string(level),
                  "Sprites/UI/gauge_level_" + std::to_string(level), {-250, 0}, {100, 100});
    return slider;
}

platform::Image* SceneWidgets::image(GameObject& parent, const std::string& name, const std::string& sprite,
                                     Vec2 at, Vec2 size) {
    auto* picture = widget(parent, name, at, size)->AddComponent<platform::Image>();
    picture->sprite = sprite;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return picture;
}

platform::Label* SceneWidgets::label(GameObject& parent, const std::string& name, const std::string& text,
                                     Vec2 at, Vec2 size, int fontSize) {
    auto* l = widget(parent, name, at, size)->AddComponent<platform::Label>();
    l->text = text;
    l->fontSize = fontSize;
    l->raycastTarget = false;
    return l;
}

platform::Button* SceneWidgets::button(GameObject& parent, const std::string& name, const std::string& sprite,
                                       Vec2 at, std::function<void()> onClick, float size) {
    platform::Button* b = key(parent, name, sprite, at, std::move(onClick), size);
    // The guard has to be told which button it watches.
    b->gameObject()->AddComponent<UIDisableButtonDoubleClick>()->button = b;
    return b;
}

// The click sound is added before the caller's action, and is skipped when there is no
// AudioController.
platform::Button* SceneWidgets::key(GameObject& parent, const std::string& name, const std::string& sprite,
                                    Vec2 at, std::function<void()> onClick, float size) {
    GameObject* o = widget(parent, name, at, {size, size});
    auto* face = o->AddComponent<platform::Image>();
    face->sprite = sprite;
    face->preserveAspect = true;
    auto* b = o->AddComponent<platform::Button>();
    b->targetGraphic = face;
    b->onClick.AddListener([] {
        if (auto* audio = AudioController::Instance.get()) audio->PlaySound(kClickSound);
    });
    // An empty function is left out here, so a caller may pass nullptr and add its own listeners
    // later.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

// Takes a width and a height instead of one side, and adds neither the click sound nor the
// double-tap guard of button(). Unlike key() it does not test onClick, so pass a real function.
GameObject* SceneWidgets::pictureButton(GameObject& parent, const std::string& name,
                                        const std::string& sprite, Vec2 at, Vec2 size,
                                        std::function<void()> onClick) {
    GameObject* o = widget(parent, name, at, size);
    auto* face = o->AddComponent<platform::Image>();
    face->sprite = sprite;
    face->preserveAspect = true;
    auto* b = o->AddComponent<platform::Button>();
    b->targetGraphic = face;
    b->onClick.AddListener(std::move(onClick));
    o->AddComponent<InteractiveButton>();
    return o;
}

GameObject* SceneWidgets::popup(GameObject& canvas, const std::string& name, Vec2 windowSize,
                                bool holdsPlay) {
    // Switched off before its parts are added, and nothing here turns it on again. The background
    // must be created before the window, since their places as child 0 and child 1 are relied on.
    GameObject* popup = widget(canvas, name, {}, {1280, 800});
    popup->SetActive(false);
    layer(*popup, kPopupLayer);
    // Wider than any screen's shape, so the game behind is dimmed to the edges.
    auto* dim = widget(*popup, "Background", {}, {4000, 4000})->AddComponent<platform::Image>();
    dim->color = {0.1f, 0.05f, 0.2f, 0.55f};
    auto* window = widget(*popup, "Window", {}, windowSize)->AddComponent<platform::Image>();
    window->sprite = "Sprites/UI/popup_window";
    // The window lets the pointer through, so a tap on its bare plate falls to the background and
    // not to the game.
    window->raycastTarget = false;
    popup->AddComponent<UIPopupPanel>()->windowImage = window;
    if (holdsPlay) popup->AddComponent<PauseMaker>();
    return popup;
}
