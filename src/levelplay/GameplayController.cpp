/*
 * Carries a level from loading to its end in steps spread over several frames. LoadLevel resets
 * the player's position and queues the first segment; LoadSegment with an index resets what
 * belongs to one segment, and the overload without one builds the stones and the monster and
 * starts play. EndSegment clears them again and either leaves the next index in SegmentToLoad for
 * Update or goes on to LevelEnd. Nearly every step reads mGameplayPosition and mState, so the
 * order in which those two change matters throughout.
 */
#include "levelplay/GameplayController.h"

#include "content/GameplaySettings.h"
#include "content/TutorialSettings.h"
#include "content/XMLTool.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "levelplay/Feedback.h"
#include "levelplay/IceBoosterGaugeController.h"
#include "levelplay/LetterSpawner.h"
#include "levelplay/StartButton.h"
#include "levelplay/UISegmentsDisplay.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "monsters/MonsterSpritesController.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "services/CanvasPoint.h"
#include "services/Common.h"
#include "services/Timer.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"

#include <string>

using platform::GameObject;
using platform::Log;
using platform::Random;
using platform::Scene;

// ---- properties ----

void GameplayController::CurrentLevelIndex(int index) {
    // The upper bound is applied before the lower one, so with no levels at all (last is -1) the
    // index still ends at 0 and the search below does not run.
    const int last = NumOfLevels - 1;
    if (index > last) index = last;
    if (index < 0) index = 0;
    // A refused level is stepped over, forward first, so playing on from the level before it goes on.
    for (int d = 0; d <= last; ++d) {
        // With 12 levels and level 5 refused, the order tried is 5, 6, 4, 7, 3 and so on. If
        // nothing can be played, the clamped index is kept and stored as it is.
        if (index + d <= last && getLevel(index + d)) {
            index += d;
            break;
        }
        if (d > 0 && index - d >= 0 && getLevel(index - d)) {
            index -= d;
            break;
        }
    }
    mGameplayPosition.LevelIndex = index;
    if (auto* info = UserInfo::Instance.get()) info->SetLastPlayingLevel(index);
}

Level* GameplayController::getLevel(int levelId) {
    // NumOfLevels slots are made when the controller wakes; a slot put in place past them still counts.
    const size_t shipped = NumOfLevels > 0 ? static_cast<size_t>(NumOfLevels) : 0;
    // The count is the larger of the two sizes, so the resize below fills up a short list to
    // NumOfLevels but never cuts off slots already there.
    const size_t count = _levels.size() > shipped ? _levels.size() : shipped;
    if (levelId < 0 || static_cast<size_t>(levelId) >= count) return nullptr;
    if (_levels.size() < count) _levels.resize(count);
    auto& slot = _levels[static_cast<size_t>(levelId)];
    // A slot that stays empty after a refused document is tried again at the next call. The list
    // keeps ownership; callers get a plain pointer that lasts as long as the slot holds that
    // level.
    if (!slot) slot = XMLTool::LoadLevelXML(levelId, *this);
    return slot.get();
}

bool GameplayController::wantsLevelServer() const {
    return UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS && UIController::DEBUG_USU_ONLINE_XMLS;
}

Level* GameplayController::CurrentLevel() {
    return getLevel(mGameplayPosition.LevelIndex);
}

Segment* GameplayController::CurrentSegment() {
    Level* level = CurrentLevel();
    int i = mGameplayPosition.SegmentIndex;
    // SegmentIndex is -1 from LoadLevel until the first segment loads, so there is no current
    // segment in that time and callers must expect null.
    if (!level || i < 0 || static_cast<size_t>(i) >= level->Segments.size()) return nullptr;
    return &level->Segments[static_cast<size_t>(i)];
}

std::shared_ptr<Monster> GameplayController::CurrentMonster() {
    // The monster is looked up once and then kept. A change of figure in the scene is noticed only
    // when UpdateCurrentMonster or setCurrentMonster is called.
    if (!_currentMonster) UpdateCurrentMonster();
    return _currentMonster;
}

void GameplayController::UpdateCurrentMonster() {
    Scene* s = scene();
    GameObject* figure = s ? s->Find(scene_names::kMonster) : nullptr;
    // Without a figure, or with one that carries no monster, the monster known so far is kept
    // rather than cleared.
    if (!figure) return;
    if (auto* sprites = figure->GetComponent<MonsterSpritesController>(); sprites && sprites->monster)
        _currentMonster = sprites->monster;
}

std::vector<LetterController*> GameplayController::AllLetters() const {
    Scene* s = scene();
    if (!s) return {};
    // The tutorial's ghost stones are copies with their behaviour off: they are not in play.
    auto letters = s->FindObjectsOfType<LetterController>();
    std::erase_if(letters, [](const LetterController* l) { return !l->enabled(); });
    return letters;
}

TutorialController* GameplayController::Tutorial() {
    if (!_tutorialController) _tutorialController = GetComponent<TutorialController>();
    return _tutorialController.get();
}

PlayHost* PlayHost::current() {
    // This is null until a controller has woken and set Instance, so users of the host have to
    // check it.
    return GameplayController::Instance.get();
}

// ---- lifecycle ----

void GameplayController::Awake() {
    Instance = this;
    // A negative NumOfLevels would turn into a huge size in the cast, hence the floor of 0.
    // Assigning also drops any level put into the list before waking.
    _levels.assign(static_cast<size_t>(std::max(NumOfLevels, 0)), nullptr);
}

void GameplayController::Start() {
    if (auto* cheat = CheatButton.get()) cheat->SetActive(UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS);
    if (LoadLevelsOnStart) {
        StartCoroutine(XMLTool::LoadLevelsXML(*this));
        StartCoroutine(XMLTool::LoadLettersXML());
    }
}

void GameplayController::OnDisable() {
    destroyBonusPuzzle();
}

void GameplayController::Update() {
    // While the game is paused the request simply waits. It is cleared before loading, so a new
    // request made during LoadSegment is not overwritten.
    if (!isPaused() && SegmentToLoad >= 0) {
        int index = SegmentToLoad;
        SegmentToLoad = -1;
        LoadSegment(index);
    }
    updateShownScore();
    handlePointerRelease();
}

// A ray from the main camera through the pointer: does it hit the monster?
bool GameplayController::pointerOverMonster() const {
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return false;
    platform::Vec3 world =
        cam->ScreenToWorldPoint({platform::Input::mousePosition().x, platform::Input::mousePosition().y, 0});
    // Only the point's x and y count, and one collider tagged as the monster is enough, whatever
    // else overlaps it there.
    for (auto* hit : platform::Physics2D::OverlapPointAll(world.xy()))
        if (hit->gameObject()->tag == scene_names::kMonsterTag) return true;
    return false;
}

void GameplayController::handlePointerRelease() {
    if (isPaused() || !IsInteractable || !platform::Input::GetMouseButtonUp(0)) return;
    Scene* s = scene();
    auto* monster = s ? s->FindObjectOfType<MonsterCalloutController>() : nullptr;
    // A release on the monster feeds it the selected letters. The early return matters: falling
    // through could reach the code below that drops the selection.
    if (monster && mState == GameState::SegmentIdle) {
        if (pointerOverMonster() || monster->IsMouseOver) {
            CollectLettersToMonster(monster);
            // Left set, this flag would make the next release count as one on the monster wherever
            // the pointer is.
            monster->IsMouseOver = false;
            return;
        }
    }
    // In these three states the selected letters are on their way to the monster or being eaten,
    // so a release must not unselect them.
    if (mState != GameState::CollectLetters && mState != GameState::LetterComingToMonster &&
        mState != GameState::EatingLetter) {
        UnSelectAllLetters();
        UnOverAllMonsters();
    }
}

// ---- state machine ----

void GameplayController::SetState(GameState state) {
    // The previous state is noted before the refusals below, so after a refused change both states
    // are equal. Callers cannot assume that the new state was taken.
    mPreviousState = mState;
    if (IsPausePopup()) return;
    // A plain pause holds back only the two states in which the player acts; loading, win, lose
    // and end states still go through. The pause popup above refuses every change.
    if ((state == GameState::SegmentIdle || state == GameState::CollectLetters) && IsPause) return;
    mState = state;
}

void GameplayController::LoadLevel(int levelIndex) {
    // Clearing comes before the lookup, so a level that cannot be played still leaves an empty
    // playground and no delayed calls of the old level.
    ClearGameplay();
    Level* level = getLevel(levelIndex);
    if (!level) {
        Log::error("Level " + std::to_string(levelIndex) + " cannot be played");
        return;
    }
    if (level->shuffleSegment) level->ShuffleSegments();
    SetState(GameState::LoadLevel);
    mGameplayPosition.LevelScore = 0;
    mGameplayPosition.LevelIndex = levelIndex;
    // The index must not stay at 0 here: LoadSegment ignores a request for the segment it already
    // has, and the first segment of a replayed level would then never load.
    mGameplayPosition.SegmentIndex = -1;
    mGameplayPosition.SucsessSegments = {};
    mGameplayPosition.AllowMaxStars = true;
    if (auto* label = LevelScoreText.get()) label->text = std::to_string(0);
    SetSegmentToShowTreasureChest();
    // The background is replaced only when a change is due, and before UpdateLauncherPoint, which
    // searches the current background for the launcher.
    if (_reaplaceBackground_SelectMonster) {
        LoadBackground("");
        _reaplaceBackground_SelectMonster = false;
    }
    UpdateLauncherPoint();
    UpdateCurrentMonster();
    MouseTrailMaterial = level->ActiveTintColor;
    if (auto* common = Common::Instance.get()) common->AddNonPauseAction([this] { LoadFirstSegment(); });
    mGameplayPosition.SelectedBooster.reset();
    if (auto* display = SegmentsDisplay.get()) display->Init(static_cast<int>(level->Segments.size()));
    // Stone type 2 takes the second family and any other value the first. One template is drawn
    // for each level load; an empty family gives an empty path.
    const auto& family = level->StoneType == 2 ? LetterPrefab_2 : LetterPrefab_1;
    ltrPrefab =
        family.empty() ? std::string() : family[static_cast<size_t>(Random::Range(0, int(family.size())))];
    // Levels are counted from 0 inside the game and from 1 in the reports, so index 0 is sent as
    // "Level 1".
    if (auto* analitics = Analitics::Instance.get())
        analitics->treckScreen("Level " + std::to_string(levelIndex + 1) +
                               " - Profile: " + std::to_string(UsersController::current()));
}

void GameplayController::LoadFirstSegment() {
    LoadSegment(0);
}

void GameplayController::LoadSegment(int segmentIndex) {
    // Asking twice for the same segment does nothing, so a segment cannot be restarted this way
    // unless the index is reset first.
    if (segmentIndex == mGameplayPosition.SegmentIndex) return;
    mGameplayPosition.SegmentIndex = segmentIndex;
    mCountdownCounter = 0;
    resetBoosters();
    if (auto* slider = timerSlider.get()) slider->setValue(100);
    isSegmentComplete = false;
    isTimeup = false;
    updateSegmentTime();
    if (auto* tutorial = Tutorial()) tutorial->EndTutorial();
    // Takes away a praise picture left over from the segment before, so it does not hang over the
    // new one.
    if (auto* flow = UIController::Instance.get(); flow && flow->GamePanel)
        if (auto* left = flow->GamePanel->GetComponentInChildren<Feedback>(true))
            scene()->Destroy(left->gameObject());
    AddBonusPuzzle();
}

void GameplayController::LoadSegment() {
    destroyBonusPuzzle();
    const int level = mGameplayPosition.LevelIndex;
    // Only the first segment of a tutorial level starts the tutorial. The half second delay means
    // the stones and the monster made further down in this call are there first, and ClearGameplay
    // cancels the call if the level is left meanwhile.
    if ((level == TutorialSettings::TutorialLetterLevel || level == TutorialSettings::TutorialWordLevel ||
         level == TutorialSettings::TutorialLetterInWordLevel ||
         level == TutorialSettings::TutorialSwipeLevel) &&
        mGameplayPosition.SegmentIndex <= 0)
        Invoke("StartTutorial", 0.5f, [this] { StartTutorial(); });
    SetState(GameState::LoadSegment);
    CreateLetters();
    CreateMonsters();
    // The number includes the segment being started: with 5 segments it reads 5 at index 0 and 1
    // at index 4.
    if (auto* flow = UIController::Instance.get(); flow && CurrentLevel())
        if (auto* left = flow->PuzzleCountdown.get())
            left->text = std::to_string(static_cast<int>(CurrentLevel()->Segments.size()) -
                                        mGameplayPosition.SegmentIndex);
    // The countdown is registered under the identity from countdownAction; EndSegment and
    // ClearGameplay pass the same identity to remove it, so all three have to agree.
    if (auto* timer = Timer::Instance.get())
        timer->Create(Timer::TimerCommand(timer->now(), 0.01f, countdownAction(), GameState::SegmentIdle));
    StartSegment();
}

void GameplayController::StartTutorial() {
    if (auto* tutorial = Tutorial()) tutorial->StartTutorial();
}

void GameplayController::StartSegment() {
    // The pause has to be lifted first, since SetState refuses SegmentIdle and CollectLetters
    // while IsPause is set.
    IsPause = false;
    if (auto* button = startButton.get()) button->StartLevel();
    sendSegmentEvent(AnaliticsAction::SegmentStart);
}

void GameplayController::sendSegmentEvent(AnaliticsAction action) {
    // The event describes whatever segment is current at the moment of the call, so it has to be
    // sent before the position moves on.
    Level* level = CurrentLevel();
    Segment* segment = CurrentSegment();
    auto* analitics = Analitics::Instance.get();
    if (!level || !segment || !analitics) return;
    analitics->treckEvent(AnaliticsCategory::GamePlay,
                          std::string(Analitics::name(action)) + "_Level_" +
                              std::to_string(mGameplayPosition.LevelIndex + 1),
                          "Puzzle " + segment->valueForAnalitics(level->monsterInputType), 0);
}

void GameplayController::EndSegment() {
    // Drops the delayed call set by OnEatAnimationEnd, so a segment ended directly in the meantime
    // is not ended a second time.
    CancelInvoke("EndSegment");
    // The outcome is known only from the state, so it must be read before SetState replaces it.
    // Anything other than the win animation counts as lost.
    const bool won = mState == GameState::SegmentWinAnimation;
    sendSegmentEvent(won ? AnaliticsAction::SegmentSuccess : AnaliticsAction::SegmentFail);
    SetState(GameState::EndSegment);
    if (auto* display = SegmentsDisplay.get()) display->Fill(mGameplayPosition.SegmentIndex, won);
    DestroyLetters();
    DestroyMonsters();
    if (auto* timer = Timer::Instance.get()) timer->Remove(countdownAction());
    if (auto* button = startButton.get()) button->StopLevel();
    // The next segment is not loaded from here; Update picks up the index in a frame that is not
    // paused.
    if (HasNextSegment())
        SegmentToLoad = mGameplayPosition.SegmentIndex + 1;
    else
        LevelEnd();
}

bool GameplayController::HasNextSegment() {
    Level* level = CurrentLevel();
    return level && mGameplayPosition.SegmentIndex + 1 < static_cast<int>(level->Segments.size());
}

void GameplayController::LevelEnd() {
    // The stars are taken once, so the stored record, the monster and the choice of ending all
    // work with the same number.
    const int stars = mGameplayPosition.LevelStars();
    if (auto* info = UserInfo::Instance.get())
        info->SetLevelStarsIfNewRecord(mGameplayPosition.LevelIndex, stars);
    if (auto monster = CurrentMonster())
        monster->setLevelComplite(stars);
    else
        Log::error("Level end without a current monster");
    if (auto* host = MiniGameController::Instance.get()) host->LevelComplite();
    // Without a star there is no win animation and the last letter group stays as it was; the
    // popup opens at once instead of after a second.
    if (stars <= 0) {
        showLevelEndPopup();
        return;
    }
    if (Level* level = CurrentLevel())
        if (auto* info = UserInfo::Instance.get()) info->SetLastLetterGroup(level->lettersGroup);
    SetState(GameState::LevelWinAnimation);
    Invoke("EndLevelWinAnimation", 1, [this] { showLevelEndPopup(); });
    // The level end closes the game panel, and clearing the playground cancels this component's
    // delayed calls; the pointing waits on the tutorial's controller, which stays.
    if (auto* tutorial = Tutorial(); tutorial && mGameplayPosition.LevelIndex == 0)
        tutorial->Invoke("PointAtNextButton", 2, [this] { PointAtNextButton(); });
}

void GameplayController::showLevelEndPopup() {
    if (auto* flow = UIController::Instance.get()) flow->ShowPopup(flow->LevelEndPopup.get());
}

void GameplayController::ClearGameplay() {
    destroyBonusPuzzle();
    if (auto* tutorial = Tutorial()) tutorial->EndTutorial();
    if (auto* monster = CurrentActive.get())
        monster->SetMonsterState(MonsterCalloutController::MonsterState::Idle);
    // Points still waiting for a burst are dropped here, not added, so they cannot leak into the
    // next level's score.
    _currentLevelScoreToFlush = 0;
    // Cancels all delayed calls of this component. An EndSegment still waiting would otherwise
    // close a segment of the level loaded next.
    CancelInvoke();
    DestroyLetters();
    DestroyMonsters();
    if (auto* gauge = FreezeGauge.get()) gauge->stopFrezz();
    if (auto* timer = Timer::Instance.get()) timer->Remove(countdownAction());
}

// ---- scene pieces ----

void GameplayController::LoadBackground(const std::string& name) {
    std::string chosen = name;
    // An empty name asks for a random background from the list; with an empty list the present
    // background stays.
    if (chosen.empty()) {
        if (backgrounds.empty()) {
            Log::error("No backgrounds to choose from");
            return;
        }
        chosen = backgrounds[static_cast<size_t>(Random::Range(0, static_cast<int>(backgrounds.size())))];
    }
    LoadBackgroundTemplate("Gameplay/Background/" + chosen);
}

void GameplayController::LoadBackgroundTemplate(const std::string& templatePath) {
    // The old background goes first, so when the template cannot be made there is no background at
    // all and LevelBackground is empty.
    DestroyBackground();
    GameObject* made = scene()->Instantiate(templatePath);
    if (!made) return;
    made->name = "LevelBackground";
    LevelBackground = made;
}

void GameplayController::DestroyBackground() {
    if (auto* bg = LevelBackground.get()) scene()->Destroy(bg);
    LevelBackground.reset();
}

void GameplayController::UpdateLauncherPoint() {
    GameObject* bg = LevelBackground.get();
    GameObject* launcher = bg ? bg->FindChild(scene_names::kLauncher) : nullptr;
    // On this path LauncherPoint keeps the value from the background before.
    if (!launcher) {
        Log::error("Background has no Launcher");
        return;
    }
    LauncherPoint = canvas_point::worldToCanvas(launcher->transform.position(), LettersPanel.get());
}

void GameplayController::CreateMonsters() {
    // The template from the scene is the fallback; a current monster that names its own template
    // takes precedence.
    std::string path = MonsterPrefab;
    if (auto monster = CurrentMonster(); monster && !monster->MonsterPrefab.empty())
        path = monster->MonsterPrefab;
    GameObject* made = scene()->Instantiate(path, MonsterPanel.get());
    if (!made) return;
    made->SetActive(true);
    auto* callout = made->GetComponent<MonsterCalloutController>();
    if (callout) callout->Init();
    SetMonsterHole(true);
    // This becomes null when the template has no callout controller, which is why the users of
    // CurrentActive check it first.
    CurrentActive = callout;
}

void GameplayController::DestroyMonsters() {
    if (auto* panel = MonsterPanel.get())
        for (auto& child : panel->children())
            scene()->Destroy(child.get());
    // The hole goes off even if there is no panel, so it cannot be pressed while no monster is up.
    SetMonsterHole(false);
}

void GameplayController::DestroyLetters() {
    if (auto* panel = LettersPanel.get())
        for (auto& child : panel->children())
            scene()->Destroy(child.get());
}

void GameplayController::SetMonsterHole(bool enabled) {
    auto* hole = MonsterHoleButton.get();
    if (!hole) return;
    hole->setEnabled(enabled);
    if (auto* image = hole->GetComponent<platform::Image>()) image->setEnabled(enabled);
}

// ---- monster animation hooks ----

void GameplayController::OnEatAnimationEnd() {
    // The end of a meal matters here only once the segment is decided. EndSegment judges the
    // outcome by mState, so that state has to last through the 0.6 second delay.
    if (mState != GameState::SegmentWinAnimation && mState != GameState::SegmentLoseAnimation) return;
    if (auto* monster = CurrentActive.get()) monster->OnEatDone();
    Invoke("EndSegment", 0.6f, [this] { EndSegment(); });
}

void GameplayController::OnMealStartAnimationEnd() {
    if (auto* monster = CurrentActive.get()) monster->StartPlay();
}

void GameplayController::SpitsMeal() {
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(SoundSpitsMeal, 1, 1, true);
}

platform::Vec2 GameplayController::getMonsterHandPosition() {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    GameObject* hand = figure ? figure->FindChild(scene_names::kHand) : nullptr;
    // Without a figure or a hand the place of the hole button is used, and a default vector if
    // there is no button either.
    if (!hand) {
        auto* hole = MonsterHoleButton.get();
        return hole ? hole->transform().position().xy() : platform::Vec2{};
    }
    return canvas_point::worldToCanvas(hand->transform.position(), LettersPanel.get());
}

void GameplayController::PointAtNextButton() {
    GameObject* next = scene()->Find("Button - Next");
    // Only the level end's own button: other screens have a "Button - Next" of their own.
    auto* flow = UIController::Instance.get();
    GameObject* popup = flow ? flow->LevelEndPopup.get() : nullptr;
    // With no popup known, whichever button was found is accepted; otherwise it must sit inside
    // the popup.
    if (!next || (popup && !next->isChildOf(popup))) return;
    // Inside the button's own parent, so the hand is where the button is wherever its window sits.
    if (auto* tutorial = Tutorial())
        tutorial->PointAt(next->transform.localPosition.xy(), false, next->parent());
}

void GameplayController::onStatusCheatClick() {
    // The monster status popup arrives with the screen flow.
    if (auto monster = CurrentMonster()) Log::info("Status cheat for " + monster->name);
}

// ---- what the stones ask of level play ----

void GameplayController::OnPlayerInteraction(LetterController* sender) {
    auto* monster = CurrentActive.get();
    if (!sender || !monster) return;
    // The letter must have changed its own state before it calls this, as the monster's pose
    // follows from that state alone.
    monster->SetMonsterState(sender->State() == LetterController::LetterState::Selected
                                 ? MonsterCalloutController::MonsterState::Eating
                                 : MonsterCalloutController::MonsterState::Idle);
}

void GameplayController::margeLetters(LetterController* fromLetter, LetterController* toLetter) {
    if (!fromLetter || !toLetter) return;
    // The count is raised first because the check below reads it. The letter merged into lives on,
    // while the other is destroyed at the end and must not be used by the caller afterwards.
    toLetter->addSubLetter();
    if (toLetter->numSubLetters > 0) {
        // The returned amount, not the bare combo score, goes into the bubble, so the child sees
        // what was really added. A "BonusLetter" stone earns the points without a bubble.
        int added = IncreaseLevelScore(GameplaySettings::LetterComboScore, true);
        toLetter->addMergeParticlesAccept();
        if (!toLetter->stone() || toLetter->stone()->value != "BonusLetter") toLetter->addScorebubble(added);
    }
    scene()->Destroy(fromLetter->gameObject());
}

void GameplayController::CollectLettersToMonster(MonsterCalloutController* monster) {
    // A null monster stands for the one now in play.
    if (!monster) monster = CurrentActive.get();
    // With nothing selected this returns before the state changes; otherwise play would enter
    // CollectLetters with no letter to bring it out again.
    if (!monster || !SomeLettersSelected()) return;
    SetState(GameState::CollectLetters);
    // Set before collecting starts, because the animation hooks such as OnEatAnimationEnd act on
    // CurrentActive.
    CurrentActive = monster;
    monster->CollectSelectedLetters();
}

void GameplayController::UnSelectAllLetters() {
    for (auto* letter : AllLetters())
        letter->UnSelect();
}

void GameplayController::UnOverAllMonsters() {
    if (auto* monster = scene()->FindObjectOfType<MonsterCalloutController>()) monster->IsMouseOver = false;
}

bool GameplayController::SomeLettersSelected() const {
    for (auto* letter : AllLetters())
        if (letter->State() == LetterController::LetterState::Selected) return true;
    // No letters in play counts as none selected, so feeding the monster is then ignored.
    return false;
}

void GameplayController::cancelDrag() {
    for (auto* letter : AllLetters())
        letter->cancelDrag();
}

// ---- spawning ----

void GameplayController::CreateLetters() {
    LetterSpawner::CreateLetters(*this);
}

GameObject* GameplayController::getLocationBySpawnId(const std::vector<GameObject*>& locations, int spawnId) {
    return LetterSpawner::find(locations, spawnId);
}

GameObject* GameplayController::getLocationBySpawnId(int spawnId) {
    std::vector<GameObject*> all;
    // The search takes plain pointers, so the references are unpacked first and empty ones are
    // left out.
    for (auto& ref : LettersLocations)
        if (ref) all.push_back(ref.get());
    return LetterSpawner::find(all, spawnId);
}
