/*
 * Puts together the count-to-ten game under a given holder and registers the background it plays
 * on. The build makes the places, the mouth target, the row of marks, the stones and the title as
 * children of one switched-off object, then adds the game component and hands it the lot. Children
 * are made in drawing order, later ones on top. Layout sizes come from the header's constants,
 * which depend on one another.
 */
#include "scene/CountToTenScene.h"

#include "minigames/CountToTenGame.h"
#include "minigames/CountToTenLetter.h"
#include "minigames/MiniGameVoices.h"
#include "minigames/UIProgressMarks.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/MonsterFigureTemplates.h"
#include "scene/SceneWidgets.h"
#include "widgets/UIPopInOut.h"

#include <string>

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// The main camera shows 10 world units of height over the 800 of the canvas.
constexpr float kPixelsPerUnit = 80;

// Makes one numbered stone at the centre of its parent; no place on the screen is chosen here.
CountTo10Letter* tile(GameObject& parent, int number) {
    // The tutorial finds the first stone by this name.
    GameObject* o = SceneWidgets::widget(parent, "LetterPrefab " + std::to_string(number), {},
                                         CountToTenScene::kTileSize);
    // The stone's face takes the finger.
    o->AddComponent<platform::Image>()->sprite = CountToTenScene::stoneSprite(number);
    platform::Label* digit = SceneWidgets::label(*o, "Text", "", {0, 27}, {140, 100}, 84);
    digit->color = Color::white();
    digit->outline = true;
    digit->outlineColor = Color::rgb255(0x3b, 0x2a, 0x4a);
    digit->outlineWidth = 6;
    // The label is empty and off, so at first the stone shows just its picture.
    digit->gameObject()->SetActive(false);
    auto* letter = o->AddComponent<CountTo10Letter>();
    letter->value = std::to_string(number);
    letter->SoundAppear = "Sounds/Effects/StoneAppear";
    letter->SoundSelected = "Sounds/Effects/StoneSelected";
    letter->SoundUnselected = "Sounds/Effects/StoneUnselected";
    return letter;
}

} // namespace

// In the world under the monster, as the screen's own is.
void CountToTenScene::registerBackground() {
    // The game is given kBackground alone, without the folder, so both uses must share that
    // constant. The std::string is needed because two C strings cannot be added.
    platform::Resources::registerTemplate("Gameplay/Background/" + std::string(CountToTenScene::kBackground),
                                          [](GameObject& root) {
                                              auto* picture = root.AddComponent<platform::SpriteRenderer>();
                                              picture->sprite = "Sprites/Backgrounds/bg_count";
                                              // 1280 / 80 by 800 / 80 gives 16 by 10 world units,
                                              // the full height the camera shows.
                                              picture->size = {1280 / kPixelsPerUnit, 800 / kPixelsPerUnit};
                                              picture->sortingOrder = -10;
                                          });
}

// Expects 1 to 10 and does not check: the number goes straight into the path. The stones and the
// lit marks both use it, so a fed number looks the same in the row as it did on its stone.
std::string CountToTenScene::stoneSprite(int number) {
    return "Sprites/CountToTen/stone_" + std::to_string(number);
}

BaseMiniGame* CountToTenScene::build(GameObject& games) {
    GameObject* holder = SceneWidgets::widget(games, "CountTo10", {}, {1280, 800});
    // Switched off before its parts wake, as the host keeps every game until it is played.
    holder->SetActive(false);
    // No cover over the screen: its back button stays in reach, and the carousel, whose monster was
    // taken out of it, has nothing to slide.

    GameObject* places = SceneWidgets::widget(*holder, "Places", {}, {1280, 800});
    std::vector<platform::Ref<GameObject>> locations;
    // The places share one spot for now. They are told apart later from the area, tile size and
    // gap given to the game below.
    for (int k = 1; k <= kPlaces; ++k)
        locations.emplace_back(SceneWidgets::widget(*places, "Place " + std::to_string(k), {}, kTileSize));
    // A bare rectangle with no image, so it neither shows nor covers the monster's face.
    GameObject* mouth = SceneWidgets::widget(*holder, "MonsterMouthHit", {}, kMouthHitSize);

    // Under the stones, so a stone carried over the row stays in sight.
    GameObject* row = SceneWidgets::widget(*holder, "Progress", kProgressAt, {kProgressStep * 10, 70});
    row->AddComponent<UIPopInOut>();
    auto* progress = row->AddComponent<UIProgressMarks>();
    // Marks are 60 wide and 64 apart, leaving gaps of 4. The row's width is written for ten marks,
    // so a change to kNumbers must change it too.
    progress->step = {kProgressStep, 0};
    progress->markSize = kProgressMarkSize;
    // The waiting picture comes first and the lit one second. Marks and stones are both filled in
    // counting order, so number n sits at index n - 1 in each.
    for (int n = 1; n <= CountTo10Game::kNumbers; ++n)
        progress->marks.push_back({"Sprites/CountToTen/mark_todo", stoneSprite(n)});

    GameObject* stones = SceneWidgets::widget(*holder, "Stones", {}, {1280, 800});
    std::vector<platform::Ref<CountTo10Letter>> letters;
    for (int n = 1; n <= CountTo10Game::kNumbers; ++n)
        letters.emplace_back(tile(*stones, n));

    platform::Image* title =
        SceneWidgets::image(*holder, "Title", "Sprites/UI/minigame_title_count", kTitleAt, {170, 170});
    title->gameObject()->AddComponent<UIPopInOut>();
    // Off until it is wanted; being a UIPopInOut, it is not meant to stand there from the start.
    title->gameObject()->SetActive(false);

    // Added while the holder is off, so the fields below are filled before the game wakes.
    // Whatever it needs on waking must be set before the return.
    auto* game = holder->AddComponent<CountTo10Game>();
    // The moves leave both local vectors spent; read them before this point if they are needed.
    game->letters = std::move(letters);
    game->LettersLocations = std::move(locations);
    game->MonsterMouthHit = mouth;
    game->Title = title->gameObject();
    game->Progress = progress;
    game->Background = kBackground;
    game->TitleImage = title->gameObject();
    game->TitleSound = "Sounds/Voice/MiniGames/TitleCountTo10";
    game->VictoryFromAngry = mini_game_voices::kVictoryFromAngry;
    game->VictoryFromBored = mini_game_voices::kVictoryFromBored;
    game->VictoryFromSad = mini_game_voices::kVictoryFromSad;
    game->SoundCorrectAnswers = {"Sounds/Effects/CorrectAnswer1", "Sounds/Effects/CorrectAnswer2"};
    game->SoundEat = "Sounds/Effects/Eat";
    game->SoundCorrentLetter = "Sounds/Effects/CorrectLetter";
    game->SoundCorrentLetterFinish = "Sounds/Effects/CorrectLetterFinish";
    game->SoundWrong = "Sounds/Effects/WrongAnswer";
    // The area's top is -385 + 590 = 205. The title's lower edge is at 305 - 85 = 220 and the
    // row's at 240 - 35 = 205, so stones kept inside touch neither. Moving any of the three means
    // checking the others.
    game->PlacesArea = kPlacesArea;
    game->TileSize = kTileSize;
    game->PlacesGap = kPlacesGap;
    game->MonsterSize = {MonsterFigureTemplates::kFigureSize, MonsterFigureTemplates::kFigureSize};
    // The game goes back still switched off; the caller has to switch it on to play.
    return game;
}
