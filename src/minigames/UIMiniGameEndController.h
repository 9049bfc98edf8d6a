#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class Monster;
namespace platform {
class Button;
}

// The victory panel after a won mini-game: the cheering monster glides to the middle while the iris
// closes onto it, sparkles fly, a fanfare plays, then the winning tune; its button leads to the map.
class UIMiniGameEndController : public platform::Component {
public:
    // Only the first zoom is ever acted on; the other steps are kept for the values they stand for.
    enum class status : int32_t {
        FirstZoomIn = 0,
        UpdateSlider = 1,
        WaitGageAnimation = 2,
        ZoomOutForGage = 3,
        GageAnimationIn = 4,
        ReaplaceMonster = 5,
        WaitGageZoomIn = 6,
        GageZoomIn = 7,
    };

    static constexpr float kOpenScale = 3.1f;
    static constexpr float kWideSize = 5;
    static constexpr float kZoomedSize = 3.6f;
    static constexpr float kWinMusicAfter = 1.4f;
    static constexpr float kWinMusicVolume = 0.7f;

    platform::Ref<platform::Button> MapButton;
    platform::Ref<platform::GameObject> particles;
    // Clip paths; the tune is streamed.
    std::string GameWinMusic, GameWonFanfare;
    std::shared_ptr<Monster> monster;
    std::deque<status> statusQueue;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void doStatusQueue(status s);
    void firstZoomIn();
    void onFirstZoomInDone() {}
    void UnPauseMusic();
};
