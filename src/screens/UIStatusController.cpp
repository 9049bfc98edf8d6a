/*
 * Fills the popup for one monster: init picks title, icon and voice by emotion and a figure
 * template by monster type, then places the figure under the holder. At most one figure is kept,
 * and both OnEnable and init remove the old one, so init has to run after the popup is enabled for
 * its figure to stay. OnOKClick later uses the monster that init stored.
 */
#include "screens/UIStatusController.h"

#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"

namespace {
void setSprite(platform::Image* image, const std::string& sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}
} // namespace

void UIStatusController::OnEnable() {
    destroySadMonster();
}

void UIStatusController::destroySadMonster() {
    // The ref is dropped along with the object, so sadMonster() gives null until a new figure is
    // made.
    if (auto* old = SadMonster.get()) scene()->Destroy(old);
    SadMonster.reset();
}

const std::string& UIStatusController::sadMonsterTemplate() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    switch (CurrentMonster ? CurrentMonster->MonsterType : MonsterType::NONE) {
    case MonsterType::Magnet:
        return SadMonster_m1e4;
    case MonsterType::Ice:
        return SadMonster_m2e4;
    case MonsterType::Hypnosis:
        return SadMonster_m3e4;
    case MonsterType::Fire:
        return SadMonster_m4e4;
    case MonsterType::Larva:
        return SadMonster_m5e4;
    case MonsterType::Knight:
        return SadMonster_m6e4;
    case MonsterType::NONE:
        break;
    }
    return none;
}

void UIStatusController::init(std::shared_ptr<Monster> monster) {
    CurrentMonster = std::move(monster);
    destroySadMonster();
    if (!CurrentMonster) return;
    // Recorded whatever the emotion is, even one with no title below, and not cleared when the
    // popup opens again. A null monster has already returned.
    mShown.insert(CurrentMonster->MonsterType);
    // The three pointers are set together, so title alone tells whether this mood has something to
    // show. For a happy monster they stay null: the pictures keep what they had and no voice
    // plays.
    const std::string* title = nullptr;
    const std::string* icon = nullptr;
    const std::string* sound = nullptr;
    switch (CurrentMonster->EmotionType()) {
    case MonsterEmotionTypes::Angry:
        title = &Title_Angry, icon = &Icon_Angry, sound = &Sound_Angry;
        break;
    case MonsterEmotionTypes::Bored:
        title = &Title_Bored, icon = &Icon_Bored, sound = &Sound_Bored;
        break;
    case MonsterEmotionTypes::Sad:
        title = &Title_Sad, icon = &Icon_Sad, sound = &Sound_Sad;
        break;
    case MonsterEmotionTypes::Happy:
    case MonsterEmotionTypes::NONE:
        break;
    }
    if (title) {
        setSprite(TitleImg.get(), *title);
        setSprite(IconImg.get(), *icon);
        if (auto* audio = AudioController::Instance.get(); audio && !sound->empty()) audio->PlaySound(*sound);
    }
    const std::string& figure = sadMonsterTemplate();
    // The figure depends on the type and not on the mood, so a happy monster gets one too. Without
    // a holder or a template none is made.
    if (auto* holder = MonsterHolder.get(); holder && !figure.empty())
        SadMonster = scene()->Instantiate(figure, holder);
}

void UIStatusController::OnOKClick() {
    if (auto* analitics = Analitics::Instance.get())
        analitics->treckEvent(AnaliticsCategory::Sel, AnaliticsAction::Open, "Status Popup", 0);
    // The carousel of the mini-game screen opens on this monster.
    if (auto* bar = MonsterBar::Instance.get(); bar && CurrentMonster)
        bar->DefaultMonster = CurrentMonster->MonsterType;
    auto* flow = UIController::Instance.get();
    if (!flow) return;
    flow->ShowPanel(flow->MiniGamePopup.get());
    flow->ClosePopup(flow->MonsterStatusPopup.get());
}
