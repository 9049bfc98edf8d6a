#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

class UIParentsReportLetters;
class UIParentsReportSlider;
namespace platform {
class Button;
class GameObject;
class Image;
class Label;
} // namespace platform

// The parents' report: for one profile at a time, how well the child does with letters, letters inside
// words and words (a bar each, from the stars of every level of those kinds) and how far it has come on
// the map. Stepping through the profiles really switches the current one; closing the panel puts back
// the profile that was playing when it opened.
class UIParentsReportPanel : public platform::Component {
public:
    static inline platform::Ref<UIParentsReportPanel> Instance;

    std::string background = "BG_Splash";
    platform::Color ColorLow = platform::Color::rgb255(255, 123, 107);
    platform::Color ColorMid = platform::Color::rgb255(255, 200, 63);
    platform::Color ColorHigh = platform::Color::rgb255(92, 207, 106);
    platform::Ref<UIParentsReportSlider> sliderLetter;
    platform::Ref<UIParentsReportSlider> sliderSyllable;
    platform::Ref<UIParentsReportSlider> sliderWord;
    platform::Ref<platform::Label> TextLevel;
    platform::Ref<platform::GameObject> ImageLevel;
    // How much the levels given by sound alone count in the letter and word bars, in percent.
    float SoundLevelWeight = 70;
    platform::Ref<platform::Image> ProfileIcon;
    platform::Ref<platform::Button> PreviousButton;
    platform::Ref<platform::Button> NextButton;
    // Two pages: the bars, and the letters the child knows; the bars show first.
    platform::Ref<platform::GameObject> PageBars;
    platform::Ref<platform::GameObject> PageLetters;
    platform::Ref<UIParentsReportLetters> letters;
    // The buttons that turn to each page; the one of the page shown is faded.
    platform::Ref<platform::Button> BarsButton;
    platform::Ref<platform::Button> LettersButton;
    // Says where the last export went or which file the last import read, and why one was refused.
    platform::Ref<platform::Label> TextTransfer;

    // Stars per level, one list per kind of level.
    std::vector<int> scoreLetter, scoreLetterSound, scoreSyllable, scoreWord, scoreWordSound;
    int initProfileId = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPreviousClick();
    void OnNextClick();
    void OnChangeProfile();
    // Back to the splash screen.
    void OnCloseClick();
    // Turns to the letters page (true) or back to the bars.
    void ShowLettersPage(bool show);
    // The shown profile into a new file in the documents folder (or home).
    void OnExportClick();
    // The newest export found there into the shown profile; a profile with progress asks first.
    void OnImportClick();
    // Where exports go and are looked for; empty: the user's documents folder, else home.
    std::string TransferFolder;
    // Whether the next export carries the family's own recordings; off each time the report opens, so a
    // family's voice leaves the device only when a grown-up asks.
    bool ExportVoices = false;
    platform::Ref<platform::GameObject> ExportVoicesButton;
    platform::Ref<platform::Label> TextExportVoices;
    void OnExportVoicesClick();

    void updateProfile();
    void recivedScores();
    void calculateScores();
    // The average of the played levels' stars; 0 when none was played.
    static float getAvarage(const std::vector<int>& list);

private:
    void importFile(const std::string& file);
    void say(bool ok, const std::string& message);
    void showExportVoices();
    void animate(platform::Ref<UIParentsReportSlider>& slider, int value);
    platform::Routine updateSlider(platform::Ref<UIParentsReportSlider> s, int stars, float speed);
    bool mOpen = false;
};
