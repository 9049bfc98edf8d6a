#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace platform {
class GameObject;
}

// Objects that live elsewhere in the scene but belong to this panel: they are on exactly while it is.
class UISubPanelController : public platform::Component {
public:
    PLATFORM_CLONEABLE(UISubPanelController)

    std::vector<platform::Ref<platform::GameObject>> SubPanels;

    void OnEnable() override { setSubPanels(true); }
    void OnDisable() override { setSubPanels(false); }

    void onCloned(const platform::CloneMap& map) override {
        for (auto& panel : SubPanels)
            map.remap(panel);
    }

private:
    void setSubPanels(bool on);
};
