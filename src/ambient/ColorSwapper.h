#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {
class Image;
}

// Lets a picture glow in a highlight colour and fade back, at a steady pace, when a button or an
// animation asks.
class ColorSwapper : public platform::Component {
public:
    PLATFORM_CLONEABLE(ColorSwapper)

    platform::Color DefaultColor = platform::Color::white();
    platform::Color HighlightColor = platform::Color::white();

    void Highlight() { mGoHighlight = true; }
    void BackToDefault() { mGoHighlight = false; }
    bool highlighting() const { return mGoHighlight; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    platform::Ref<platform::Image> mImageTarget;
    bool mGoHighlight = false;
};
