#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Label;
}

// The score each star of the level end needs; the texts are written by the scene.
class UILevelRequirementsController : public platform::Component {
public:
    platform::Ref<platform::Label> ScoreStar1Text, ScoreStar2Text, ScoreStar3Text;
};
