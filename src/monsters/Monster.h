#pragma once
#include "content/Booster.h"
#include "content/GameType.h"
#include "content/MonsterEmotionTypes.h"
#include "content/MonsterType.h"

#include "platform/XmlValue.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One monster the child can own: the authored asset (booster, mini-game, figure and pose names, gauge
// costs) plus the current profile's progress with it, read lazily from the stored progress and written
// back on every change.
class Monster {
public:
    static constexpr int NumGages = 4;

    // The asset's object name ("Larva"); copies keep it, so the collection recognises them.
    std::string name;

    BoosterType booster = BoosterType::NONE;
    ::MonsterType MonsterType = ::MonsterType::NONE;
    GameType MiniGame = GameType::None;
    std::string AssetId;
    // Template path of the callout used in play; empty: level play's default.
    std::string MonsterPrefab;
    std::vector<int> GageCost = std::vector<int>(NumGages, 0);
    std::vector<int> IdleStates, EatStates, NoEatStates, HappyStates, SadStates, ImpatientStates;
    float Pitch = 1;

    // Progress. Getters load from storage on first use; setters of the stored facts write through.
    bool IsReady();
    void setIsReady(bool value);
    int Gage();
    void setGage(int value);
    float GageValue();
    void setGageValue(float value);
    int LastUse();
    void setLastUse(int value) { _lastUse = value; }
    int LevelFaled();
    void setLevelFaled(int value) { _levelFaled = value; }
    MonsterEmotionTypes EmotionType();

    int TotalGages() const { return static_cast<int>(GageCost.size()); }
    int currentGageCost();
    // Template paths of the figure for the current growth stage and for the first; empty when missing.
    std::string currentPlayGO();
    std::string firstPlayGO() const;
    static std::string figurePath(const std::string& assetId, int stage);

    // Adds points to the gauge; true when a gauge level was completed.
    bool AddGageValue(float addedCost);
    void setLevelComplite(int stars);
    void ResetEmotion();
    void updateEmotionType();
    void reset();

    // "Gameplay/Monsters/Larva": an XML document with root "Monster".
    static std::shared_ptr<Monster> loadAsset(std::string_view path);

    template <class V> void fields(V& v) {
        v.attr("booster", booster);
        v.attr("MonsterType", MonsterType);
        v.attr("MiniGame", MiniGame);
        v.attr("AssetId", AssetId);
        v.attr("MonsterPrefab", MonsterPrefab);
        v.attr("Pitch", Pitch);
        // Through an optional: a listed cost table replaces the default zeros instead of adding to them.
        std::optional<std::vector<int>> costs = GageCost;
        v.elem("GageCost", costs, "int");
        if (costs) GageCost = std::move(*costs);
        v.elem("IdleStates", IdleStates, "int");
        v.elem("EatStates", EatStates, "int");
        v.elem("NoEatStates", NoEatStates, "int");
        v.elem("HappyStates", HappyStates, "int");
        v.elem("SadStates", SadStates, "int");
        v.elem("ImpatientStates", ImpatientStates, "int");
    }

private:
    bool _isReady = false;
    int _gage = -1;
    float _gageValue = -1;
    int _lastUse = -1;
    int _levelFaled = -1;
    MonsterEmotionTypes _emotionType = MonsterEmotionTypes::NONE;
};
