#include "letters/BoosterController.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AudioController.h"

void BoosterController::Init(Stone& stone, std::shared_ptr<Booster> model, platform::Vec3 position,
                             int spawnId_) {
    mOwnStone = Stone::CreateBooster(stone);
    LetterController::Init(mOwnStone, position, spawnId_);
    Model(std::move(model));
    // The tile shows no letter; the label is put away, as a cancelled drag writes the stone's value back.
    if (auto* label = text.get()) {
        label->text.clear();
        label->gameObject()->SetActive(false);
    }
    if (!mModel) return;
    if (auto* img = OutlineImage.get()) img->sprite = mModel->SelectedIcon;
    if (auto* img = MainImage.get()) img->sprite = mModel->Icon;
}

void BoosterController::PlaySound() {
    if (!mModel || mModel->Sound.empty()) return;
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(mModel->Sound, 1, 1);
}
