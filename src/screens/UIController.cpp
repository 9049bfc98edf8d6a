#include "screens/UIController.h"

#include <algorithm>
#include <chrono>

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TimeStamp.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIDiscoverNewMonsterController.h"
#include "screens/UIScreenTransitionEffect.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"

using platform::GameObject;

// The developer option wipes every child's progress; a copy of the old file stays beside it, so a wipe
// by mistake loses nothing. Without a copy nothing is wiped.
void UIController::wipeStore() {
    auto& store = platform::KeyValueStore::instance();
    // A store held in memory would wipe its file later, when no copy can be made first.
    if (store.isHeld()) {
        platform::Log::error("The store was not wiped: it cannot be written now");
        return;
    }
    if (store.isPersistent()) {
        std::string when = platform::timeStamp(std::chrono::system_clock::now(), platform::TimeZone::Local);
        std::replace_if(
            when.begin(), when.end(), [](char c) { return c == ' ' || c == ':'; }, '-');
        const std::string copy = store.path() + ".before-wipe-" + when;
        if (!store.CopyTo(copy)) {
            platform::Log::error("The store was not wiped: its copy could not be written");
            return;
        }
        platform::Log::warning("The store was wiped; the old one is kept at '" + copy + "'");
    }
    store.DeleteAll();
}

void UIController::Awake() {
    if (DEBUG_CLEAR_PLAYERPREFS) wipeStore();
    Instance = this;
    // One finger at a time: a second one would drag a second stone. (The game never runs in the
    // background: the platform stops the frame loop when the window is hidden.)
    platform::Input::setMultiTouchEnabled(false);
    if (GameObject* canvas = scene()->Find(scene_names::kCanvas, true))
        for (auto& child : canvas->children())
            child->SetActive(false);
}

void UIController::Start() {
    ShowPanel(SplashPanel.get());
    if (auto* audio = AudioController::Instance.get()) audio->PlayMusic(audio->Music);
}

void UIController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void UIController::ShowPanel(GameObject* nextPanel) {
    mNextPanel = nextPanel;
    GameObject* effect = ScreenTransitionEffect.get();
    // The first screen shows at once; without an effect every change does.
    if (!mCurrentPanel || !effect) {
        Transition();
        return;
    }
    // An effect already running swaps to the newest panel at its midpoint; one already past it covers the
    // screen again first (a child who taps the new screen while it is still uncovering is not ignored).
    if (effect->activeSelf()) {
        // Asked again for the screen it has just uncovered: nothing to cover.
        if (nextPanel == mCurrentPanel.get()) return;
        if (auto* running = effect->GetComponent<UIScreenTransitionEffect>()) running->CoverAgain();
        return;
    }
    effect->SetActive(true);
}

void UIController::ShowPanelWithoutTransitionEffect(GameObject* panel) {
    mNextPanel = panel;
    Transition();
}

void UIController::Transition() {
    if (GameObject* popup = mOpenPopup.get()) ClosePopup(popup);
    if (GameObject* current = mCurrentPanel.get()) current->SetActive(false);
    mLastPanel = mCurrentPanel;
    mCurrentPanel = mNextPanel;
    if (GameObject* next = mCurrentPanel.get()) next->SetActive(true);
}

void UIController::ShowPopup(GameObject* popup) {
    if (!popup) return;
    if (GameObject* over = mPopupOver.get(); over && over != popup) over->SetActive(false);
    mPopupOver.reset();
    if (GameObject* open = mOpenPopup.get(); open && open != popup) open->SetActive(false);
    mOpenPopup = popup;
    popup->SetAsLastSibling();
    popup->SetActive(true);
}

void UIController::ShowPopupOver(GameObject* popup) {
    if (!popup) return;
    if (!mOpenPopup || mOpenPopup == popup) {
        ShowPopup(popup);
        return;
    }
    if (GameObject* over = mPopupOver.get(); over && over != popup) over->SetActive(false);
    mPopupOver = popup;
    popup->SetAsLastSibling();
    popup->SetActive(true);
}

void UIController::ClosePopup(GameObject* popup) {
    if (!popup) return;
    if (mOpenPopup == popup)
        if (GameObject* over = mPopupOver.get()) ClosePopup(over);
    popup->SetActive(false);
    if (mPopupOver == popup) mPopupOver.reset();
    if (mOpenPopup == popup) mOpenPopup.reset();
}

void UIController::openConfirmation(GameObject* nextPanel) {
    UIConfirmationPopup* confirmation = ConfirmationPopup.get();
    if (!confirmation) return;
    confirmation->mNextPanelToShow = nextPanel;
    ShowPopup(confirmation->gameObject());
}

void UIController::QuitGameClick() {
    openConfirmation(MapPanel.get());
}

void UIController::QuitLevelClick() {
    openConfirmation(MapPanel.get());
}

void UIController::RetryLevelClickConfirm() {
    openConfirmation(GamePanel.get());
}

void UIController::SoundButtonClick() {
    if (auto* info = UserInfo::Instance.get()) info->SetSound(!info->IsSoundEnable());
    if (auto* audio = AudioController::Instance.get()) audio->UpdateVolume();
}

void UIController::MusicButtonClick() {
    if (auto* info = UserInfo::Instance.get()) info->SetMusic(!info->IsMusicEnable());
    if (auto* audio = AudioController::Instance.get()) audio->UpdateVolume();
}

void UIController::endTutorial() {
    if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
}

void UIController::GoToLevel(int levelIndex, bool monsterSelection) {
    if (auto* game = GameplayController::Instance.get())
        // The controller clamps what is still out of range and stores it as the last playing level.
        game->CurrentLevelIndex(std::min(levelIndex, game->NumOfLevels - 1));
    auto* info = UserInfo::Instance.get();
    // Without the monster selection screen in the scene, the level starts with the monster of before.
    if (monsterSelection && MonsterSelectionPanel && info && info->CollectionLength() > 0) {
        ShowPanel(MonsterSelectionPanel.get());
        return;
    }
    endTutorial();
    ShowPanel(GamePanel.get());
}

bool UIController::detourToDiscover(GameObject* nextPanel, int levelIndex) {
    auto* game = GameplayController::Instance.get();
    auto* info = UserInfo::Instance.get();
    // Without the discover screen in the scene the flow goes straight on.
    if (!DiscoverNewFriendsPanel || !game || !info || game->CurrentLevelStars() <= 0) return false;
    Level* level = game->CurrentLevel();
    if (!level || !level->CollectableMonster || info->HasCollectedFriend(*level->CollectableMonster))
        return false;
    auto* discover = DiscoverNewFriendsPanel->GetComponent<UIDiscoverNewMonsterController>();
    if (!discover) return false;
    discover->SetNextPanelToShow(nextPanel, levelIndex);
    ShowPanel(DiscoverNewFriendsPanel.get());
    return true;
}

void UIController::RetryLevelClick() {
    auto* game = GameplayController::Instance.get();
    const int current = game ? game->CurrentLevelIndex() : 0;
    if (detourToDiscover(GamePanel.get(), current)) return;
    GoToLevel(current, false);
}

void UIController::MapClick() {
    auto* game = GameplayController::Instance.get();
    const int current = game ? game->CurrentLevelIndex() : 0;
    if (detourToDiscover(MapPanel.get(), current + 1)) return;
    endTutorial();
    ShowPanel(MapPanel.get());
}

void UIController::NextClick() {
    auto* game = GameplayController::Instance.get();
    const int current = game ? game->CurrentLevelIndex() : 0;
    if (detourToDiscover(GamePanel.get(), current + 1)) return;
    GoToLevel(current + 1, false);
}

void UIController::OnChangeProfile(GameObject* nextScreen) {
    if (nextScreen)
        ShowPanel(nextScreen);
    else if (mCurrentPanel && mCurrentPanel == MapPanel)
        ShowPanel(MapPanel.get());
}
