#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"

#include <string>

// One number tile of count to ten. It appears at a random one of the game's places, follows the finger
// while dragged, glides back to where it appeared when let go beside the mouth, and flies into the
// mouth, faster and faster, when let go on it. The tutorial copies the first tile, with this switched off.
class CountTo10Letter : public platform::Component,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler,
                        public platform::IDropHandler {
public:
    PLATFORM_CLONEABLE(CountTo10Letter)

    // Canvas units per second a let-go tile glides back with.
    static constexpr float kReturnSpeed = 1000;
    // Closer to the mouth point than this, the tile is in the mouth.
    static constexpr float kInMouth = 5;
    // How much a waiting stone swells and how often.
    static constexpr float kBreath = 0.05f, kBreathsPerSecond = 0.8f;

    // The tile's number as decimal text ("1" .. "10"): what is compared with the number asked for, and
    // the name of its voice clip. The tile shows it in the digits the grown-ups chose (Eastern Arabic
    // unless they chose Western ones).
    std::string value;
    platform::Vec3 InitPosition{};
    platform::Vec3 NewPos{};
    // Clip paths; an empty one is skipped.
    std::string SoundAppear, SoundSelected, SoundUnselected;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    void OnDrop(platform::PointerEventData&) override {}

    // The number as the tile shows it.
    std::string shownValue() const;

    // Let go on the mouth: the flight starts now.
    void launch();
    // Not eaten (not the number asked for): back to where it appeared.
    void sendBack();
    bool dragged() const { return isDragable; }
    bool flying() const { return isGoToMouth; }
    int location() const { return currentLocation; }

private:
    void followPointer(const platform::PointerEventData& data);
    void showValue();
    static void play(const std::string& clip);

    bool isDragable = false;
    bool mStarted = false;
    int currentLocation = 0;
    bool isGoToMouth = false;
    float mTimeFromLaunch = 0;
    float Speed = 20000;
};
