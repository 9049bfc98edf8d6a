#pragma once
#include "platform/Component.h"
#include "platform/PointerEvents.h"

#include <functional>
#include <string>
#include <vector>

// The invisible button over the monster's mouth: it passes its pointer events on to the monster of the
// segment, so the monster can react when a dragged stone enters or leaves its mouth.
class HoleButtonController : public platform::Component,
                             public platform::IPointerEnterHandler,
                             public platform::IPointerDownHandler,
                             public platform::IPointerExitHandler,
                             public platform::IPointerUpHandler,
                             public platform::IPointerClickHandler {
public:
    PLATFORM_CLONEABLE(HoleButtonController)

    // A subscriber, known by who made it: the same target and method remove it again.
    struct PointerEventDataDelegate {
        const void* target = nullptr;
        std::string method;
        std::function<void(platform::PointerEventData&)> fn;
        bool operator==(const PointerEventDataDelegate& o) const {
            return target == o.target && method == o.method;
        }
    };
    using Subscribers = std::vector<PointerEventDataDelegate>;

    Subscribers onPointerEnter, onPointerDown, onPointerExit, onPointerUp, onPointerClick;

    static void add(Subscribers& list, PointerEventDataDelegate d) { list.push_back(std::move(d)); }
    static void remove(Subscribers& list, const PointerEventDataDelegate& d) { std::erase(list, d); }

    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;

private:
    static void call(const Subscribers& list, platform::PointerEventData& data);
};
