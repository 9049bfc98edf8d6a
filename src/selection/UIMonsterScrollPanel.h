#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class ScrollRect;
}

// A scroll list of monster icons that snaps to the nearest one and brings it to the front; its first
// and last cells are spacers so that the end icons can stand in the middle.
class UIMonsterScrollPanel : public platform::Component {
public:
    platform::Ref<platform::GameObject> Content;
    platform::Ref<platform::GameObject> MonsterIcon;
    platform::Ref<platform::GameObject> monster;
    int count = 5;
    int currentIndex = 0;
    platform::Ref<platform::ScrollRect> scroll;
    bool _lerp = true;
    int lastForegroundIndex = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    int nearestIndex() const;
    void OnEndDrag();
    void OnDrag(bool dragging);
    void SetChosenIndex(int index);
    void Select();

private:
    platform::GameObject* cell(int index) const;
};
