#pragma once
#include "content/DeveloperOptions.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

class UIConfirmationPopup;
namespace platform {
class Label;
}

// The one place that knows every panel and popup: it decides which panel is shown and which single
// popup is open, and turns the buttons of the splash screen, the pause popup and the level end popup
// into moves between screens. Panels change behind the transition effect: `ShowPanel` starts it and
// the effect calls `Transition` once the screen is covered.
class UIController : public platform::Component, public DeveloperOptions {
public:
    using Panel = platform::Ref<platform::GameObject>;

    static inline platform::Ref<UIController> Instance;

    // Panels and popups, set by the scene; a missing one makes its move do nothing.
    Panel SplashPanel;
    Panel SplashScreenStartButton;
    Panel MapPanel;
    Panel GamePanel;
    Panel SettingsPopup;
    Panel SelectProfilePopup;
    Panel MiniGamePopup;
    Panel MonsterStatusPopup;
    Panel DiscoverNewFriendsPanel;
    Panel PausePopup;
    platform::Ref<UIConfirmationPopup> ConfirmationPopup;
    Panel MonsterSelectionPanel;
    Panel ParentsReportPanel;
    // The grown-ups' settings, reached from the report.
    Panel ParentsSettingsPanel;
    // The family's own voice, reached from the settings.
    Panel VoiceRecordingsPanel;
    // The grown-ups' gate in front of the parents' area.
    Panel ParentsGatePopup;
    // On the game panel: the segments still to play, the current one included.
    platform::Ref<platform::Label> PuzzleCountdown;
    Panel LevelEndPopup;
    Panel ScreenTransitionEffect;

    // The developer options (DEBUG_...) come from DeveloperOptions. With DEBUG_CLEAR_PLAYERPREFS this
    // wipes the whole store when the controller is created.
    static void wipeStore();

    // The click of interactive buttons (a clip path).
    std::string ClickSound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The back key (Escape) where no screen of its own takes it: it closes the popup in front, and the
    // map goes back to the splash (see UIControllerBackKey.cpp).
    void Update() override;

    void ShowPanel(platform::GameObject* nextPanel);
    void ShowPanelWithoutTransitionEffect(platform::GameObject* panel);
    void Transition();
    // Every popup the flow opens comes up in front of the others of its layer, whatever order they were
    // made in: its dim takes every tap, so the popup a child sees is the one that is pressed.
    void ShowPopup(platform::GameObject* popup);
    // Opens `popup` over the open one, which stays open beneath it (an unhappy monster's status over a
    // level's end); without an open popup it is the open one. Closing the popup beneath closes it too,
    // and so does a screen change.
    void ShowPopupOver(platform::GameObject* popup);
    void ClosePopup(platform::GameObject* popup);
    void ShowMapPanel() { ShowPanel(MapPanel.get()); }

    platform::GameObject* LastPanel() const { return mLastPanel.get(); }
    platform::GameObject* CurrentPanel() const { return mCurrentPanel.get(); }
    platform::GameObject* OpenPopup() const { return mOpenPopup.get(); }
    platform::GameObject* PopupOver() const { return mPopupOver.get(); }

    void QuitGameClick();
    void QuitLevelClick();
    void RetryLevelClickConfirm();
    void SoundButtonClick();
    void MusicButtonClick();
    void LevelButtonClick(int levelIndex) { GoToLevel(levelIndex, true); }
    void GoToLevel(int levelIndex, bool monsterSelection);
    void RetryLevelClick();
    void MapClick();
    void NextClick();
    void OnChangeProfile(platform::GameObject* nextScreen);

private:
    bool closesByItself(platform::GameObject* popup) const;
    void openConfirmation(platform::GameObject* nextPanel);
    // True after sending the flow to the discover screen for a monster the level won; the screen is
    // told where its OK goes on to.
    bool detourToDiscover(platform::GameObject* nextPanel, int levelIndex);
    void endTutorial();

    Panel mLastPanel;
    Panel mCurrentPanel;
    Panel mNextPanel;
    Panel mOpenPopup;
    Panel mPopupOver;
};
