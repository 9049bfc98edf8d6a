/*
 * Holds one monster's growth and mood between the stored progress and the screens. A held -1, or
 * NONE for the mood, means "not read yet": the getter then asks the progress keeper once and keeps
 * the answer. Feeding raises the fill and the gage until the monster is ready, and the results of
 * play set the counts from which the mood is worked out. Calling reset brings back the unread
 * marks, so the next getters fetch again.
 */
#include "monsters/Monster.h"

#include "content/GameType.h"
#include "content/GameplaySettings.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Xml.h"
#include "progress/UserInfo.h"

#include <algorithm>

namespace {
// Without a progress keeper (a tool, a bare test) the monster just holds its values.
UserInfo* progress() {
    return UserInfo::Instance.get();
}
} // namespace

bool Monster::IsReady() {
    // With NumGages at 4, gage 3 is enough even if the flag was never set; the flag alone also
    // makes a less grown monster ready.
    return Gage() >= NumGages - 1 || _isReady;
}

void Monster::setIsReady(bool value) {
    _isReady = value;
    if (auto* p = progress()) p->SetMonsterStatus(*this);
}

int Monster::Gage() {
    if (_gage == -1) _gage = progress() ? progress()->GetMonsterGage(*this) : 0;
    if (_gage < 0) return 0;
    // Only the returned value is bounded: a stored 6 with four costs reads as 4 while _gage stays
    // 6.
    if (_gage > TotalGages()) return TotalGages();
    return _gage;
}

void Monster::setGage(int value) {
    _gage = value;
    if (auto* p = progress()) p->SetMonsterGage(*this);
}

float Monster::GageValue() {
    if (_gageValue == -1) _gageValue = progress() ? progress()->GetMonsterGageValue(*this) : 0;
    return std::clamp(_gageValue, 0.0f, 100.0f);
}

void Monster::setGageValue(float value) {
    _gageValue = value;
    if (auto* p = progress()) p->SetMonsterGageValue(*this);
}

int Monster::LastUse() {
    if (_lastUse == -1) _lastUse = progress() ? progress()->GetMonsterLastUsed(*this) : 0;
    return _lastUse;
}

int Monster::LevelFaled() {
    if (_levelFaled == -1) _levelFaled = progress() ? progress()->GetMonsterLevelFaled(*this) : 0;
    return _levelFaled;
}

MonsterEmotionTypes Monster::EmotionType() {
    if (_emotionType == MonsterEmotionTypes::NONE)
        _emotionType = progress() ? progress()->getEmotionType(*this) : MonsterEmotionTypes::Happy;
    return _emotionType;
}

int Monster::currentGageCost() {
    if (GageCost.empty()) return 0;
    const int gage = Gage();
    // Past the last level the last cost still applies: with four costs, gage 4 uses the entry of
    // gage 3.
    return gage < TotalGages() ? GageCost[static_cast<size_t>(gage)] : GageCost.back();
}

std::string Monster::figurePath(const std::string& assetId, int stage) {
    return "Gameplay/MonstersGO/Monster_" + assetId + "_" + std::to_string(stage);
}

std::string Monster::currentPlayGO() {
    // Figures are numbered from 1, so gage 0 shows stage 1 and gage 1 shows stage 2. A ready
    // monster shows the last stage whatever its gage.
    const int stage = (IsReady() || Gage() >= TotalGages()) ? TotalGages() : Gage() + 1;
    const std::string path = figurePath(AssetId, stage);
    return platform::Resources::hasTemplate(path) ? path : std::string();
}

std::string Monster::firstPlayGO() const {
    const std::string path = figurePath(AssetId, 1);
    return platform::Resources::hasTemplate(path) ? path : std::string();
}

bool Monster::AddGageValue(float addedCost) {
    // This also loads _gage through Gage(), which must happen before the raw field is increased
    // below.
    const float cost = static_cast<float>(currentGageCost());
    // Callers read the fill first; load it here too so a cold monster never starts from the "unread" mark.
    if (_gageValue == -1) GageValue();
    float value = _gageValue;
    bool completed = false;
    // Points still missing for this level, multiplied before dividing so that exact points complete it.
    if (addedCost < (100 - value) * cost / 100) {
        // The fill is a percentage. At a cost of 50 and a fill of 40, 10 points add 20; 30 points
        // are exactly what is missing and complete the level instead. A cost of 0 leaves nothing
        // missing, so zero or more points complete the level without reaching this division.
        value += 100 / cost * addedCost;
    } else {
        _gage += 1; // points beyond the level are dropped
        value = 0;
        completed = true;
    }
    _gageValue = value;
    if (auto* p = progress()) {
        p->SetMonsterGage(*this);
        p->SetMonsterGageValue(*this);
    }
    // Runs after the new gage is stored, so the status is written for a monster whose gage is
    // already up to date.
    if (_gage >= NumGages - 1) setIsReady(true);
    return completed;
}

void Monster::setLevelComplite(int stars) {
    _lastUse = progress() ? progress()->SetMonsterLastUsed(*this) : 0;
    // Only a result without stars counts as a failure, and only for a ready monster; a growing one
    // gathers none.
    if (stars == 0 && IsReady())
        _levelFaled = progress() ? progress()->SetMonsterLevelFaled(*this) : LevelFaled() + 1;
    updateEmotionType();
}

void Monster::ResetEmotion() {
    _lastUse = progress() ? progress()->SetMonsterLastUsed(*this) : 0;
    if (auto* p = progress()) p->SetMonsterLevelFaled(*this, 0);
    _levelFaled = 0;
    // Comes last because the mood is worked out from the two fields just renewed.
    updateEmotionType();
}

void Monster::updateEmotionType() {
    // The held values are read as they are: a monster whose counts were never loaded stays happy.
    _emotionType = MonsterEmotionTypes::Happy;
    if (IsReady() && MiniGame != GameType::None) {
        if (_levelFaled >= GameplaySettings::MonsterAngryLevelFaledValue)
            _emotionType = MonsterEmotionTypes::Angry;
        else if (_lastUse >= GameplaySettings::MonsterBoredDaysValue)
            _emotionType = MonsterEmotionTypes::Bored;
        // Tested apart from the chain above so that it overrides both other moods. With thresholds
        // of 3 for angry and 2 more for sad, 3 to 5 failures would mean angry and 6 sad.
        if (_levelFaled >
                GameplaySettings::MonsterAngryLevelFaledValue + GameplaySettings::MonsterSadLevelFaledValue ||
            _lastUse > GameplaySettings::MonsterBoredDaysValue + GameplaySettings::MonsterSadDaysValue)
            _emotionType = MonsterEmotionTypes::Sad;
    }
    if (auto* p = progress()) p->SetEmotionType(*this, _emotionType);
}

void Monster::reset() {
    // Nothing is written to storage here. No getter reloads this flag, so until setIsReady is
    // called IsReady rests on the gage alone.
    _isReady = false;
    _gage = -1;
    _gageValue = -1;
    _lastUse = -1;
    _levelFaled = -1;
    _emotionType = MonsterEmotionTypes::NONE;
}

std::shared_ptr<Monster> Monster::loadAsset(std::string_view path) {
    const auto text = platform::Resources::loadText(path);
    if (!text) {
        platform::Log::warning("Monster asset is missing - '" + std::string(path) + "'");
        return nullptr;
    }
    auto monster = std::make_shared<Monster>();
    if (auto error = platform::xml::read(*text, path, "Monster", *monster)) {
        platform::Log::error(error->text());
        return nullptr;
    }
    // "Gameplay/Monsters/Larva" becomes "Larva"; a path without a slash is kept whole.
    const auto slash = path.rfind('/');
    monster->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return monster;
}
