/*
 * Looks the gate up afresh through the flow's popup, giving null when any link is missing.
 */
#include "screens/GrownUpsGate.h"

#include "platform/GameObject.h"
#include "screens/UIController.h"

GrownUpsGate* GrownUpsGate::find() {
    auto* flow = UIController::Instance.get();
    platform::GameObject* popup = flow ? flow->ParentsGatePopup.get() : nullptr;
    return popup ? popup->GetComponent<GrownUpsGate>() : nullptr;
}
