/*
 * Plays the end of a level as a chain of small steps held in a queue. `OnEnable` sets up the win
 * or lose look and queues the first zoom; `Update` then runs one step per frame, and steps, zoom
 * callbacks, flash callbacks and timed waits queue what follows. On a win with a monster still
 * growing, the score is poured into its gage, and a filled gage leads through zoom out, flash, new
 * figure and zoom in. The chain ends with the decision about the status popup, and `OnDisable`
 * breaks it off at whatever point it has reached.
 */
#include "screens/UILevelEndController.h"

#include "content/GameType.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterPosition.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "screens/UIStatusController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "widgets/UICircularParticleSystem.h"
#include "widgets/UIFlashAnimation.h"
#include "widgets/UIZoomIn.h"
#include "widgets/UIZoomOut.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using platform::GameObject;
using platform::Log;

namespace {
AudioController* audio() {
    return AudioController::Instance.get();
}

void play(const std::string& clip) {
    if (auto* a = audio(); a && !clip.empty()) a->PlaySound(clip);
}

void setActive(platform::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

template <class T> void setActive(const platform::Ref<T>& widget, bool on) {
    if (auto* w = widget.get()) w->gameObject()->SetActive(on);
}

// An empty list gives state 0, so a monster without states for this result stays at the value the
// animator uses for no emotion here.
int randomEntry(const std::vector<int>& states) {
    if (states.empty()) return 0;
    return states[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(states.size())))];
}

platform::Camera* mainCamera() {
    return platform::Camera::main();
}
} // namespace

// A filled gage runs the bar to the very end, whatever value the monster now holds. Otherwise the
// cap keeps a partly filled bar from going past `kPartialCap`.
float UILevelEndController::fillTarget(bool gageChanged, float gageValue) {
    return gageChanged ? 100 : std::min(gageValue, kPartialCap);
}

// Turns the bar's movement back into points, as `cost` points make up 100 units of bar. With 50
// shown, a move from 20 to 30 and a cost of 200, the change is 10 * -2, which leaves 30. The cast
// drops fractions, so 49.8 becomes 49 and even a tiny move takes a point off; the result stops at
// 0.
int UILevelEndController::countDown(int shown, float oldValue, float newValue, int cost) {
    const int next = static_cast<int>(static_cast<float>(shown) +
                                      (newValue - oldValue) * (static_cast<float>(cost) / -100.f));
    return std::max(next, 0);
}

// Looked up by name each time, because `replaceMonster` puts another object under that name while
// the popup is open.
GameObject* UILevelEndController::figure() const {
    auto* s = scene();
    return s ? s->Find(scene_names::kMonster) : nullptr;
}

void UILevelEndController::OnEnable() {
    // The popup object is used again for later levels, so what the last run left is cleared here.
    // `showenStatusPopup` is left alone, which is how repeats are recognised across openings.
    isStatusPopupShow = false;
    isGageChanged = false;
    statusQueue.clear();
    mStepsTaken.clear();
    mWaits = 0;
    monster.reset();
    setButtonsInteractable(true);
    hideGageIcons();
    setActive(MonsterGageSliderA, false);

    auto* game = GameplayController::Instance.get();
    const int levelIndex = game ? game->CurrentLevelIndex() : 0;
    const int levelNumber = levelIndex + 1;
    isWin = game && game->CurrentLevelStars() > 0;

    // The figure on the stage tells which monster is meant. Without one `monster` stays empty, and
    // the sequence skips the gage and goes on to the status decision.
    if (GameObject* fig = figure())
        if (auto* sprites = fig->GetComponent<MonsterSpritesController>()) monster = sprites->monster;

    if (auto* p = particles.get()) p->setEnabled(isWin);
    if (gameObject()->childCount() > 0)
        if (auto* screen = gameObject()->child(0)->GetComponent<platform::Image>()) {
            const std::string& sprite = isWin ? WinScreen : LoseScreen;
            if (!sprite.empty()) screen->sprite = sprite;
        }

    // Only queued here; it runs from `Update`, after the rest of this setup is done.
    statusQueue.push_back(status::FirstZoomIn);

    const std::string profile = std::to_string(UsersController::current());
    const std::string puzzles = std::to_string(game ? game->SucsessSegment() : 0) + " puzzles";
    auto* analytics = Analitics::Instance.get();
    if (isWin) {
        play(GameWonFanfare);
        // The music waits until the fanfare has had its time. `CancelInvoke` in `OnDisable` drops
        // it if the popup closes sooner.
        if (!GameWinMusic.empty())
            Invoke("WinMusic", kWinMusicAfter, [this] {
                if (auto* a = audio())
                    a->ChangeMusic(platform::AudioClip::loadStream(GameWinMusic), true, 0.7f);
            });
        if (analytics) {
            analytics->treckScreen("Level " + std::to_string(levelNumber) + " Success - Profile: " + profile);
            analytics->treckEvent(AnaliticsCategory::GamePlay,
                                  std::string(Analitics::name(AnaliticsAction::LevelSuccess)) + "_" +
                                      std::to_string(levelNumber),
                                  puzzles, 0);
        }
    } else {
        play(GameLostFanfare);
        if (analytics) {
            analytics->treckScreen("Level " + std::to_string(levelNumber) + " Fail - Profile: " + profile);
            analytics->treckEvent(AnaliticsCategory::GamePlay,
                                  std::string(Analitics::name(AnaliticsAction::LevelFail)) + "_" +
                                      std::to_string(levelNumber),
                                  puzzles, 0);
        }
    }

    auto* flow = UIController::Instance.get();
    if (flow) flow->ClosePopup(flow->GamePanel.get());
    // Closing the game panel calms the monster down to its idle, so its joy or sadness comes after.
    if (GameObject* fig = figure())
        if (auto* animator = fig->GetComponentInChildren<platform::Animator>(); animator && monster) {
            animator->SetInteger("IdleState", 0);
            animator->SetInteger("EatState", 0);
            animator->SetInteger("EmotionState",
                                 randomEntry(isWin ? monster->HappyStates : monster->SadStates));
        }

    const int levels = game ? game->NumOfLevels : 0;
    // A won level opens the next one on the map.
    if (isWin && levels >= levelNumber)
        if (auto* info = UserInfo::Instance.get())
            info->SetHighestOpenLevel(std::min(levelNumber, levels - 1));

    // After the last level there is no next one, so the button stays hidden even on a win.
    setActive(NextButton, isWin && levels != levelNumber);
    setActive(RetryButton, isWin);
    setActive(RetryFailButton, !isWin);
    setActive(Stars.get(), isWin);
    setActive(LoseStars.get(), !isWin);
    setActive(MapButton, true);

    // This text is more than display: `updateSlider` reads the remaining points back from it each
    // time it counts down.
    if (auto* text = ScoreText.get()) text->text = std::to_string(game ? game->CurrentLevelScore() : 0);

    // Popup and camera go back to their starting sizes, so the first zoom begins from the same
    // state at each opening.
    gameObject()->transform.localScale = {kOpenScale, kOpenScale, kOpenScale};
    if (auto* camera = mainCamera()) camera->orthographicSize = kWideSize;
}

void UILevelEndController::OnDisable() {
    if (auto* camera = mainCamera()) {
        camera->orthographicSize = kWideSize;
        camera->gameObject()->transform.localPosition = {0, 0, -10};
    }
    if (auto* p = particles.get()) p->setEnabled(false);
    // The counting sound loops and would not end by itself.
    stopTick();
    // Without a name this drops whatever is pending: the win music, the status popup and the
    // delayed disabling of the buttons.
    CancelInvoke();
    statusQueue.clear();
    mWaits = 0;
    // A flash or zoom left half-way must not call back into a closed popup.
    if (auto* flash = flashAnimation.get()) scene()->Destroy(flash->gameObject());
    flashAnimation.reset();
    // More than one zoom may be attached, so the search repeats until none is left. It relies on a
    // destroyed component no longer being found.
    while (auto* zoom = gameObject()->GetComponent<UIZoom>())
        scene()->Destroy(zoom);
}

void UILevelEndController::Update() {
    if (statusQueue.empty()) return;
    const status step = statusQueue.front();
    // Taken off before it runs, so a step may queue itself again, as the slider does, and be
    // called in the next frame. `mStepsTaken` therefore gets one entry for each frame of filling.
    statusQueue.pop_front();
    mStepsTaken.push_back(step);
    runStep(step);
}

void UILevelEndController::runStep(status step) {
    switch (step) {
    case status::FirstZoomIn:
        firstZoomIn();
        break;
    case status::UpdateSlider:
        updateSlider();
        break;
    case status::WaitGageAnimation:
        StartCoroutine(waitThen(kGageAnimationWait, status::ZoomOutForGage));
        break;
    case status::ZoomOutForGage: {
        auto* zoom = gameObject()->AddComponent<UIZoomOut>();
        // The callback is in place before `init` starts the zoom, so its end cannot be missed.
        zoom->onDone = [this] { onZoomOutDone(); };
        zoom->init(kWideSize);
        break;
    }
    case status::GageAnimationIn:
        startGageAnimation();
        break;
    case status::ReaplaceMonster:
        replaceMonster();
        break;
    case status::WaitGageZoomIn:
        StartCoroutine(waitThen(kGageZoomInWait, status::GageZoomIn));
        break;
    case status::GageZoomIn:
        gageZoomIn();
        break;
    }
}

// The queue is empty during a wait, so `mWaits` is what tells `sequenceDone` that something is
// still to come.
platform::Routine UILevelEndController::waitThen(float seconds, status next) {
    ++mWaits;
    co_await platform::WaitSeconds(seconds);
    --mWaits;
    statusQueue.push_back(next);
}

void UILevelEndController::firstZoomIn() {
    if (GameObject* fig = figure())
        if (auto* position = fig->GetComponent<MonsterPosition>()) position->setEndPosition(true);
    auto* zoom = gameObject()->AddComponent<UIZoomIn>();
    zoom->onDone = [this] { onFirstZoomInDone(); };
    zoom->init(kZoomedSize);
}

void UILevelEndController::onFirstZoomInDone() {
    showSlider(true);
}

void UILevelEndController::onZoomOutDone() {
    statusQueue.push_back(status::GageAnimationIn);
}

// Returns true only on a win with a monster that is not ready yet, which also tells the caller
// that `monster` is set. The bar is hidden in the other cases.
bool UILevelEndController::showHideSliders() {
    if (monster && !monster->IsReady()) {
        setActive(MonsterGageSliderA, isWin);
        return isWin;
    }
    setActive(MonsterGageSliderA, false);
    return false;
}

// Called with true once the first zoom ends, and with false after the monster has grown, when the
// score has already been added and must not count twice. Without a bar to fill it goes straight to
// the status decision.
void UILevelEndController::showSlider(bool toAddGage) {
    if (!showHideSliders() || !isWin) {
        statusLater();
        return;
    }
    UpdateGageSprite();
    // The bar and icon are set before the score is added, so the filling starts from the old value
    // and shows the gage being filled.
    if (auto* slider = MonsterGageSliderA.get()) slider->setValue(monster->GageValue());
    if (toAddGage) {
        auto* game = GameplayController::Instance.get();
        isGageChanged = monster->AddGageValue(static_cast<float>(game ? game->CurrentLevelScore() : 0));
        // Leaving while the monster grows would cut the moment short.
        setButtonsInteractable(!isGageChanged);
    }
    statusQueue.push_back(status::UpdateSlider);
}

void UILevelEndController::updateSlider() {
    auto* slider = MonsterGageSliderA.get();
    const float target = fillTarget(isGageChanged, monster ? monster->GageValue() : 0);
    // The easing covers a share of the remaining way and never quite arrives, so a gap of 0.1
    // counts as reached.
    if (slider && monster && std::abs(slider->value() - target) > 0.1f) {
        const float oldValue = slider->value();
        // Moves by twice the frame time as a share of the distance: from 20 towards 100 in a frame
        // of 0.05 seconds it goes a tenth of 80, to 28. The limit of 1 keeps a very long frame
        // from overshooting.
        const float newValue =
            oldValue + (target - oldValue) * std::min(1.f, 2 * platform::Time::deltaTime());
        slider->setValue(newValue);
        auto* text = ScoreText.get();
        const int shownNow = text ? std::atoi(text->text.c_str()) : 0;
        const int shown = countDown(shownNow, oldValue, newValue, monster->currentGageCost());
        if (shown > 0) {
            // Started only when no source is held, so the frames of one count share a single
            // looping sound.
            if (!SoundScoreCountSRC && !SoundScoreCount.empty())
                if (auto* a = audio()) {
                    SoundScoreCountSRC = a->PlaySound(SoundScoreCount, 0.15f, 1, false);
                    if (auto* tick = SoundScoreCountSRC.get()) {
                        tick->loop = true;
                        tick->Play();
                    }
                }
        } else {
            stopTick();
        }
        if (text) text->text = std::to_string(shown);
        statusQueue.push_back(status::UpdateSlider);
        return;
    }
    // Rounding can leave points over when the bar arrives, so the text is set to 0 outright.
    if (auto* text = ScoreText.get()) text->text = std::to_string(0);
    if (isGageChanged) {
        if (slider) slider->setValue(100);
        statusQueue.push_back(status::WaitGageAnimation);
        // `NextGageSprite` was chosen by `UpdateGageSprite` for the gage that has just filled.
        // Setting it on all three icons is harmless, as only that gage's icon is switched on.
        for (auto* icon : {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()})
            if (icon && !NextGageSprite.empty()) icon->sprite = NextGageSprite;
        // Cleared so that the slider step after the growth ends in the status decision and does
        // not start the growth again.
        isGageChanged = false;
        play(SoundBarFull);
    } else {
        statusLater();
    }
    stopTick();
}

void UILevelEndController::startGageAnimation() {
    auto* s = scene();
    GameObject* flash = s ? s->Instantiate(FlashTemplate) : nullptr;
    if (!flash) {
        // Without the flash the monster still grows, only without the moment.
        Log::error("Flash is missing - '" + FlashTemplate + "'");
        // Both callbacks are called by hand in the flash's order, which queues the new figure
        // first and the closing zoom after it.
        onGageAnimationInDone();
        onGageAnimationOutDone();
        return;
    }
    flash->SetParent(gameObject(), true);
    flash->transform.localScale = gameObject()->transform.localScale;
    flashAnimation = flash->GetComponent<UIFlashAnimation>();
    if (auto* f = flashAnimation.get()) {
        // The figure is exchanged from the peak of the flash, while the end of the flash leads on
        // to the closing zoom.
        f->onPeak = [this] { onGageAnimationInDone(); };
        f->onEnd = [this] { onGageAnimationOutDone(); };
    }
    play(SoundEvolve);
}

void UILevelEndController::onGageAnimationInDone() {
    if (auto* text = ScoreText.get()) text->text = std::to_string(0);
    statusQueue.push_back(status::ReaplaceMonster);
}

void UILevelEndController::onGageAnimationOutDone() {
    if (auto* flash = flashAnimation.get()) scene()->Destroy(flash->gameObject());
    flashAnimation.reset();
    statusQueue.push_back(status::WaitGageZoomIn);
}

// The new figure is made before the old one is touched, so if it cannot be loaded the old monster
// stays on the stage and the sequence still goes on.
void UILevelEndController::replaceMonster() {
    auto* s = scene();
    GameObject* old = figure();
    const std::string path = monster ? monster->currentPlayGO() : std::string();
    GameObject* grown = s && !path.empty() ? s->Instantiate(path) : nullptr;
    if (!grown) {
        Log::error("Figure is missing - '" + path + "'");
    } else {
        grown->transform.localEulerAngles = {};
        if (GameObject* bar = monsterBar.get(); bar && bar->childCount() > 0) {
            // Under the bar's first child, with neutral local values, the figure takes that
            // child's place and size; letting go with `true` keeps both while freeing it from the
            // popup.
            grown->SetParent(bar->child(0), false);
            grown->transform.localPosition = {};
            grown->transform.localScale = platform::Vec3::one();
            grown->SetParent(nullptr, true);
        } else if (old) {
            grown->transform.localPosition = old->transform.position();
        }
        auto* sprites = grown->GetComponent<MonsterSpritesController>();
        if (!sprites) sprites = grown->AddComponent<MonsterSpritesController>();
        // The new figure must carry the monster, since the next `OnEnable` reads it from there.
        sprites->monster = monster;
        if (auto* position = grown->GetComponent<MonsterPosition>()) position->setEndPosition(false);
        if (old) {
            // The old figure gives up the shared name before the new one takes it, so `figure()`
            // cannot return the one on its way out.
            old->name = "monster (grown out of)";
            s->Destroy(old);
        }
        grown->name = scene_names::kMonster;
    }
    showSlider(false);
    // The icon of the filled gage is still on, so all are hidden before the icon of the present
    // gage is shown again.
    hideGageIcons();
    UpdateGageSprite();
}

void UILevelEndController::gageZoomIn() {
    // Ends the lock that `showSlider` set when the gage filled.
    setButtonsInteractable(true);
    auto* zoom = gameObject()->AddComponent<UIZoomIn>();
    zoom->onDone = [this] { onGageZoomInDone(); };
    zoom->init(kZoomedSize);
}

// Shows the unlit icon of the present gage and remembers its lit picture for the moment it fills.
// Gage 1, for example, uses `Icon_gage_2` with `Icon_gage_off_2` and keeps `Icon_gage_on_2`. A
// gage outside 0 to 2 changes nothing.
void UILevelEndController::UpdateGageSprite() {
    if (!monster) return;
    const int gage = monster->Gage();
    platform::Image* icons[3] = {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()};
    const std::string* off[3] = {&Icon_gage_off_1, &Icon_gage_off_2, &Icon_gage_off_3};
    const std::string* on[3] = {&Icon_gage_on_1, &Icon_gage_on_2, &Icon_gage_on_3};
    if (gage < 0 || gage > 2) return;
    const auto i = static_cast<size_t>(gage);
    if (auto* icon = icons[i]) {
        if (!off[i]->empty()) icon->sprite = *off[i];
        icon->gameObject()->SetActive(true);
    }
    NextGageSprite = *on[i];
}

void UILevelEndController::hideGageIcons() {
    for (auto* icon : {Icon_gage_1.get(), Icon_gage_2.get(), Icon_gage_3.get()})
        if (icon) icon->gameObject()->SetActive(false);
}

void UILevelEndController::setButtonsInteractable(bool on) {
    for (auto* button : {NextButton.get(), RetryButton.get(), MapButton.get()})
        if (button) button->interactable = on;
    // The retry button of a lost level is never locked here, because a monster grows only after a
    // win. It is still switched on, since `DisableAllButtons` may have turned it off.
    if (on)
        if (auto* button = RetryFailButton.get()) button->interactable = true;
}

// May be called with no sound running, and then does nothing more than clear the reference.
void UILevelEndController::stopTick() {
    if (auto* tick = SoundScoreCountSRC.get()) {
        tick->Stop();
        if (auto* s = scene()) s->Destroy(tick->gameObject());
    }
    SoundScoreCountSRC.reset();
}

void UILevelEndController::statusLater() {
    Invoke("ShowStatusPopup", kStatusAfter, [this] { ShowStatusPopup(); });
}

// Decides whether an unhappy monster's status opens over the popup. It takes a ready monster in
// its last gage with a mini game and an emotion other than happy or none. Each way out sets
// `isStatusPopupShow`, which means the decision has been made, not that a popup was opened;
// `sequenceDone` waits for it.
void UILevelEndController::ShowStatusPopup() {
    if (isStatusPopupShow || !monster || !monster->IsReady()) {
        isStatusPopupShow = true;
        return;
    }
    // Gages count from 0, so with 3 in total only gage 2 or above passes.
    if (monster->Gage() < monster->TotalGages() - 1 || monster->MiniGame == GameType::None) {
        isStatusPopupShow = true;
        return;
    }
    const auto emotion = monster->EmotionType();
    if (emotion == MonsterEmotionTypes::Happy || emotion == MonsterEmotionTypes::NONE) {
        isStatusPopupShow = true;
        return;
    }
    // The first time for a monster type opens without a draw; after that the drawn value must not
    // exceed `kRepeatStatusChance`. A set `randomValue` takes the place of the platform's random
    // source.
    if (showenStatusPopup[monster->MonsterType]) {
        const float r = randomValue ? randomValue() : platform::Random::value();
        Log::info("Random.value: " + std::to_string(r));
        if (!(r <= kRepeatStatusChance)) {
            isStatusPopupShow = true;
            return;
        }
    }
    if (auto* flow = UIController::Instance.get())
        if (GameObject* popup = flow->MonsterStatusPopup.get()) {
            // Over the level's end, which stays open beneath it.
            flow->ShowPopupOver(popup);
            if (auto* statusController = popup->GetComponent<UIStatusController>())
                statusController->init(monster);
        }
    showenStatusPopup[monster->MonsterType] = true;
    isStatusPopupShow = true;
}

// An empty queue alone is not the end, because it is also empty while a wait, a zoom, a flash or
// the delayed status decision is under way.
bool UILevelEndController::sequenceDone() const {
    return statusQueue.empty() && mWaits == 0 && !flashAnimation && isStatusPopupShow &&
           !gameObject()->GetComponent<UIZoom>();
}

namespace {
void glideToGame(GameObject* fig) {
    if (fig)
        if (auto* position = fig->GetComponent<MonsterPosition>()) position->setGamePosition(true);
}
} // namespace

void UILevelEndController::NextLevel() {
    // The monster is sent to its place for play before the flow starts to change screens.
    glideToGame(figure());
    if (auto* flow = UIController::Instance.get()) flow->NextClick();
}

void UILevelEndController::RetryLevel() {
    glideToGame(figure());
    if (auto* flow = UIController::Instance.get()) flow->RetryLevelClick();
}

// Unlike the two moves above, this one leaves the monster where it stands.
void UILevelEndController::MapLevel() {
    if (auto* flow = UIController::Instance.get()) flow->MapClick();
}

// Takes effect 0.01 seconds after the call, so the buttons keep their state until then. The next
// `OnEnable` switches all four on again.
void UILevelEndController::DisableAllButtons() {
    Invoke("DisableAllButtons", 0.01f, [this] {
        for (auto* button : {NextButton.get(), RetryButton.get(), RetryFailButton.get(), MapButton.get()})
            if (button) button->interactable = false;
    });
}
