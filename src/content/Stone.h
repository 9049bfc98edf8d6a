#pragma once
#include <optional>
#include <string>
#include <vector>

// One letter tile (or booster tile) of a segment: what it shows, where it shows up or which path of
// spawn points it travels, and when it moves, repeats and hides.
class Stone {
public:
    std::optional<std::string> spawnId; // comma-separated spawn ids; two or more make a moving stone
    std::optional<std::string> bonusScore;
    float delayIn = 0;
    float delayRepet = 0;
    float speed = 0;
    bool loop = false;
    float hideAfter = 0;
    int hideAfterBlinks = 0;
    float chanceToShow = 0;
    std::string value; // a letter or letters in base form, or a booster keyword

    // The shaped value, computed once (again only while the shaped form is empty).
    const std::string& FixValue();
    // The parsed spawnId list: pieces that are not numbers count as 0; no spawnId gives none.
    const std::vector<int>& spawnIds();
    bool isBooster() const;
    // The stone of a booster tile: all booster tiles carry the same value and differ by their asset.
    static Stone CreateBooster(const Stone& origStone);

    template <class V> void fields(V& v) {
        v.attr("spawnId", spawnId);
        v.attr("bonusScore", bonusScore);
        v.attr("delayIn", delayIn);
        v.attr("delayRepet", delayRepet);
        v.attr("speed", speed);
        v.attr("loop", loop);
        v.attr("hideAfter", hideAfter);
        v.attr("hideAfterBlinks", hideAfterBlinks);
        v.attr("chanceToShow", chanceToShow);
        v.text(value);
    }

private:
    std::optional<std::vector<int>> _spawnIds;
    std::string _fixValue;
};
