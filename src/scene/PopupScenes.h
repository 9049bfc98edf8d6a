#pragma once

namespace platform {
class GameObject;
}
class UIConfirmationPopup;

// The popups of the screen flow, each built switched off on the canvas with its buttons wired to the
// flow. Every popup shows its meaning in pictures: a tick and a cross, a play arrow, a map, a note.
class PopupScenes {
public:
    // The stars the level earned, with next, retry and map. (LevelEndPopupScene.cpp)
    static platform::GameObject* levelEnd(platform::GameObject& canvas);
    // "Are you sure?": yes and no, with the voice asking. (PopupScenes.cpp)
    static UIConfirmationPopup* confirmation(platform::GameObject& canvas);
    // Continue, back to the map, and the music and sound switches. (PopupScenes.cpp)
    static platform::GameObject* pause(platform::GameObject& canvas);
    // The music and sound switches and the profile picture, which opens the profiles. (PopupScenes.cpp)
    static platform::GameObject* settings(platform::GameObject& canvas);
    // How an unhappy monster feels, with the button that goes to cheer it up. (PopupScenes.cpp)
    static platform::GameObject* monsterStatus(platform::GameObject& canvas);
    // The grown-ups' gate: a number in words and a keypad for its digits (ParentsGateScene.cpp).
    static platform::GameObject* parentsGate(platform::GameObject& canvas);
};
