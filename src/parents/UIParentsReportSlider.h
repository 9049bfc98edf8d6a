#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Image;
class Label;
class Slider;
} // namespace platform

// One bar of the parents' report: a slider from 0 to 100 whose fill and score badge take the report's
// low, middle or high colour, with the value written beside it (nothing while it is 0).
class UIParentsReportSlider : public platform::Component {
public:
    platform::Ref<platform::Label> ScoreText;
    platform::Ref<platform::Image> FillImage;
    platform::Ref<platform::Image> ScoreImage;

    void Awake() override;

    // The widget's value as a whole number; 0 without a widget.
    int Value();
    void Value(int value);

    void updateColor();
    void updateText();

private:
    platform::Slider* widget();
    platform::Ref<platform::Slider> mSlider;
};
