#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A cloud that slides in from far to the left when its screen first opens, slows down into its place
// and then bobs gently up and down for as long as it is shown.
class CloudAppearingEnter : public platform::Component {
public:
    PLATFORM_CLONEABLE(CloudAppearingEnter)

    platform::Vec3 dest{};
    bool arrived = false;
    float counter = 0;

    // The share of the way home it goes each frame, and how near counts as home.
    static constexpr float kApproach = 0.05f;
    static constexpr float kArrivedWithin = 0.02f;
    // The bob's clock wraps here, and each frame it lifts the cloud by its sine over this.
    static constexpr float kWrap = 180;
    static constexpr float kBobDivisor = 10;

    // Where the cloud is, to a fraction of a pixel; the object itself stands on the nearest whole
    // pixel, so a cloud that bobs by a tenth of a pixel a frame is redrawn only when it shows.
    platform::Vec3 position() const { return mAt; }
    // Home at once, as if it had slid in already.
    void arriveNow();

    void Start() override;
    void Update() override;

private:
    void place();
    platform::Vec3 mAt{};
};
