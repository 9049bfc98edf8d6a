#include "screens/UISubPanelController.h"

#include "platform/GameObject.h"

void UISubPanelController::setSubPanels(bool on) {
    // A copy: switching a sub-panel may run code that changes this list.
    for (auto panel : std::vector(SubPanels))
        if (auto* object = panel.get(); object && !object->isDestroying()) object->SetActive(on);
}
