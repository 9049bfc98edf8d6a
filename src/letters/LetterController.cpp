/*
 * Runs one letter tile from launch to removal as a state machine on mState. Init() binds the stone
 * and places the tile, Start() hides it, Showup() plays the entrance and ShowupInner() makes it
 * Idle; from then on Update() moves it along its spawn points or toward a magnet letter. The touch
 * handlers select and drag it and report to the current PlayHost. GoToMonster() starts the flight
 * that ends in the monster's Eat(). Stones with two or more spawn points travel, others settle at
 * one place, and many branches turn on that difference.
 */
#include "letters/LetterController.h"

#include "content/GameplaySettings.h"
#include "content/Level.h"
#include "content/Stone.h"
#include "letters/MonsterCalloutController.h"
#include "letters/UIScoreAnimationController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectUtility.h"
#include "services/AudioController.h"
#include "services/CanvasPoint.h"
#include "services/DestroyAfter.h"
#include "shared/PlayHost.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"

using platform::Color;
using platform::GameObject;
using platform::Time;
using platform::Vec2;
using platform::Vec3;
using LS = LetterController::LetterState;

namespace {
// With no current play nothing counts as paused, so Update() still runs.
bool paused() {
    auto* g = PlayHost::current();
    return g && g->isPaused();
}
Level* currentLevel() {
    auto* g = PlayHost::current();
    return g ? g->CurrentLevel() : nullptr;
}
Vec2 launcherPoint() {
    auto* g = PlayHost::current();
    return g ? g->LauncherPoint : Vec2{};
}
// Multiplies channel by channel: with {1, 1, 1, 0} the colour stays and alpha becomes 0, which is
// how Init() makes a tile that Showup can fade in.
Color times(Color c, Color m) {
    return {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
}
} // namespace

bool LetterController::multiPoint() const {
    return mStone && mStone->spawnIds().size() >= 2;
}

namespace {
// A copy's handle points into the copy, or nowhere: never at the original's parts.
template <class T> void ownPart(const platform::CloneMap& map, platform::Ref<T>& part) {
    // A handle that remap() leaves unchanged still points at the original's part and is emptied;
    // otherwise recolouring or hiding the copy would change the original tile.
    T* original = part.get();
    map.remap(part);
    if (part.get() == original) part.reset();
}
} // namespace

void LetterController::onCloned(const platform::CloneMap& map) {
    ownPart(map, text);
    ownPart(map, MainImage);
    ownPart(map, OutlineImage);
    ownPart(map, ParticlesShowup);
    ownPart(map, ParticlesIdle);
    ownPart(map, ParticlesMergeAccept);
    ownPart(map, ParticlesMergeReject);
    ownPart(map, Star);
    for (auto& part : Decorations)
        ownPart(map, part);
    ownPart(map, cg);
    // The links of a running tile are dropped, not remapped: the copy is not flying to a monster
    // or drawn to a magnet, and it must not stop the original's blink through a copied handle.
    EatingMonster.reset();
    mMagnetLetter.reset();
    mBlink = {};
}

// Looked up on first use and again whenever the handle is empty, for instance after onCloned()
// cleared it. Callers must expect null when the object has no group.
platform::CanvasGroup* LetterController::getCanvasGroup() {
    if (!cg) cg = GetComponent<platform::CanvasGroup>();
    return cg.get();
}

// The label comes first because it holds the text last written; a tile without one falls back on
// the gathered letters, then on its own stone.
std::string LetterController::displayedText() const {
    if (auto* label = text.get()) return label->text;
    if (collectLetters) return collectLetters->FixValue();
    return mStone ? mStone->FixValue() : std::string();
}

void LetterController::playSound(const std::string& clip, float volume) {
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(clip, volume, 1, true);
}

// The names are matched exactly, spelling included, so renaming one here means renaming it in the
// animation events too. Other names are ignored.
void LetterController::OnAnimationEvent(const std::string& name) {
    if (name == "DisapearInner")
        DisapearInner();
    else if (name == "UpdateParticlesScale")
        UpdateParticlesScale();
}

// ---- set-up ----

void LetterController::Init(Stone& stone, Vec3 position, int spawnId_) {
    // Only the address is kept, so the stone must outlive the tile or be replaced by another
    // Init().
    mStone = &stone;
    spawnId = spawnId_;
    if (auto* label = text.get()) label->text = stone.FixValue();
    Level* level = currentLevel();
    const Color hidden{1, 1, 1, 0};
    if (auto* img = MainImage.get())
        img->color = times(level ? level->StoneLetterMainColorDefault : Color::white(), hidden);
    if (auto* img = OutlineImage.get())
        img->color = times(level ? level->StoneLetterMainOutlineColorDefault : Color::white(), hidden);
    if (auto* label = text.get()) {
        label->color = FontColorDefault;
        label->outlineColor = FontOutlineColorDefault;
    }
    mCurrentSpawnId = 0;
    mTargetScale = mInitScale = transform().localScale;
    mTargetPos = mInitPosition = position;
    // A settled tile starts at the launcher and later glides to `position`; a travelling one is
    // put on `position` straight away.
    if (stone.spawnIds().size() < 2) {
        Vec2 launcher = launcherPoint();
        transform().setPosition({launcher.x, launcher.y, 0});
    } else {
        transform().setPosition(position);
    }
}

void LetterController::Start() {
    SetParticlesUnVisible();
    SetVisible(false);
    mState = LS::Inited;
    if (auto* label = text.get()) {
        label->color = FontColorDefault;
        label->outlineColor = FontOutlineColorDefault;
    }
    // The scales set up in the scene are kept because scaleStep() overwrites the live ones with a
    // multiple of them.
    if (auto* fx = ParticlesMergeAccept.get()) ParticlesMergeAcceptScale = fx->transform.localScale;
    if (auto* fx = ParticlesMergeReject.get()) ParticlesMergeRejectScale = fx->transform.localScale;
    if (multiPoint())
        mCurrentSpeed =
            mStone->speed > 0 ? mStone->speed : static_cast<float>(GameplaySettings::LetterMovementSpeed);
    else
        mCurrentSpeed = static_cast<float>(GameplaySettings::LetterStationingSpeed);
}

// ---- showing up and moving ----

void LetterController::Showup() {
    // Touches are refused until moveAlongPath() has brought the tile within 5 units of its target
    // and sets this again.
    isActive = false;
    if (mStone && mStone->spawnIds().size() > 1) {
        transform().setPosition(mTargetPos);
    } else {
        Vec2 launcher = launcherPoint();
        transform().setPosition({launcher.x, launcher.y, 0});
    }
    const float s = GameplaySettings::LetterLauncherPointStartScale;
    transform().localScale = {s, s, s};
    mState = LS::Showup;
    float burst = 0;
    if (auto* fx = ParticlesShowup.get()) {
        fx->Play();
        burst = fx->duration;
    }
    if (auto* clips = GetComponent<platform::LegacyAnimation>()) clips->Play("ShowupAnimation");
    // The tile turns Idle halfway through the burst: a burst of 1 s gives 0.5 s, no particle
    // system gives 0. Movement waits for this as well, since Update() moves a tile along its path
    // only in Idle.
    Invoke("ShowupInner", burst / 2, [this] { ShowupInner(); });
    playSound(SoundAppear, 1);
    mShownup = true;
    if (mStone && mStone->delayIn > 0) {
        isMovment = false;
        Invoke("startMovment", mStone->delayIn, [this] { startMovment(); });
    } else {
        startMovment();
    }
}

void LetterController::ShowupInner() {
    mState = LS::Idle;
    // Sets the exact default colours, as the gradual fade of the Showup state may have stopped
    // short of them.
    applyColours(false);
    SetVisible(true);
}

void LetterController::startMovment() {
    isMovment = true;
    // The time to hide counts from the start of the movement, not from Showup(): with delayIn 2
    // and hideAfter 5 the tile begins to blink 7 s after Showup().
    if (mStone && mStone->hideAfter > 0) Invoke("startBlink", mStone->hideAfter, [this] { startBlink(); });
}

// Starts the next round of a looping path: the tile jumps to the point of mCurrentSpawnId, which
// moveAlongPath() has set back to 0. If that point is not found, it goes to its last target
// instead.
void LetterController::onMovementPopOut() {
    auto* g = PlayHost::current();
    if (!mStone || mStone->spawnIds().empty() || !g) return;
    if (GameObject* point = g->getLocationBySpawnId(mStone->spawnIds()[static_cast<size_t>(mCurrentSpawnId)]))
        mInitPosition = mTargetPos = point->transform.position();
    transform().setPosition(mTargetPos);
    isMovment = true;
}

void LetterController::Update() {
    if (paused()) return;
    // Start() has hidden the image and Showup() has not run yet, so there is nothing to animate.
    if (mState == LS::Inited && MainImage && !MainImage->enabled()) return;
    // The chance is one in a thousand per frame, so at 60 frames a second an idle tile gives off a
    // particle about every 17 s.
    if (auto* fx = ParticlesIdle.get(); fx && MainImage && MainImage->enabled() && mState == LS::Idle &&
                                        !fx->isPlaying() && platform::Random::value() * 1000 < 1)
        fx->Emit(1);
    bool reachedMouth = false;
    switch (mState) {
    case LS::Idle:
        if (mMagnetLetter)
            pullToMagnet();
        else if (isMovment)
            moveAlongPath();
        break;
    case LS::Showup:
        fadeInColours(Time::deltaTime() * 10);
        break;
    case LS::GoingToMonster:
        flyToMouth();
        reachedMouth = mState == LS::Eaten;
        break;
    default:
        break;
    }
    // A tremble takes two frames, so one begun in Warning is finished even if the state changed in
    // between.
    if (!reachedMouth || shakeFrame != 0)
        if (mState == LS::Warning || shakeFrame != 0) trembleStep();
    scaleStep();
}

void LetterController::moveAlongPath() {
    Vec3 pos = transform().position();
    auto* g = PlayHost::current();
    float step = mCurrentSpeed * Time::deltaTime();
    pos = Vec3::moveTowards(pos, mTargetPos, g ? g->calcSpeed(step) : step);
    transform().setPosition(pos);
    const float distance = Vec2::distance(pos.xy(), mTargetPos.xy());
    // The first arrival only makes the tile touchable. A travelling tile is still within reach of
    // its target in the next frame and goes on to its second point then.
    if (!isActive && distance < 5) {
        isActive = true;
        return;
    }
    if (!multiPoint() || distance >= 5) return;
    const auto& ids = mStone->spawnIds();
    // With three ids the index runs 0, 1, 2 and then 3, which is past the end: it returns to 0 and
    // the movement stops. Without loop the tile stays at its last point; with loop
    // onMovementPopOut() restarts it, after delayRepet if that is set.
    mCurrentSpawnId += 1;
    if (static_cast<size_t>(mCurrentSpawnId) >= ids.size()) {
        mCurrentSpawnId = 0;
        isMovment = false;
        if (mStone->loop) {
            if (mStone->delayRepet > 0)
                Invoke("onMovementPopOut", mStone->delayRepet, [this] { onMovementPopOut(); });
            else
                onMovementPopOut();
        }
        return;
    }
    // A point that is not found leaves the old target in place; the tile is already within 5 units
    // of it and so moves on to the following id in the next frame.
    if (GameObject* point = g ? g->getLocationBySpawnId(ids[static_cast<size_t>(mCurrentSpawnId)]) : nullptr)
        mInitPosition = mTargetPos = point->transform.position();
}

// The target is read anew each frame because the magnet may itself move; the tile closes in at
// 1000 units a second. Within 20 units a letter level merges the two through play, while any other
// level selects this tile and hides it.
void LetterController::pullToMagnet() {
    LetterController* magnet = mMagnetLetter.get();
    mTargetPos = magnet->transform().position();
    transform().setPosition(Vec3::moveTowards(transform().position(), mTargetPos, Time::deltaTime() * 1000));
    if (Vec2::distance(transform().position().xy(), mTargetPos.xy()) >= 20) return;
    auto* g = PlayHost::current();
    Level* level = g ? g->CurrentLevel() : nullptr;
    if (level && isLetterKind(level->monsterInputType)) {
        g->margeLetters(this, magnet);
    } else {
        mMagnetLetter.reset();
        Select();
        SetVisible(false);
    }
}

// Blends from the present colour, not from a fixed start, so each frame covers a share of what is
// left: at 60 frames a second t is about 1/6, fast at first and slower toward the end.
void LetterController::fadeInColours(float t) {
    Level* level = currentLevel();
    if (!level) return;
    if (auto* img = MainImage.get())
        img->color = Color::lerp(img->color, level->StoneLetterMainColorDefault, t);
    if (auto* img = OutlineImage.get())
        img->color = Color::lerp(img->color, level->StoneLetterMainOutlineColorDefault, t);
    if (auto* label = text.get()) {
        label->color = Color::lerp(label->color, FontColorDefault, t);
        label->outlineColor = Color::lerp(label->outlineColor, FontOutlineColorDefault, t);
    }
}

// The images take their colours from the level and are left alone without one; the label uses the
// tile's own font colours and changes either way.
void LetterController::applyColours(bool selected) {
    Level* level = currentLevel();
    if (level) {
        if (auto* img = MainImage.get())
            img->color = selected ? level->StoneLetterMainColorSelected : level->StoneLetterMainColorDefault;
        if (auto* img = OutlineImage.get())
            img->color = selected ? level->StoneLetterMainOutlineColorSelected
                                  : level->StoneLetterMainOutlineColorDefault;
    }
    if (auto* label = text.get()) {
        label->color = selected ? FontColorSelected : FontColorDefault;
        label->outlineColor = selected ? FontOutlineColorSelected : FontOutlineColorDefault;
    }
}

void LetterController::flyToMouth() {
    Vec2 m = getMonsterMouth();
    Vec3 mouth{m.x, m.y, 0};
    // The speed grows with the time since GoToMonster(): with Speed 1000 the tile does 500 units a
    // second after half a second and 1000 after one.
    float maxStep = Time::deltaTime() * Speed * (Time::time() - mTimeFromLaunch);
    transform().setPosition(Vec3::moveTowards(transform().position(), mouth, maxStep));
    if (Vec3::distance(transform().position(), mouth) < 5) {
        // Eat() runs while the state is still GoingToMonster. If the monster is gone by now, the
        // tile is only marked as Eaten.
        if (auto* monster = EatingMonster.get()) monster->Eat(this);
        mState = LS::Eaten;
    }
}

// The mouth is looked up by name on each call and converted from world to canvas coordinates.
// Without it the monster's own position serves unconverted, and without a monster the origin.
Vec2 LetterController::getMonsterMouth() {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    GameObject* mouth = figure ? figure->FindChild(scene_names::kMouth) : nullptr;
    if (!mouth) {
        auto* monster = EatingMonster.get();
        return monster ? monster->transform().position().xy() : Vec2{};
    }
    return canvas_point::worldToCanvas(mouth->transform.position(), gameObject());
}

void LetterController::trembleStep() {
    if (shakeFrame == 0) {
        shakeStart = transform().position();
        shakeDest = {shakeStart.x + 2 * platform::Random::value() - 1,
                     shakeStart.y + 2 * platform::Random::value() - 1, transform().position().z};
    }
    shakeFrame += 1;
    // The halving is in whole numbers: frame 1 gives 0 and leaves the tile at its start, frame 2
    // gives 1 and puts it at the destination, at most 1 unit off on each axis. The count then
    // returns to 0 and a new destination is drawn next time.
    transform().setPosition(shakeStart + (shakeDest - shakeStart) * static_cast<float>(shakeFrame / 2));
    if (shakeFrame == 2) shakeFrame = 0;
}

// Takes one step toward the target scale, 1.1 times as large during a drag. Active merge effects
// follow the target at once, not the scale reached so far. A call from outside Update() adds a
// further step in the same frame.
void LetterController::scaleStep() {
    Vec3 target = mTargetScale;
    if (isDragable) target = target * 1.1f;
    Vec3& scale = transform().localScale;
    scale = Vec3::moveTowards(scale, target, mCurrentSpeed * 0.25f * Time::deltaTime());
    auto fit = [&](GameObject* fx, Vec3 own) {
        if (fx && fx->activeSelf() && fx->GetComponent<platform::ParticleSystem>())
            fx->transform.localScale = own * target.x;
    };
    fit(ParticlesMergeAccept.get(), ParticlesMergeAcceptScale);
    fit(ParticlesMergeReject.get(), ParticlesMergeRejectScale);
}

// ---- selection ----

void LetterController::Select() {
    auto* g = PlayHost::current();
    if ((mState != LS::Idle && mState != LS::Warning) || !g || g->State() != GameState::SegmentIdle) return;
    // The state and colours change before play is told, so OnPlayerInteraction() finds the tile
    // already selected; UnSelect() keeps the same order.
    mState = LS::Selected;
    applyColours(true);
    mTimeSelected = Time::time();
    g->OnPlayerInteraction(this);
    playSound(SoundSelected, 1);
}

void LetterController::UnSelect() {
    const LS s = mState;
    if (s == LS::Selected) {
        mState = LS::Idle;
        if (auto* clips = GetComponent<platform::LegacyAnimation>()) clips->Stop();
        applyColours(false);
        if (auto* g = PlayHost::current()) g->OnPlayerInteraction(this);
        playSound(SoundUnselected, 0.7f);
    }
    if (mShownup) {
        // The earlier state is put back for the call because roolBackLetter() moves the tile home
        // only when it is not Idle; a tile that was already Idle keeps its place.
        mState = s;
        roolBackLetter();
    }
    mState = LS::Idle;
}

void LetterController::roolBackLetter() {
    collectLetters = nullptr;
    if (auto* label = text.get(); label && mStone) label->text = mStone->FixValue();
    if (mState != LS::Idle) {
        // A travelling tile returns to where the last drag picked it up and carries on from there;
        // a settled one returns to its own spawn point.
        if (mStone && mStone->spawnIds().size() > 1) {
            transform().setPosition(mLastPosition);
        } else {
            transform().setPosition(mInitPosition);
            mTargetPos = mInitPosition;
        }
    }
    isDragable = false;
    SetVisible(true);
    mMagnetLetter.reset();
    Level* level = currentLevel();
    // Only word levels take back the growth that addSubLetter() gave.
    if (level && isWordKind(level->monsterInputType)) {
        numSubLetters = 0;
        mTargetScale = mInitScale;
    }
}

void LetterController::cancelDrag() {
    isDragable = false;
    UnSelect();
}

void LetterController::SetState(LS state) {
    if (!mStone) return;
    // A travelling tile is never put in Warning: Update() moves it only in Idle, so it would stop
    // on its way.
    if (state == LS::Warning && multiPoint()) return;
    mState = state;
}

void LetterController::SetVisible(bool visible) {
    if (auto* label = text.get()) label->setEnabled(visible);
    if (auto* img = MainImage.get()) img->setEnabled(visible);
    if (auto* img = OutlineImage.get()) img->setEnabled(visible);
    for (auto& part : Decorations)
        if (GameObject* o = part.get()) o->SetActive(visible);
}

// ---- touch ----

bool LetterController::canTouch() const {
    auto* g = PlayHost::current();
    return g && g->IsInteractable && isActive && g->State() != GameState::CollectLetters;
}

void LetterController::OnPointerDown(platform::PointerEventData*) {
    if (!canTouch()) return;
    Select();
    if (GameObject* holder = gameObject()->parent()) holder->SetAsLastSibling();
}

void LetterController::OnBeginDrag(platform::PointerEventData* data) {
    if (!canTouch()) return;
    // Must be taken before followPointer() moves the tile, as roolBackLetter() returns a
    // travelling tile to this place.
    mLastPosition = transform().position();
    isDragable = true;
    followPointer(data);
    PlayHost::current()->onBeginDragLetter(this);
}

void LetterController::OnDrag(platform::PointerEventData* data) {
    auto* g = PlayHost::current();
    // IsInteractable is asked when a drag begins, not here, so a drag under way goes on if play
    // stops taking input. cancelDrag() ends it by clearing isDragable.
    if (!isActive || !g || g->State() == GameState::CollectLetters || !isDragable) return;
    followPointer(data);
    g->onDragLetter(this);
}

void LetterController::OnEndDrag(platform::PointerEventData*) {
    if (!isActive) return;
    // After cancelDrag() the flag is already false, so play hears nothing of the release.
    // Otherwise it is cleared before play is told, and onEndDragLetter() sees a tile no longer
    // being dragged.
    if (isDragable) {
        isDragable = false;
        if (auto* g = PlayHost::current()) g->onEndDragLetter(this);
    }
    // blink() gives up once it notices a drag, so it is started again here with its full count.
    if (isBlinking) startBlink();
}

void LetterController::followPointer(platform::PointerEventData* data) {
    // During the tutorial the tile is tied to the hand image, whatever the pointer does; without a
    // hand it stays where it is.
    if (isTutorial) {
        auto* tutorial = TutorialController::Instance.get();
        if (tutorial && tutorial->tutorialHandImage) {
            Vec3 hand = tutorial->tutorialHandImage->transform.position();
            transform().setPosition({hand.x, hand.y, 0});
        }
        return;
    }
    Vec2 screen = data ? data->position : platform::Input::mousePosition();
    platform::Canvas* canvas = platform::Canvas::of(*gameObject());
    Vec2 local;
    auto* g = PlayHost::current();
    const platform::Camera* cam = g ? g->canvasCamera.get() : nullptr;
    if (canvas &&
        platform::RectUtility::ScreenPointToLocalPointInRectangle(canvas->transform(), screen, cam, local))
        transform().setPosition({local.x, local.y, 0});
}

// ---- hiding and leaving ----

void LetterController::startBlink() {
    if (mStone && mStone->hideAfterBlinks > 0) {
        isBlinking = true;
        // Two blink routines at once would both change the same alpha, so the earlier one is
        // stopped first.
        StopCoroutine(mBlink);
        mBlink = StartCoroutine(blink(mStone->hideAfterBlinks));
        return;
    }
    auto* group = getCanvasGroup();
    if (group) group->alpha = 0;
    // The alpha goes back to 1 only once the object is inactive, so the tile does not flash up and
    // is opaque if it is activated again.
    gameObject()->SetActive(false);
    if (group) group->alpha = 1;
}

platform::Routine LetterController::blink(int count) {
    using platform::WaitSeconds;
    auto* group = getCanvasGroup();
    if (!group || isDragable) co_return;
    for (int i = 0; i < count; ++i) {
        // From 1 the alpha drops by 0.03 a step and stops at about 0.19, after 27 steps. The loop
        // then climbs back, and the random pauses keep several tiles from blinking in step. The
        // drag flag is tested after each step, so the routine lets go of a tile soon after it is
        // picked up.
        while (group->alpha > 0.2f) {
            co_await WaitSeconds(0.01f);
            group->alpha -= 0.03f;
            if (isDragable) co_return;
        }
        co_await WaitSeconds(platform::Random::Range(0.f, 0.2f));
        while (group->alpha < 1) {
            co_await WaitSeconds(0.01f);
            group->alpha += 0.03f;
            if (isDragable) co_return;
        }
        co_await WaitSeconds(platform::Random::Range(0.f, 0.2f));
    }
    while (group->alpha > 0) {
        co_await WaitSeconds(0.01f);
        group->alpha -= 0.03f;
        if (isDragable) co_return;
    }
    if (isDragable) co_return;
    gameObject()->SetActive(false);
    group->alpha = 1;
}

void LetterController::Disapear() {
    // A second call would start the clip over, so it is ignored. The object is not destroyed here:
    // that happens in DisapearInner(), when the animation event of that name arrives.
    if (mState == LS::Disapear) return;
    mState = LS::Disapear;
    if (auto* clips = GetComponent<platform::LegacyAnimation>()) clips->Play("DisapearAnimation");
    // From now on UnSelect() no longer rolls the tile back to its place.
    mShownup = false;
}

void LetterController::DisapearWon(float delay) {
    Invoke("Disapear", delay, [this] { Disapear(); });
}

void LetterController::DisapearLost(float delay) {
    if (auto* star = Star.get()) star->setEnabled(false);
    if (delay != 0)
        Invoke("Disapear", delay, [this] { Disapear(); });
    else
        Disapear();
}

void LetterController::DisapearInner() {
    scene()->Destroy(gameObject());
}

void LetterController::Eaten() {
    mState = LS::Eaten;
    scene()->Destroy(gameObject());
}

void LetterController::Spilt() {
    scene()->Destroy(gameObject());
}

void LetterController::GoToMonster(MonsterCalloutController* monster) {
    EatingMonster = monster;
    mState = LS::GoingToMonster;
    // flyToMouth() measures its acceleration from this moment, so the flight starts from almost no
    // speed.
    mTimeFromLaunch = Time::time();
}

// ---- combining ----

void LetterController::magnetToLetter(LetterController* magnetLetter) {
    mMagnetLetter = magnetLetter;
    if (magnetLetter) mTargetPos = magnetLetter->transform().position();
}

// The first added letter uses steps[0]. With three steps, a fourth letter changes only the count.
// The factor applies to the present scale, so a tile still growing is enlarged from the size it
// has reached.
void LetterController::addSubLetter() {
    numSubLetters += 1;
    const auto& steps = GameplaySettings::LetterComboScale;
    // Past the last step a stone keeps its size.
    if (static_cast<size_t>(numSubLetters) > steps.size()) return;
    Vec3 candidate = transform().localScale * steps[static_cast<size_t>(numSubLetters - 1)];
    // A candidate is dropped only when both x and y are above the maximum; the previous target
    // scale then stays.
    if (candidate.x <= GameplaySettings::LetterComboMaxScale ||
        candidate.y <= GameplaySettings::LetterComboMaxScale)
        mTargetScale = candidate;
}

void LetterController::addCollectLetter(Stone& gathered) {
    addSubLetter();
    // Kept by address, so the gathered stone must live until roolBackLetter() clears it or the
    // tile is gone. The tile's own stone is untouched, which lets a roll back restore its letter.
    collectLetters = &gathered;
    if (auto* label = text.get()) label->text = gathered.FixValue();
}

// Changes only the target: the tile glides there through moveAlongPath() once it is Idle and
// allowed to move.
void LetterController::setNewPosition(Vec3 newPosition, int newSpawnId) {
    mTargetPos = mInitPosition = newPosition;
    spawnId = newSpawnId;
}

void LetterController::addScorebubble(int score) {
    addScorebubble(*gameObject(), score);
}

void LetterController::addScorebubble(GameObject& parent, int score) {
    GameObject* bubble = scene()->Instantiate("Gameplay/ScoreAnimation", &parent);
    if (!bubble) return;
    // Under another parent the bubble does not inherit this tile's place, so the tile's position
    // is added to its own.
    if (&parent != gameObject())
        bubble->transform.setPosition(bubble->transform.position() + transform().position());
    bubble->AddComponent<DestroyAfter>()->After = 1.4f;
    if (auto* anim = bubble->GetComponent<UIScoreAnimationController>()) anim->Play(score);
}

void LetterController::SetParticlesUnVisible() {
    if (auto* fx = ParticlesMergeAccept.get()) fx->SetActive(false);
    if (auto* fx = ParticlesMergeReject.get()) fx->SetActive(false);
}

void LetterController::UpdateParticlesScale() {
    scaleStep();
}

void LetterController::addMergeParticlesAccept() {
    // Switching both effects off first keeps accept and reject from showing together.
    SetParticlesUnVisible();
    scaleStep();
    if (auto* fx = ParticlesMergeAccept.get()) fx->SetActive(true);
}

void LetterController::addMergeParticlesReject() {
    SetParticlesUnVisible();
    scaleStep();
    if (auto* fx = ParticlesMergeReject.get()) fx->SetActive(true);
}

// ---- ice tint ----

void LetterController::StartIceEffect() {
    StartCoroutine(iceTint());
}

platform::Routine LetterController::iceTint() {
    co_await platform::NextFrame();
    auto* image = gameObject()->GetComponentInChildren<platform::Image>(true);
    if (!image) co_return;
    platform::Ref<platform::Image> ref(image);
    StartCoroutine(colourChange(image, {0.8f, 0.8f, 1, 1}));
    // The wait starts together with the tint, which itself takes about 1 s, so the full colour
    // holds for about 3 s before the way back to white.
    co_await platform::WaitSeconds(4);
    if (ref) StartCoroutine(colourChange(ref.get(), Color::white()));
}

platform::Routine LetterController::colourChange(platform::Image* image, Color to) {
    // The image may be destroyed while this routine waits, so it is held by a handle that is
    // tested each frame, not by the raw pointer.
    platform::Ref<platform::Image> ref(image);
    const Color from = image->color;
    for (float t = 0; t <= 1; t += Time::deltaTime()) {
        if (!ref) co_return;
        ref->color = Color::lerp(from, to, t);
        co_await platform::NextFrame();
    }
}
