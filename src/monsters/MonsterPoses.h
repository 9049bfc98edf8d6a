#pragma once
#include "platform/anim/AnimatorController.h"

#include <memory>
#include <string_view>

namespace platform {
class GameObject;
}

// The monster figure's state machine. Its integer parameters pick the pose:
//   "EatState"     1 mouth open, 2 chew, 3 chew with a grin, 4 spit out
//   "IdleState"    1 bob, 2 slow blink, 3 wiggle (0: plain idle, breathing and blinking)
//   "EmotionState" 1 happy, 2 cheer, 3 sad, 5 meal start
// and the flags "IsSad" (sad) and "IsMiniGame" (the calmer mini-game idle). Poses switch the layered
// parts (children of the animated object named after their pictures) and squash, bob and tilt the
// animated object. The clips report "MealStart" (end of the meal start), "SpitsMeal" (as the letter
// flies out) and "EndEat" (end of a chew or a spit).
class MonsterPoses {
public:
    static std::shared_ptr<const platform::AnimatorController> controller();

    // Ground line of the figure in its own units: squashing keeps the feet there.
    static constexpr float kGroundY = -1.83f;

    // Shows exactly the named parts.
    static void showParts(platform::GameObject& body, std::initializer_list<std::string_view> parts);
    // Squash and stretch about the ground line, a lift and a tilt in degrees.
    static void shape(platform::GameObject& body, float scaleX, float scaleY, float lift, float tilt);

private:
    static std::shared_ptr<platform::AnimatorController> build();
};
