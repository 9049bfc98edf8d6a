/*
 * Routes the child from the first screen to a profile choice, the next screen or the parents'
 * report, finding the target through UIController at the moment of the click. Update polls the
 * level loading and shows or hides the start button to match. Play and profile share next(), so a
 * child who must choose a profile first is still headed for the same screen.
 */
#include "screens/UIPanelSplash.h"

#include "levelplay/GameplayController.h"
#include "platform/LaunchClock.h"
#include "progress/UserInfo.h"
#include "screens/GrownUpsGate.h"
#include "screens/UIController.h"
#include "screens/UIProfileSelectionController.h"
#include "services/Analitics.h"

void UIPanelSplash::Start() {
    mStarted = true;
    if (auto* game = GameplayController::Instance.get(); game && !background.empty())
        game->LoadBackgroundTemplate(background);
    if (auto* analitics = Analitics::Instance.get()) analitics->treckScreen("Splash Screen");
}

void UIPanelSplash::Update() {
    // Play waits until every level is read.
    auto* flow = UIController::Instance.get();
    auto* game = GameplayController::Instance.get();
    if (!flow || !game || !flow->SplashScreenStartButton) return;
    const bool loaded = game->levelsLoaded();
    flow->SplashScreenStartButton->SetActive(loaded);
    if (loaded) platform::LaunchClock::markOnce(platform::LaunchClock::Moment::PlayButton);
}

void UIPanelSplash::OnDisable() {
    // Before Start has run, this panel has asked for no background, so there is none of its own to
    // destroy.
    if (!mStarted) return;
    if (auto* game = GameplayController::Instance.get()) game->DestroyBackground();
}

platform::GameObject* UIPanelSplash::next() const {
    if (auto* screen = nextScreen.get()) return screen;
    auto* flow = UIController::Instance.get();
    return flow ? flow->MapPanel.get() : nullptr;
}

void UIPanelSplash::OnPlayClick() {
    auto* info = UserInfo::Instance.get();
    // Missing user info counts like a last profile id of -1: play turns into the profile choice.
    if (!info || info->GetLastProfileId() == -1) {
        OnProfileClick();
        return;
    }
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(next());
}

void UIPanelSplash::OnProfileClick() {
    auto* flow = UIController::Instance.get();
    if (!flow) return;
    flow->ShowPopup(flow->SelectProfilePopup.get());
    // The selection registers itself in its Awake, so it is looked up after the popup is shown.
    // Its OnDisable clears NextScreen, so the target is set anew at each opening.
    if (auto* selection = UIProfileSelectionController::Instance.get()) {
        selection->skipConfirmationPopup = true;
        selection->allowToSelectCurrentProfile = true;
        selection->NextScreen = next();
    }
}

void UIPanelSplash::OnParentsClick() {
    // The parents' area is for grown-ups: a small question a child who cannot read does not get past.
    const auto showReport = [] {
        if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->ParentsReportPanel.get());
    };
    if (GrownUpsGate* gate = GrownUpsGate::find())
        gate->Ask(showReport);
    else
        showReport();
}
