#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string>

// Asks the child "are you sure?": confirming goes on to a panel and/or runs one callback, cancelling
// (or the back key) only closes the popup.
class UIConfirmationPopup : public platform::Component {
public:
    platform::Ref<platform::GameObject> mNextPanelToShow;
    std::function<void()> onConfirm;
    // The voice that asks (a clip path).
    std::string sndRUShure;
    // What a grown-up is asked, written out ("Replace ... with the export of ...?"); a child's question
    // has none and shows the sad face alone. Whoever shows the popup sets it; closing clears it.
    std::string question;
    platform::Ref<platform::Label> questionText;
    platform::Ref<platform::GameObject> picture;

    void OnEnable() override;
    void Update() override;
    void Cancel();
    void Confirm();
};
