#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

// The first screen: play goes on to the next screen (the map unless set), profile opens the profile
// selection, parents opens the parents' report behind the grown-ups' gate. A child who never chose a profile
// is sent to choose one first.
class UIPanelSplash : public platform::Component {
public:
    // The splash background's template, loaded behind the panel by level play.
    std::string background;
    // Where play goes; none means the map.
    platform::Ref<platform::GameObject> nextScreen;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPlayClick();
    void OnProfileClick();
    void OnParentsClick();

private:
    platform::GameObject* next() const;
    bool mStarted = false;
};
