/*
 * Drives one card through its states frame by frame and draws its turn. A touch takes a face-down
 * card from Close through Opening to Open, where it is handed to the game's onCardOpen; a wrong
 * card shakes, then goes through Closeing back to Close, while a right one stays open and bounces.
 * The turn runs one way only, from 0 to 180 to open and from 180 to 360 to close. Speed, shake
 * settings and the counters of open and ready cards belong to MemoryGame::Instance, so without it
 * a card neither turns nor reacts to touch.
 */
#include "minigames/MemoryGameCard.h"

#include "content/RTL.h"
#include "minigames/MemoryGame.h"
#include "minigames/MemoryGameCouple.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"

#include <cmath>

using platform::GameObject;

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180;

void setShown(platform::Ref<GameObject>& part, bool on) {
    if (GameObject* o = part.get()) o->SetActive(on);
}

} // namespace

MemoryGame* MemoryGameCard::game() const {
    return MemoryGame::Instance.get();
}

// fmod keeps the sign of its input, so a negative remainder is moved up by a full turn: -90 reads
// as 270.
float MemoryGameCard::turn() const {
    const float y = std::fmod(transform().localEulerAngles.y, 360.0f);
    return y < 0 ? y + 360 : y;
}

float MemoryGameCard::tilt() const {
    return transform().localEulerAngles.z;
}

void MemoryGameCard::setTurn(float degrees) {
    transform().localEulerAngles.y = degrees;
    // The flat scene has no depth: the body narrows to its edge and widens again, mirrored past 90.
    if (GameObject* body = Body.get()) body->transform.localScale.x = std::cos(degrees * kDegreesToRadians);
}

// The card plays its own copies of the game's effect templates, switched off until needed. Without
// a game or a holder both effects stay null, which showEffect accepts.
void MemoryGameCard::Start() {
    if (GameObject* back = Back.get()) back->transform.localEulerAngles.y = 0;
    MemoryGame* owner = game();
    GameObject* holder = ParticleHolder.get();
    if (!owner || !holder) return;
    const auto copy = [&](const platform::Ref<GameObject>& original) -> GameObject* {
        if (!original) return nullptr;
        GameObject* made = scene()->Instantiate(*original, holder);
        if (!made) return nullptr;
        made->transform.localPosition = {};
        made->SetActive(false);
        return made;
    };
    FlipParticle = copy(owner->FlipParticle);
    MatchParticle = copy(owner->MatchParticle);
}

void MemoryGameCard::OnEnable() {
    showEffect(FlipParticle.get(), false);
    showEffect(MatchParticle.get(), false);
}

// A bounce that is cut short never reaches the line that clears its flag, so the flag is cleared
// here.
void MemoryGameCard::OnDisable() {
    CancelInvoke();
    mReadyAt.reset();
    mBouncing = false;
}

void MemoryGameCard::init(std::shared_ptr<MemoryGameCouple> couple, int place, float showDelay,
                          const std::string& topSprite) {
    Couple = std::move(couple);
    _place = place;
    // Marks the coming turn face down as part of the deal, which turnStep counts in readyCards
    // instead of numOpen.
    isReady = false;
    mMatched = false;
    mBouncing = false;
    if (MemoryGameCouple* c = Couple.get()) {
        if (GameObject* picture = Picture.get())
            if (auto* image = picture->GetComponent<platform::Image>())
                image->sprite = place == 1 ? c->image1 : c->image2;
        if (platform::Label* letter = Letter.get()) {
            letter->text = place == 1 ? RTL::Fix(c->letter) : std::string();
            letter->gameObject()->SetActive(place == 1);
        }
    }
    mStatus = CardStatus::Open;
    // isInit forces each part into its state even when the flag already holds that value, as it
    // may after an earlier round. The back goes before the shadow, since the shadow picks its side
    // from isBack.
    setTopActive(false, true);
    setBackActive(true, true);
    setShadowActive(true, true);
    transform().localScale = platform::Vec3::one();
    transform().localEulerAngles.z = 0;
    setTurn(180);
    if (!topSprite.empty())
        if (GameObject* top = Top.get())
            if (auto* image = top->GetComponent<platform::Image>()) image->sprite = topSprite;
    // The card may be switched off while it is dealt, so the moment is kept rather than a delayed call.
    mReadyAt = platform::Time::time() + showDelay;
}

void MemoryGameCard::onReady() {
    Close();
}

// Only starts the turn; turnStep then carries it from 180 to 360. A freshly dealt card and one
// that has finished shaking both come through here.
void MemoryGameCard::Close() {
    showEffect(FlipParticle.get(), false);
    mStatus = CardStatus::Closeing;
    setShadowActive(false, false);
}

// A matched card does not turn back, so it gives up its place in numOpen here rather than at the
// end of a closing turn. The second of the two calls for a match lifts the pause.
void MemoryGameCard::OnCorrect() {
    mMatched = true;
    if (MemoryGame* owner = game()) owner->numOpenDown();
    StartCoroutine(bounce());
    showEffect(MatchParticle.get(), true);
}

// Three legs of about 0.2 s each, slow at the start because t is squared: halfway through the
// first, the scale is 1 - 0.1 * 0.25 = 0.975. A finished leg snaps to its target and the next
// begins in the same frame, so even one very long frame ends at a scale of exactly 1.
platform::Routine MemoryGameCard::bounce() {
    mBouncing = true;
    transform().localScale = platform::Vec3::one();
    for (float target : {0.9f, 1.2f, 1.0f}) {
        const platform::Vec3 from = transform().localScale;
        const platform::Vec3 to{target, target, 1};
        for (float t = 0;;) {
            t += 5 * platform::Time::deltaTime();
            if (t > 1) {
                transform().localScale = to;
                break;
            }
            transform().localScale = platform::Vec3::lerp(from, to, t * t);
            co_await platform::NextFrame();
        }
    }
    mBouncing = false;
}

// turnStep asks for the same side in frame after frame of a turn; the flag check lets the object
// be switched just once.
void MemoryGameCard::setTopActive(bool b, bool isInit) {
    if (b == isTop && !isInit) return;
    isTop = b;
    setShown(Top, b);
}

void MemoryGameCard::setBackActive(bool b, bool isInit) {
    if (b == isBack && !isInit) return;
    isBack = b;
    setShown(Back, b);
}

void MemoryGameCard::setShadowActive(bool b, bool isInit) {
    if (b == isShadow && !isInit) return;
    isShadow = b;
    GameObject* shadow = Shadow.get();
    if (!shadow) return;
    shadow->SetActive(b);
    // On the picture side the body is mirrored, so the shadow keeps to one side of the card.
    if (b) {
        float& x = shadow->transform.localPosition.x;
        x = isBack ? -std::fabs(x) : std::fabs(x);
    }
}

void MemoryGameCard::showEffect(GameObject* effect, bool on) {
    if (!effect) return;
    effect->SetActive(on);
    if (auto* particles = on ? effect->GetComponent<platform::ParticleSystem>() : nullptr) particles->Play();
}

// The count goes up at the touch, not at the end of the turn, so two quick touches already block a
// third while both cards are still moving.
void MemoryGameCard::OnPointerDown(platform::PointerEventData&) {
    MemoryGame* owner = game();
    if (!owner || owner->isPause || mStatus != CardStatus::Close) return;
    // A second card is turning up: no third can be touched until the two are judged.
    if (owner->numOpen++ == 1) owner->isPause = true;
    mStatus = CardStatus::Opening;
    setShadowActive(false, false);
    owner->play(owner->CardFlipSFX);
}

void MemoryGameCard::Update() {
    if (mReadyAt && platform::Time::time() >= *mReadyAt) {
        // Cleared first so that it fires once. As this stands before the switch, the card takes
        // its first closing step in the same frame.
        mReadyAt.reset();
        onReady();
    }
    switch (mStatus) {
    case CardStatus::Opening:
    case CardStatus::Closeing:
        turnStep();
        break;
    case CardStatus::Wrong:
        shake();
        break;
    case CardStatus::Open:
    case CardStatus::Close:
        break;
    }
}

void MemoryGameCard::turnStep() {
    MemoryGame* owner = game();
    if (!owner) return;
    const float now = turn();
    // The angle after this step; the checks below look at it, not at the present one.
    const float a = std::fabs(now + owner->rotateSpeed);
    // From 268 on the cover shows, between 88 and 268 the picture, and up to 88 nothing changes.
    // By steps of one degree an opening card swaps at 89 and a closing one at 268, both near the
    // edge, where the body is narrowest.
    if (270 - a <= 2) {
        setTopActive(true, false);
        setBackActive(false, false);
    } else if (90 - a < 2) {
        setTopActive(false, false);
        setBackActive(true, false);
    }
    // The band lets a step miss 180 itself, but a step of more than 8 degrees could jump over it.
    // At one degree a frame the card opens at 176 and is snapped to 180. The status test keeps a
    // closing card, which sets out from 180, from counting as opened.
    if (a >= 176 && a <= 184 && mStatus == CardStatus::Opening) {
        // Set before onCardOpen, which may change the status to Wrong; set afterwards, it would
        // wipe out the shake.
        mStatus = CardStatus::Open;
        owner->onCardOpen(*this);
        setShadowActive(true, false);
        showEffect(FlipParticle.get(), true);
        setTurn(180);
    } else if (mStatus == CardStatus::Closeing && (a > 356 || a < 4)) {
        mStatus = CardStatus::Close;
        setShadowActive(true, false);
        // A card that was ready before has been opened by a touch, so its return lowers numOpen.
        // The first return belongs to the deal, and the last card to make it, the twelfth of
        // twelve, frees the board for touches.
        if (isReady) {
            owner->numOpenDown();
        } else {
            isReady = true;
            if (++owner->readyCards == int(owner->cards.size())) {
                owner->isPause = false;
                owner->numOpen = 0;
            }
        }
        setTurn(0);
    } else {
        setTurn(now + owner->rotateSpeed);
    }
}

// The sine keeps the tilt within shakeDegrees either way, and at 70 radians a second it swings
// about 11 times a second. The tilt goes back to zero before Close because the closing turn writes
// only the y angle.
void MemoryGameCard::shake() {
    MemoryGame* owner = game();
    const float limit = owner ? owner->shakeTime : 1;
    const float amplitude = owner ? owner->shakeDegrees : 1;
    transform().localEulerAngles.z = std::sin(platform::Time::time() * shakeSpeedZ) * amplitude;
    shikeTime += platform::Time::deltaTime();
    if (shikeTime >= limit) {
        transform().localEulerAngles.z = 0;
        Close();
    }
}
