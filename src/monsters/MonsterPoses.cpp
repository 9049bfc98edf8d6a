/*
 * Turns a clip time into a pose for the monster figure and builds the state machine that chooses
 * which clip plays. Each sampler picks the visible parts through showParts and then sets scale,
 * position and rotation through shape, keeping nothing between calls. build() wraps the samplers
 * in clips, attaches the events that report progress, and adds transitions driven by the integer
 * and bool parameters. controller() runs build() once and shares the result, so a change to a clip
 * or rule reaches every figure that uses it.
 */
#include "monsters/MonsterPoses.h"

#include "platform/GameObject.h"
#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <string>

using platform::AnimationClip;
using platform::AnimatorController;
using platform::GameObject;
using Mode = AnimatorController::Mode;

namespace {
constexpr float kTwoPi = 2 * platform::kPi;

// Starts at 0 and swings between -1 and 1. A looping clip joins without a jump when its length is
// a whole number of periods: Idle lasts 3.0 with a 1.5 breath, giving two full breaths per pass.
// The period must not be zero.
float wave(float t, float period) {
    return std::sin(kTwoPi * t / period);
}

std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop, AnimationClip::Sampler s) {
    return AnimationClip::make(name, length, loop, std::move(s));
}

// Plain idle: slow breathing and a blink near the end of every pass.
void idle(GameObject& b, float t) {
    const float breath = wave(t, 1.5f);
    const bool blink = t > 2.5f && t < 2.65f;
    MonsterPoses::showParts(b, {"body", "arms_rest", blink ? "eyes_closed" : "eyes_open", "mouth_idle"});
    // Width and height move in opposite directions, so the body seems to keep its volume: at full
    // breath it is 0.985 wide and 1.025 tall.
    MonsterPoses::shape(b, 1 - 0.015f * breath, 1 + 0.025f * breath, 0, 0);
}

void idleBob(GameObject& b, float t) {
    // The squared sine stays within 0 to 1 and is flat at both ends, which softens the landing.
    // One bob takes 0.6, so the 1.2 clip holds two.
    const float up = std::pow(std::sin(platform::kPi * t / 0.6f), 2.0f);
    MonsterPoses::showParts(b, {"body", "arms_rest", "eyes_open", "mouth_idle"});
    // Squashed on the ground, stretched in the air.
    MonsterPoses::shape(b, 1.04f - 0.06f * up, 0.95f + 0.08f * up, 0.12f * up, 0);
}

void idleBlink(GameObject& b, float t) {
    // Squint until 0.3, closed until 0.7, then open for the remaining 1.3 of the 2.0 pass.
    const char* eyes = t < 0.3f ? "eyes_squint" : (t < 0.7f ? "eyes_closed" : "eyes_open");
    MonsterPoses::showParts(b, {"body", "arms_rest", eyes, "mouth_idle"});
    MonsterPoses::shape(b, 1, 1 + 0.01f * wave(t, 2), 0, 3 * wave(t, 2));
}

void idleWiggle(GameObject& b, float t) {
    const float w = wave(t, 0.8f);
    // The arms follow the sign of the tilt: up for the first 0.4 of each 0.8 swing, down for the
    // second.
    MonsterPoses::showParts(b, {"body", w > 0 ? "arms_up" : "arms_rest", "eyes_happy", "mouth_happy"});
    MonsterPoses::shape(b, 1, 1, 0, 6 * w);
}

void mouthOpen(GameObject& b, float t) {
    MonsterPoses::showParts(b, {"body", "arms_up", "eyes_open", "mouth_open"});
    MonsterPoses::shape(b, 0.98f, 1.05f + 0.02f * wave(t, 0.8f), 0, 0);
}

// Shared by Chew and ChewHappy. Without the grin it only chews; with it, the last stretch after
// 1.0 becomes a smile and a small hop.
void chew(GameObject& b, float t, bool grin) {
    // Time is cut into slices of 0.15, and even slices are bites: t = 0.1 gives slice 0 (bite), t
    // = 0.2 gives slice 1 (release).
    const bool bite = static_cast<int>(t / 0.15f) % 2 == 0;
    const float squash = bite ? 0.96f : 1.03f;
    const char* mouth = grin && t > 1.0f ? "mouth_happy" : (bite ? "mouth_chew" : "mouth_idle");
    MonsterPoses::showParts(b, {"body", grin ? "arms_up" : "arms_rest", "eyes_happy", mouth});
    // Half a sine over 1.0 to 1.4, peaking at 0.15 when t = 1.2. The min holds the angle at the
    // end of the arc, so a later t cannot push the figure below the ground.
    const float hop =
        grin && t > 1.0f ? 0.15f * std::sin(platform::kPi * std::min(1.0f, (t - 1.0f) / 0.4f)) : 0;
    // Width and height add up to 2: a bite is 1.04 by 0.96, a release 0.97 by 1.03.
    MonsterPoses::shape(b, 2 - squash, squash, hop, 0);
}

void spit(GameObject& b, float t) {
    // Three phases: hold the food, spit while shaking, then look sad. The "SpitsMeal" event at 0.3
    // in build() falls just after the spitting mouth appears at 0.25, so move the two together.
    if (t < 0.25f) {
        MonsterPoses::showParts(b, {"body", "arms_rest", "eyes_squint", "mouth_chew"});
        MonsterPoses::shape(b, 1.05f, 0.94f, 0, 0);
    } else if (t < 0.7f) {
        MonsterPoses::showParts(b, {"body", "arms_up", "eyes_squint", "mouth_spit"});
        MonsterPoses::shape(b, 0.96f, 1.06f, 0, 8 * wave(t, 0.15f));
    } else {
        MonsterPoses::showParts(b, {"body", "arms_rest", "eyes_sad", "mouth_sad"});
        MonsterPoses::shape(b, 1.02f, 0.96f, 0, 0);
    }
}

void mealStart(GameObject& b, float t) {
    // One jump per clip: lift peaks at 0.3 when t = 0.5 and is back on the ground at 1.0, where
    // build() places the "MealStart" event. The clamp keeps times outside the clip on the ground.
    const float jump = std::sin(platform::kPi * std::clamp(t, 0.0f, 1.0f));
    MonsterPoses::showParts(b, {"body", "arms_up", "eyes_happy", "mouth_open"});
    MonsterPoses::shape(b, 1 - 0.05f * jump, 1 + 0.08f * jump, 0.3f * jump, 0);
}

void happy(GameObject& b, float t) {
    const float up = std::fabs(wave(t, 1.0f));
    MonsterPoses::showParts(b, {"body", "arms_up", "eyes_happy", "mouth_happy"});
    MonsterPoses::shape(b, 1, 1 + 0.04f * up, 0.08f * up, 0);
}

void cheer(GameObject& b, float t) {
    // Taking the absolute value turns each half wave into an upward hop, so one 0.8 pass has two
    // hops, peaking at 0.2 and 0.6.
    const float up = std::fabs(wave(t, 0.8f));
    MonsterPoses::showParts(b, {"body", "arms_up", "eyes_happy", "mouth_open"});
    MonsterPoses::shape(b, 1 - 0.04f * up, 1 + 0.07f * up, 0.25f * up, 5 * wave(t, 1.6f));
}

void sad(GameObject& b, float t) {
    MonsterPoses::showParts(b, {"body", "arms_rest", "eyes_sad", "mouth_sad"});
    MonsterPoses::shape(b, 1.03f, 0.93f, -0.03f, 2 * wave(t, 2));
}

void miniGame(GameObject& b, float t) {
    const bool blink = t > 2.2f;
    MonsterPoses::showParts(b, {"body", "arms_rest", blink ? "eyes_closed" : "eyes_happy", "mouth_happy"});
    MonsterPoses::shape(b, 1, 1 + 0.02f * wave(t, 1.2f), 0, 2 * wave(t, 2.4f));
}
} // namespace

// Looks only at direct children. A child not in the list is hidden, and a listed name with no
// matching child is silently ignored, so a misspelt part simply does not appear.
void MonsterPoses::showParts(GameObject& body, std::initializer_list<std::string_view> parts) {
    for (auto& part : body.children()) {
        const bool on = std::find(parts.begin(), parts.end(), part->name) != parts.end();
        // Samplers ask for the same parts again and again; SetActive is called only for a real
        // change.
        if (part->activeSelf() != on) part->SetActive(on);
    }
}

void MonsterPoses::shape(GameObject& body, float scaleX, float scaleY, float lift, float tilt) {
    body.transform.localScale = {scaleX, scaleY, 1};
    // Scaling about the origin moves the ground line to kGroundY * scaleY, and this offset brings
    // it back. With scaleY 0.95 it lands at -1.7385, and the offset of -0.0915 restores -1.83. The
    // position is overwritten outright, so a figure has to be placed in the world through a
    // parent, not through this object.
    body.transform.localPosition = {0, kGroundY * (1 - scaleY) + lift, 0};
    body.transform.localEulerAngles = {0, 0, tilt};
}

std::shared_ptr<const AnimatorController> MonsterPoses::controller() {
    // Built on the first call; the language makes this initialisation happen once even with
    // several threads.
    static const std::shared_ptr<const AnimatorController> shared = build();
    return shared;
}

std::shared_ptr<AnimatorController> MonsterPoses::build() {
    auto c = std::make_shared<AnimatorController>();
    c->addInt("EatState");
    c->addInt("IdleState");
    c->addInt("EmotionState");
    c->addBool("IsSad");
    c->addBool("IsMiniGame");

    c->addState("Idle", clip("Idle", 3.0f, true, idle));
    c->addState("IdleBob", clip("IdleBob", 1.2f, true, idleBob));
    c->addState("IdleBlink", clip("IdleBlink", 2.0f, true, idleBlink));
    c->addState("IdleWiggle", clip("IdleWiggle", 1.6f, true, idleWiggle));
    c->addState("MouthOpen", clip("MouthOpen", 0.8f, true, mouthOpen));
    auto chewClip = clip("Chew", 1.2f, false, [](GameObject& b, float t) { chew(b, t, false); });
    // Placed at the clip's full length, so it must change together with the length above. The same
    // holds for the other end events.
    chewClip->addEvent(1.2f, "EndEat");
    c->addState("Chew", chewClip);
    auto grinClip = clip("ChewHappy", 1.4f, false, [](GameObject& b, float t) { chew(b, t, true); });
    grinClip->addEvent(1.4f, "EndEat");
    c->addState("ChewHappy", grinClip);
    auto spitClip = clip("Spit", 1.2f, false, spit);
    spitClip->addEvent(0.3f, "SpitsMeal").addEvent(1.2f, "EndEat");
    c->addState("Spit", spitClip);
    auto mealClip = clip("MealStart", 1.0f, false, mealStart);
    mealClip->addEvent(1.0f, "MealStart");
    c->addState("MealStart", mealClip);
    c->addState("Happy", clip("Happy", 1.0f, true, happy));
    c->addState("Cheer", clip("Cheer", 0.8f, true, cheer));
    c->addState("Sad", clip("Sad", 2.0f, true, sad));
    c->addState("MiniGame", clip("MiniGame", 2.4f, true, miniGame));

    // From any state, in priority order: eating, meal start, emotions, then the idle family.
    auto to = [&](const char* state) -> AnimatorController::Transition& {
        return c->addAnyStateTransition(state).toSelf(false);
    };
    // The conditions below exclude one another, so at most one rule fits any set of parameters. A
    // new rule should keep that. Values with no rule, such as EmotionState 4, leave the current
    // state playing.
    to("Spit").when("EatState", Mode::Equals, 4);
    to("ChewHappy").when("EatState", Mode::Equals, 3);
    to("Chew").when("EatState", Mode::Equals, 2);
    to("MouthOpen").when("EatState", Mode::Equals, 1);
    to("MealStart").when("EatState", Mode::Equals, 0).when("EmotionState", Mode::Equals, 5);
    to("Happy").when("EatState", Mode::Equals, 0).when("EmotionState", Mode::Equals, 1);
    to("Cheer").when("EatState", Mode::Equals, 0).when("EmotionState", Mode::Equals, 2);
    to("Sad").when("EatState", Mode::Equals, 0).when("EmotionState", Mode::Equals, 3);
    // The flag counts only while EmotionState is 0, so an explicit emotion outranks it.
    to("Sad").when("EatState", Mode::Equals, 0).when("EmotionState", Mode::Equals, 0).when("IsSad", Mode::If);
    auto calm = [&](const char* state) -> AnimatorController::Transition& {
        return to(state)
            .when("EatState", Mode::Equals, 0)
            .when("EmotionState", Mode::Equals, 0)
            .when("IsSad", Mode::IfNot);
    };
    calm("IdleBob").when("IdleState", Mode::Equals, 1);
    calm("IdleBlink").when("IdleState", Mode::Equals, 2);
    calm("IdleWiggle").when("IdleState", Mode::Equals, 3);
    // The mini-game idle needs IdleState 0; a bob, blink or wiggle takes precedence even during a
    // mini-game.
    calm("MiniGame").when("IdleState", Mode::Equals, 0).when("IsMiniGame", Mode::If);
    calm("Idle").when("IdleState", Mode::Equals, 0).when("IsMiniGame", Mode::IfNot);
    return c;
}
