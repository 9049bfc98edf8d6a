#pragma once
#include "platform/Math.h"

#include <array>
#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class Slider;
} // namespace platform

// The small pieces every screen is drawn from: plain rectangles, pictures, labels, the buttons a child
// presses, and the frame of a popup.
class SceneWidgets {
public:
    // The smallest side of a button: a small finger on a small screen still finds it.
    static constexpr float kButtonSize = 150;
    static constexpr const char* kClickSound = "Sounds/Effects/Click";
    // The drawing layers over the game panel, whose monster stands over the main canvas: the full
    // screens, the popups over them, and the cover of a screen change over everything.
    static constexpr int kScreenLayer = 10, kPopupLayer = 20, kCoverLayer = 30;

    // Makes `object` (at the canvas's origin, unscaled) a layer of its own, drawn at `order`.
    static void layer(platform::GameObject& object, int order);

    static platform::GameObject* widget(platform::GameObject& parent, const std::string& name,
                                        platform::Vec2 at, platform::Vec2 size);
    // A picture that lets the pointer through.
    static platform::Image* image(platform::GameObject& parent, const std::string& name,
                                  const std::string& sprite, platform::Vec2 at, platform::Vec2 size);
    static platform::Label* label(platform::GameObject& parent, const std::string& name,
                                  const std::string& text, platform::Vec2 at, platform::Vec2 size,
                                  int fontSize);
    // A round picture button with the click sound and the guard against a quick second tap.
    static platform::Button* button(platform::GameObject& parent, const std::string& name,
                                    const std::string& sprite, platform::Vec2 at,
                                    std::function<void()> onClick, float size = kButtonSize);
    // The same without the guard: a key of a keypad, which a grown-up may well tap twice in a second.
    static platform::Button* key(platform::GameObject& parent, const std::string& name,
                                 const std::string& sprite, platform::Vec2 at, std::function<void()> onClick,
                                 float size = kButtonSize);
    // A picture button of any shape that swells under the finger (the carousel screens' arrows and OK);
    // returns its object.
    static platform::GameObject* pictureButton(platform::GameObject& parent, const std::string& name,
                                               const std::string& sprite, platform::Vec2 at,
                                               platform::Vec2 size, std::function<void()> onClick);
    // A growing monster's gauge, as the monster screens show it: a bar that fills through the current
    // level, and at its left one picture per level (1 to 3), of which the monster's own is shown.
    static platform::Slider* growthGauge(platform::GameObject& parent, platform::Vec2 at,
                                         std::array<platform::Image*, 3>& levels);
    // A popup over the whole canvas, switched off: a dimmed background that takes every tap (child 0)
    // and the window (child 1); what goes on the window is added to the popup after them, so it pops in
    // piece by piece. `holdsPlay`: play pauses while it is open.
    static platform::GameObject* popup(platform::GameObject& canvas, const std::string& name,
                                       platform::Vec2 windowSize, bool holdsPlay);
};
