#include "autoplay/Monkey.h"

#include "platform/Input.h"
#include "platform/backends/headless/HeadlessBackend.h"

using platform::InputEvent;
using platform::Vec2;

Monkey::Monkey(platform::HeadlessBackend& screen, uint64_t seed) : mScreen(screen), mRng(seed) {}

Vec2 Monkey::anyPoint() {
    const Vec2 size = mScreen.screenSize();
    // One point in ten lies off the screen, up to a fifth of its size beyond an edge.
    if (chance(0.1))
        return {std::uniform_real_distribution<float>(-size.x * 0.2f, size.x * 1.2f)(mRng),
                std::uniform_real_distribution<float>(-size.y * 0.2f, size.y * 1.2f)(mRng)};
    return {std::uniform_real_distribution<float>(0, size.x)(mRng),
            std::uniform_real_distribution<float>(0, size.y)(mRng)};
}

void Monkey::step() {
    for (int finger = 0; finger < 2; ++finger) {
        // The second finger comes down far less often than the first.
        const double downChance = finger == 0 ? 0.08 : 0.01;
        auto send = [&](InputEvent::Type type) {
            mScreen.queue({type, mAt[finger], finger});
            ++mEvents;
        };
        if (!mDown[finger]) {
            if (!chance(downChance)) continue;
            mAt[finger] = anyPoint();
            mDown[finger] = true;
            send(InputEvent::Type::PointerDown);
        } else if (chance(0.08)) {
            mDown[finger] = false;
            send(InputEvent::Type::PointerUp);
        } else if (chance(0.6)) {
            // Mostly a drag of a few pixels, now and then a jump across the screen.
            if (chance(0.05))
                mAt[finger] = anyPoint();
            else
                mAt[finger] = mAt[finger] + Vec2{std::normal_distribution<float>(0, 12)(mRng),
                                                 std::normal_distribution<float>(0, 12)(mRng)};
            send(InputEvent::Type::PointerMove);
        }
    }
    if (chance(0.002)) {
        mScreen.queue({InputEvent::Type::BackKey, {}, 0});
        ++mEvents;
    }
}

void Monkey::liftAll() {
    for (int finger = 0; finger < 2; ++finger)
        if (mDown[finger]) {
            mScreen.queue({InputEvent::Type::PointerUp, mAt[finger], finger});
            mDown[finger] = false;
        }
}
