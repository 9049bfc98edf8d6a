/*
 * Places the stones of the current segment on the playground as letter tiles or booster tiles.
 * CreateLetters() collects the spawn points, reads the segment's list of free ids, and then takes
 * the stones one by one: it may drop a stone by chance, finds it a spawn point, and hands it to
 * createLetter() or createBooster(). The list of free ids lives for one call only, while the
 * stones belong to the segment and are kept, so a change made to one here is still there the next
 * time. A stone that finds no spawn point is skipped.
 */
#include "levelplay/LetterSpawner.h"

#include "content/Stone.h"
#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "letters/LetterTouchController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/LetterSpawn.h"
#include "monsters/Monster.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "shared/SceneNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

using platform::GameObject;

namespace {

// Returns a view into the caller's text, so that text has to outlive the result.
std::string_view trim(std::string_view s) {
    // The cast matters: isspace() is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Accepts blanks around the number but nothing else: " 7 " is 7, while "7a" and "" fail. On
// failure `out` may already hold the leading digits, so it must be read only after true.
bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

} // namespace

// Turns "3, x,5" into 3 and 5, with a warning for x. Duplicates are kept, so "4,4" offers spawn
// point 4 twice. Null or blank text gives an empty list without a warning.
std::vector<int> LetterSpawner::parseFreeSpawnIds(const std::string* spawnIds) {
    std::vector<int> ids;
    if (!spawnIds) return ids;
    std::string_view text = trim(*spawnIds);
    if (text.empty()) return ids;
    size_t start = 0;
    // The <= lets a comma at the very end yield one last empty piece, which is warned about like
    // any other bad entry.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        int id = 0;
        if (parseInt(piece, id))
            ids.push_back(id);
        else
            platform::Log::warning("Segment spawn id is not a number - '" + std::string(piece) + "'");
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}

bool LetterSpawner::dropped(float chanceToShow, float r) {
    // Zero and everything from 100 up mean that the stone stays, whatever r is.
    if (chanceToShow == 0 || chanceToShow >= 100) return false;
    return chanceToShow > r * 100;
}

// Returns the first spawn point with this id. Null entries and objects without a LetterSpawn are
// passed over, and null means that no point has the id.
GameObject* LetterSpawner::find(const std::vector<GameObject*>& locations, int spawnId) {
    for (GameObject* location : locations)
        if (auto* spawn = location ? location->GetComponent<LetterSpawn>() : nullptr;
            spawn && spawn->id == spawnId)
            return location;
    return nullptr;
}

void LetterSpawner::CreateLetters(GameplayController& game) {
    Segment* segment = game.CurrentSegment();
    if (!segment) return;
    std::vector<GameObject*> candidates;
    for (auto& ref : game.LettersLocations)
        if (ref) candidates.push_back(ref.get());
    std::vector<int> freeIds = parseFreeSpawnIds(segment->SpawnIds ? &*segment->SpawnIds : nullptr);

    // Runs from the last stone to the first, so later stones draw from the free ids before earlier
    // ones. Testing i before it is lowered keeps the unsigned index from wrapping, also for an
    // empty list.
    for (size_t i = segment->Stones.size(); i-- > 0;) {
        Stone& stone = segment->Stones[i];
        // The range is tested here too, so that a random number is drawn only for a stone whose
        // chance needs one.
        if (stone.chanceToShow != 0 && stone.chanceToShow < 100 &&
            dropped(stone.chanceToShow, platform::Random::value()))
            continue;
        GameObject* location = nullptr;
        int id = 0;
        // A stone's place is looked up in this order: the first of its own spawnIds, then its
        // single spawnId, then a random entry of the segment's free ids.
        if (!stone.spawnIds().empty()) {
            location = find(candidates, stone.spawnIds()[0]);
        } else if (stone.spawnId && parseInt(*stone.spawnId, id)) {
            location = find(candidates, id);
        } else {
            // The cached stone forgets its id, so it takes a free entry again next time.
            stone.spawnId = std::string();
            if (!freeIds.empty()) {
                size_t pick =
                    static_cast<size_t>(platform::Random::Range(0, static_cast<int>(freeIds.size())));
                id = freeIds[pick];
                // Each free entry is given out once: from {2, 5, 7} a pick of 1 takes 5 and leaves
                // {2, 7}. With the list used up, the remaining stones without an id get no place.
                freeIds.erase(freeIds.begin() + static_cast<long>(pick));
                location = find(candidates, id);
            }
        }
        if (!location) continue;
        // Caught per stone, so one that fails to be built does not stop the rest of the segment.
        try {
            // This value stands for whatever booster the current monster carries, so it is tested
            // before the named boosters. Without a monster that is ready, nothing is placed.
            if (lower(trim(stone.value)) == booster_names::kMonsterBooster) {
                auto monster = game.CurrentMonster();
                if (monster && monster->IsReady()) createBooster(game, monster->booster, stone, *location);
            } else if (BoosterType type = Booster::toEnum(stone.value); type != BoosterType::NONE) {
                createBooster(game, type, stone, *location);
            } else {
                createLetter(game, stone, *location);
            }
        } catch (const std::exception& e) {
            platform::Log::error(std::string("Stone could not be placed - ") + e.what());
        }
    }
}

// The holder under the letters panel stands at the spawn point and takes the touch component; the
// tile is its child. Init() receives the same point, and id 0 when the location has no
// LetterSpawn.
void LetterSpawner::createLetter(GameplayController& game, Stone& stone, GameObject& location) {
    platform::Scene& scene = *game.scene();
    GameObject* holder = scene.createObject(scene_names::kLetterStone, game.LettersPanel.get());
    holder->AddComponent<LetterTouchController>();
    const platform::Vec3 where = location.transform.position();
    holder->transform.setPosition(where);
    GameObject* tile = scene.Instantiate(game.letterTemplate(), holder);
    if (!tile) return;
    tile->transform.localPosition = game.LauncherPoint;
    tile->transform.localEulerAngles = {};
    tile->transform.setPosition({});
    auto* letter = tile->GetComponent<LetterController>();
    auto* spawn = location.GetComponent<LetterSpawn>();
    if (letter) letter->Init(stone, where, spawn ? spawn->id : 0);
}

void LetterSpawner::createBooster(GameplayController& game, BoosterType type, Stone& stone,
                                  GameObject& location) {
    // The monster's own booster arrives here unchecked and may be NONE.
    if (type == BoosterType::NONE) return;
    // The asset first: a booster that cannot be loaded leaves no empty tile behind (its loading has
    // said why).
    auto asset = Booster::load(type);
    if (!asset) return;
    platform::Scene& scene = *game.scene();
    GameObject* holder = scene.createObject(scene_names::kBoosterStone, game.LettersPanel.get());
    holder->AddComponent<LetterTouchController>();
    // Unlike a letter's holder, this one stays at the origin and the tile itself is moved to the
    // spawn point.
    holder->transform.setPosition({});
    GameObject* tile = scene.Instantiate(game.BoosterPrefab, holder);
    if (!tile) return;
    const platform::Vec3 where = location.transform.position();
    tile->transform.setPosition(where);
    auto* booster = tile->GetComponent<BoosterController>();
    auto* spawn = location.GetComponent<LetterSpawn>();
    if (booster) booster->Init(stone, asset, where, spawn ? spawn->id : 0);
}
