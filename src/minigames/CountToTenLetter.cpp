/*
 * Moves a number tile between three modes: waiting, dragged and flying to the mouth. Update picks
 * the mode from isDragable, set by the drag handlers, and isGoToMouth, set by the game through
 * launch. A waiting tile heads for NewPos, so sending it home only takes setting NewPos to
 * InitPosition. A flight ends when the game's ApproveDigit answers with sendBack.
 */
#include "minigames/CountToTenLetter.h"

#include "content/ArabicDigits.h"
#include "minigames/CountToTenGame.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectUtility.h"
#include "progress/UserInfo.h"
#include "services/AudioController.h"

#include <cmath>

using platform::Vec3;

void CountTo10Letter::play(const std::string& clip) {
    if (auto* audio = AudioController::Instance.get(); audio && !clip.empty()) audio->PlaySound(clip, 1, 1);
}

std::string CountTo10Letter::shownValue() const {
    auto* info = UserInfo::Instance.get();
    // The || binds tighter than the ?:, so missing user info gives Eastern digits just as the
    // setting does.
    return !info || info->IsEasternArabicDigits() ? ArabicDigits::eastern(value) : value;
}

void CountTo10Letter::showValue() {
    for (auto& child : gameObject()->children())
        if (auto* text = child->GetComponent<platform::Label>()) {
            text->text = shownValue();
            text->gameObject()->SetActive(true);
        }
}

void CountTo10Letter::OnEnable() {
    // A tile switched off in mid-flight would otherwise fly on as soon as it is shown again.
    isGoToMouth = false;
    isDragable = false;
    auto* game = CountTo10Game::Instance.get();
    // A copy (the tutorial's ghost) stays where it was copied, without a sound.
    if (!game || !game->owns(*this)) return;
    // The digits may have been changed since the tile was last shown.
    if (mStarted) showValue();
    play(SoundAppear);
    const auto& places = game->LettersLocations;
    if (places.empty()) return;
    // Each draw stands alone, so two tiles in a row may get the same place.
    currentLocation = platform::Random::Range(0, int(places.size()));
    if (platform::GameObject* place = places[size_t(currentLocation)].get())
        transform().setPosition(place->transform.position());
    // With both set to the place, the waiting tile has nowhere to glide to, and a missed drag
    // brings it back here.
    InitPosition = NewPos = transform().position();
}

void CountTo10Letter::Start() {
    // The first OnEnable finds this false and leaves the text to Start; later ones refresh it
    // themselves.
    mStarted = true;
    showValue();
    InitPosition = transform().position();
}

void CountTo10Letter::Update() {
    const float dt = platform::Time::deltaTime();
    // Takes off the swelling that the last waiting frame may have left.
    if (isGoToMouth || isDragable) transform().localScale = Vec3::one();
    if (isGoToMouth) {
        auto* game = CountTo10Game::Instance.get();
        const platform::Vec2 m = game ? game->mouthPoint() : platform::Vec2{};
        // Uses the tile's own z, so the distance below is measured across the canvas alone and can
        // shrink to zero.
        const Vec3 mouth{m.x, m.y, transform().position().z};
        // The speed grows with the time since launch: after 0.1 s it is 20000 * 0.1 = 2000 units a
        // second, about 33 units in a frame of 1/60 s. moveTowards stops at its target, so a long
        // step does not overshoot the mouth.
        const float maxStep = dt * Speed * (platform::Time::time() - mTimeFromLaunch);
        transform().setPosition(Vec3::moveTowards(transform().position(), mouth, maxStep));
        if (game && Vec3::distance(transform().position(), mouth) < kInMouth) game->ApproveDigit(this);
        return;
    }
    // followPointer places a dragged tile, and the breathing below would undo the plain scale set
    // above.
    if (isDragable) return;
    transform().setPosition(Vec3::moveTowards(transform().position(), NewPos, dt * kReturnSpeed));
    // A waiting stone breathes a little, so the eye finds what to take.
    const float breath = 1 + kBreath * std::sin(platform::Time::time() * kBreathsPerSecond * 2 * 3.14159265f);
    // At 0.8 breaths a second one breath takes 1.25 s, and the scale runs between 0.95 and 1.05.
    transform().localScale = {breath, breath, 1};
}

// Turns the pointer's screen position into canvas units. Without a canvas, or when the conversion
// fails, the tile stays where it was.
void CountTo10Letter::followPointer(const platform::PointerEventData& data) {
    platform::Canvas* canvas = platform::Canvas::of(*gameObject());
    platform::Vec2 local;
    if (canvas && platform::RectUtility::ScreenPointToLocalPointInRectangle(
                      canvas->transform(), data.position, CountTo10Game::canvasCamera(), local)) {
        transform().setPosition({local.x, local.y, transform().position().z});
        NewPos = transform().position();
    }
}

void CountTo10Letter::OnBeginDrag(platform::PointerEventData& data) {
    // A tile on its way into the mouth is the monster's already.
    if (isGoToMouth) return;
    isDragable = true;
    play(SoundSelected);
    if (auto* game = CountTo10Game::Instance.get()) game->onStartDragLetter();
    followPointer(data);
}

void CountTo10Letter::OnDrag(platform::PointerEventData& data) {
    if (isDragable) followPointer(data);
}

void CountTo10Letter::OnEndDrag(platform::PointerEventData&) {
    // A drag refused during a flight never set the flag, so its end must not send the tile home or
    // start a second launch.
    if (!isDragable) return;
    isDragable = false;
    play(SoundUnselected);
    // Set before the game is told: on a hit launch takes over, otherwise the next Update already
    // glides home.
    NewPos = InitPosition;
    if (auto* game = CountTo10Game::Instance.get()) game->onEndDragLetter(this);
}

void CountTo10Letter::launch() {
    // The flight's speed counts from this moment; an old time would start it at a great speed.
    mTimeFromLaunch = platform::Time::time();
    isGoToMouth = true;
}

void CountTo10Letter::sendBack() {
    isGoToMouth = false;
    NewPos = InitPosition;
}
