#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Image;
class Label;
class CanvasGroup;
class Button;
} // namespace platform

// One profile's button in the profile selection popup, with a badge of how far that child has come.
class UIProfileSelectionButton : public platform::Component {
public:
    int ProfileId = 0;
    platform::Ref<platform::Image> ImageIcon;
    platform::Ref<platform::Image> ImageSelected;
    platform::Ref<platform::Image> ImageLevel;
    platform::Ref<platform::Label> TextLevel;

    void Awake() override;
    void MarkSelected();
    void MarkUnSelected();
    void UpdateLevel();
    void OnClick();

    platform::CanvasGroup* CG();
    platform::Button* Btn();

private:
    void mark(bool selected);
    platform::Ref<platform::CanvasGroup> cg;
    platform::Ref<platform::Button> btn;
};
