/*
 * Fills the parents' report from the current profile's stars. Opening the panel, stepping to
 * another profile and a successful import all run the same three steps: the picture, the star
 * lists, then the bars. The order matters, because calculateScores averages the lists that
 * recivedScores has just filled. Each bar is then moved by its own coroutine, so the numbers on
 * screen lag behind the computed ones for a moment. The sliders take their colours from this panel
 * through Instance.
 */
#include "parents/UIParentsReportPanel.h"

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "parents/UIParentsReportLetters.h"
#include "parents/UIParentsReportSlider.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "services/Analitics.h"

#include <string>

void UIParentsReportPanel::Awake() {
    Instance = this;
}

void UIParentsReportPanel::OnDestroy() {
    // Another panel may have taken Instance since, in its Awake or OnEnable; only the panel still
    // registered there clears it.
    if (Instance.get() == this) Instance.reset();
}

void UIParentsReportPanel::OnEnable() {
    // Must come before the sliders are set below: their colour update reads the colours through
    // Instance.
    Instance = this;
    mOpen = true;
    if (auto* game = GameplayController::Instance.get(); game && !background.empty())
        game->LoadBackground(background);
    if (auto* analitics = Analitics::Instance.get()) analitics->treckScreen("Parents Report");
    // Read before any stepping can change the current profile, since OnDisable hands this id back.
    initProfileId = UsersController::current();
    // Set to 0 before calculateScores starts the coroutines, so the bars grow from empty at each
    // opening.
    for (auto* slider : {sliderLetter.get(), sliderSyllable.get(), sliderWord.get()})
        if (slider) slider->Value(0);
    ShowLettersPage(false);
    if (auto* text = TextTransfer.get()) text->text.clear();
    ExportVoices = false;
    showExportVoices();
    updateProfile();
    recivedScores();
    calculateScores();
}

void UIParentsReportPanel::OnDisable() {
    // Without a matching OnEnable there is nothing to put back: initProfileId could still be -1.
    if (!mOpen) return;
    mOpen = false;
    if (auto* users = UsersController::Instance.get()) users->CurrentProfileId(initProfileId);
    if (auto* game = GameplayController::Instance.get()) game->DestroyBackground();
}

void UIParentsReportPanel::OnPreviousClick() {
    int id = UsersController::current() - 1;
    // The ids form a ring: one step back from 0 gives -1, which becomes the last id, and
    // OnNextClick goes from the last id to 0.
    if (id < 0) id = UsersController::kProfileCount - 1;
    if (auto* users = UsersController::Instance.get()) users->CurrentProfileId(id);
    OnChangeProfile();
}

void UIParentsReportPanel::OnNextClick() {
    int id = UsersController::current() + 1;
    if (id >= UsersController::kProfileCount) id = 0;
    if (auto* users = UsersController::Instance.get()) users->CurrentProfileId(id);
    OnChangeProfile();
}

// Old animations have to end first: two coroutines with different targets on one bar would push it
// up and down against each other.
void UIParentsReportPanel::OnChangeProfile() {
    // The bars move on from where they are to the new child's values.
    StopAllCoroutines();
    updateProfile();
    recivedScores();
    calculateScores();
    if (auto* page = letters.get()) page->Refresh();
}

void UIParentsReportPanel::ShowLettersPage(bool show) {
    if (auto* page = PageBars.get()) page->SetActive(!show);
    if (auto* page = PageLetters.get()) page->SetActive(show);
    if (auto* button = BarsButton.get()) button->interactable = show;
    if (auto* button = LettersButton.get()) button->interactable = !show;
}

void UIParentsReportPanel::OnCloseClick() {
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->SplashPanel.get());
}

void UIParentsReportPanel::updateProfile() {
    auto* icon = ProfileIcon.get();
    auto* users = UsersController::Instance.get();
    if (!icon || !users) return;
    // An empty sprite name leaves the picture that is already there.
    if (std::string sprite = users->CurrentProfileSprite(); !sprite.empty()) icon->sprite = sprite;
}

void UIParentsReportPanel::recivedScores() {
    // Cleared before the checks below, so that a missing controller gives averages of 0 and not
    // the previous child's stars.
    for (auto* list : {&scoreLetter, &scoreLetterSound, &scoreSyllable, &scoreWord, &scoreWordSound})
        list->clear();
    auto* game = GameplayController::Instance.get();
    auto* info = UserInfo::Instance.get();
    if (!game || !info) return;
    for (const auto& level : game->getLevelList()) {
        if (!level) continue;
        // Level ids are shifted by one for the lookup: level 1 asks for index 0. Unplayed levels
        // enter the lists too, and getAvarage leaves them out.
        const int stars = info->GetLevelStars(level->levelId - 1);
        switch (level->monsterInputType) {
        case MonsterInputType::Letter:
            scoreLetter.push_back(stars);
            break;
        case MonsterInputType::SoundLetter:
            scoreLetterSound.push_back(stars);
            break;
        case MonsterInputType::LetterInWord:
            scoreSyllable.push_back(stars);
            break;
        case MonsterInputType::Word:
            scoreWord.push_back(stars);
            break;
        case MonsterInputType::SoundWord:
            scoreWordSound.push_back(stars);
            break;
        }
    }
}

// Levels with 0 stars count in neither the sum nor the divisor: {3, 0, 2} gives 5 / 2 = 2.5. The
// check on count avoids dividing by zero for an empty or unplayed list.
float UIParentsReportPanel::getAvarage(const std::vector<int>& list) {
    float sum = 0, count = 0;
    for (int stars : list)
        if (stars > 0) {
            sum += static_cast<float>(stars);
            count += 1;
        }
    return count > 0 ? sum / count : 0.f;
}

void UIParentsReportPanel::calculateScores() {
    // Single precision on purpose: three stars on sound levels alone come to just under 70, shown as 69.
    const float w = SoundLevelWeight;
    // With a weight of 70, an average of 2 on sound levels and 3 on plain ones gives 1.4 + 0.9 =
    // 2.3 of 3 stars, so 76 after the cast drops the fraction. A kind not played yet counts as 0
    // but keeps its weight: three stars on plain levels alone reach only about 30.
    const float letter =
        (getAvarage(scoreLetterSound) / 100.f * w + getAvarage(scoreLetter) / 100.f * (100.f - w)) * 100.f /
        3.f;
    animate(sliderLetter, static_cast<int>(letter));
    const float syllable = getAvarage(scoreSyllable) * 100.f / 3.f;
    animate(sliderSyllable, static_cast<int>(syllable));
    const float word =
        (getAvarage(scoreWordSound) / 100.f * w + getAvarage(scoreWord) / 100.f * (100.f - w)) * 100.f / 3.f;
    animate(sliderWord, static_cast<int>(word));

    auto* info = UserInfo::Instance.get();
    const int open = info ? info->GetHighestOpenLevel() : 0;
    if (auto* badge = ImageLevel.get()) badge->SetActive(open > 0);
    if (auto* text = TextLevel.get(); text && open > 0) text->text = std::to_string(open);
}

void UIParentsReportPanel::animate(platform::Ref<UIParentsReportSlider>& slider, int value) {
    if (slider) StartCoroutine(updateSlider(slider, value, 0.f));
}

// Moves the bar by one per wait until it holds the target, so going from 0 to 76 takes 76 steps.
// The Ref is taken by value because the coroutine outlives the call that started it, and it is
// tested again after each wait in case the bar has gone meanwhile.
platform::Routine UIParentsReportPanel::updateSlider(platform::Ref<UIParentsReportSlider> s, int stars,
                                                     float /*speed*/) {
    while (s && s->Value() != stars) {
        co_await platform::WaitSeconds(0.01f);
        if (!s) co_return;
        const int now = s->Value();
        s->Value(now < stars ? now + 1 : now - 1);
        // A bar without its widget, or one that cannot reach the value, stops where it is.
        if (s && s->Value() == now) co_return;
    }
}
