#include "scene/GamePanelScene.h"

#include "content/SpawnPoints.h"
#include "content/XMLTool.h"
#include "letters/HoleButtonController.h"
#include "letters/UIScoreAnimationController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/IceBoosterGaugeController.h"
#include "levelplay/LetterSpawn.h"
#include "levelplay/LevelPlayContent.h"
#include "levelplay/StartButton.h"
#include "levelplay/UISegmentsDisplay.h"
#include "monsters/Monster.h"
#include "monsters/MonsterPosition.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/BackgroundTemplates.h"
#include "scene/BonusPuzzleScene.h"
#include "scene/BoosterTemplates.h"
#include "scene/CalloutTemplates.h"
#include "scene/FeedbackTemplates.h"
#include "scene/MusicTracks.h"
#include "scene/PopupScenes.h"
#include "scene/SceneWidgets.h"
#include "scene/ScoreBubbleTemplate.h"
#include "scene/StoneTemplates.h"
#include "scene/TutorialScene.h"
#include "screens/UIController.h"
#include "screens/UIGamePanelController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "services/Common.h"
#include "services/PanelMusicController.h"
#include "services/Timer.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// Sets only the colours; everything else keeps the defaults of Level.
std::shared_ptr<Level> defaultLevelTemplete() {
    auto level = std::make_shared<Level>();
    level->ActiveTintColor = Color::rgb255(255, 214, 90);
    level->StoneLetterMainColorDefault = Color::rgb255(252, 240, 214);
    level->StoneLetterMainColorSelected = Color::rgb255(255, 205, 95);
    level->StoneLetterMainOutlineColorDefault = Color::rgb255(140, 96, 58);
    level->StoneLetterMainOutlineColorSelected = Color::rgb255(230, 115, 30);
    return level;
}

GameObject* widget(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = parent.createChild(name);
    o->transform.localPosition = at;
    o->transform.size = size;
    return o;
}

// The id sets the place, the LetterSpawn id and the printed number alike. Points are appended in
// id order, so the order of LettersLocations follows the ids and should be kept.
void addSpawnPoints(GameObject& playground, GameplayController& game) {
    for (int id = 0; id < kSpawnPointCount; ++id) {
        GameObject* point =
            widget(playground, "Spawn " + std::to_string(id), GamePanelScene::spawnPoint(id), {150, 150});
        point->AddComponent<LetterSpawn>()->id = id;
        // Placement aids for level design; the spawn point hides them in play.
        auto* marker = point->AddComponent<platform::Image>();
        marker->color = {1, 1, 1, 0.25f};
        // Neither the marker nor its number may catch a tap meant for a stone.
        marker->raycastTarget = false;
        auto* number = point->createChild("Id")->AddComponent<platform::Label>();
        number->text = std::to_string(id);
        number->raycastTarget = false;
        game.LettersLocations.emplace_back(point);
    }
}

void addCountdown(GameObject& panel, GameplayController& game) {
    GameObject* bar = widget(panel, "Slider - Countdown", {120, 350}, {700, 36});
    bar->AddComponent<platform::Image>()->sprite = "Sprites/UI/countdown_bar_frame";
    GameObject* fill = widget(*bar, "Fill", {}, {700, 36});
    fill->AddComponent<platform::Image>()->sprite = "Sprites/UI/countdown_bar_fill";
    auto* slider = bar->AddComponent<platform::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->interactable = false;
    slider->fillRect = fill;
    slider->setValue(100);
    game.timerSlider = slider;
    // Two tick wheels at the bar's ends turn as the time runs: flowers, with nothing of a button about
    // them, and a tap goes through them.
    GameObject* left = widget(*bar, "Ticks 1", {-380, 0}, {70, 70});
    auto* flower = left->AddComponent<platform::Image>();
    flower->sprite = "Sprites/UI/tick_wheel_flower";
    flower->raycastTarget = false;
    GameObject* right = widget(*bar, "Ticks 2", {380, 0}, {50, 50});
    auto* daisy = right->AddComponent<platform::Image>();
    daisy->sprite = "Sprites/UI/tick_wheel_daisy";
    daisy->raycastTarget = false;
    game.timerTicks1 = left;
    game.timerTicks2 = right;
}

} // namespace

Vec2 GamePanelScene::spawnPoint(int id) {
    // Ids count from 0, left to right in rows of four, from the top row down.
    const int row = id / 4, column = id % 4;
    // Clear of the monster's thought bubble on the left and of the markers under the countdown bar.
    const float shift = row % 2 == 0 ? 0 : 50;
    // Odd rows move 50 to the right, which staggers the stones. Id 6 is row 1, column 2: x = -60 +
    // 380 + 50 = 370 and y = 190 - 145 = 45. The rightmost point of a shifted row is x = 560, and
    // with half of a 150 wide spot it reaches 635, just inside the panel's edge at 640, so wider
    // spacing would not fit.
    return {-60 + 190 * static_cast<float>(column) + shift, 190 - 145 * static_cast<float>(row)};
}

namespace {
// The start button: its face, and a ring that empties through each step.
StartButton* addStartButton(GameObject& panel) {
    GameObject* object = widget(panel, "Button - Start", {0, 0}, {200, 200});
    auto* ringObject = widget(*object, "Ring", {0, 0}, {200, 200});
    auto* track = ringObject->AddComponent<platform::Image>();
    track->sprite = "Sprites/UI/start_ring_track";
    track->raycastTarget = false;
    // Made after the track so that it lies over it; as the fill empties, the track shows through.
    auto* fillObject = widget(*object, "Ring Fill", {0, 0}, {200, 200});
    auto* fill = fillObject->AddComponent<platform::Image>();
    fill->sprite = "Sprites/UI/start_ring_fill";
    fill->type = platform::Image::Type::Filled;
    fill->fillMethod = platform::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->raycastTarget = false;
    object->AddComponent<platform::Image>()->sprite = "Sprites/UI/start_button";
    object->AddComponent<platform::Button>();
    auto* start = object->AddComponent<StartButton>();
    start->ring = fill;
    return start;
}

// Until the monster screens choose one, the start monster stands on the playground.
void addMonsterFigure(platform::Scene& scene) {
    auto larva = platform::Resources::load<Monster>("Gameplay/Monsters/Larva");
    const std::string figure = larva ? larva->currentPlayGO() : std::string();
    // A monster that fails to load and one without a play figure both end here, and the screen is
    // then built without a monster.
    if (figure.empty()) return;
    GameObject* monster = scene.Instantiate(figure);
    // Replaces the template's own name with the shared scene name, so the figure can be found
    // whichever monster it shows.
    monster->name = scene_names::kMonster;
    if (auto* position = monster->GetComponent<MonsterPosition>()) position->setGamePosition(false);
}

// The camera, and the controllers every screen shares: timers, the action queue, audio, analytics and
// the screen flow. In the whole game they wake once every screen is there, as the flow switches off
// every screen on the canvas when it wakes.
void addControllers(platform::Scene& scene, GamePanelScene::Parts& parts, bool wholeGame) {
    GameObject* cameraObject = scene.createObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<platform::Camera>();

    GameObject* controllers = scene.createObject("Controllers");
    if (wholeGame) controllers->SetActive(false);
    parts.timer = controllers->AddComponent<Timer>();
    parts.common = controllers->AddComponent<Common>();
    auto* audio = controllers->AddComponent<AudioController>();
    audio->MusicSource = scene.createObject("Music", controllers)->AddComponent<platform::AudioSource>();
    audio->MusicSource->music = true;
    audio->Music = platform::AudioClip::loadStream(music_tracks::kMenu);
    controllers->AddComponent<Analitics>();
    auto* flow = controllers->AddComponent<UIController>();
    flow->ClickSound = SceneWidgets::kClickSound;
    parts.controllers = controllers;
    parts.flow = flow;
}

// The canvas and the game panel on it with its tunes and, in the whole game, the hook that loads the
// current level whenever the panel is shown.
void addPanel(platform::Scene& scene, GamePanelScene::Parts& parts, bool wholeGame) {
    GameObject* canvas = scene.createObject(scene_names::kCanvas);
    canvas->AddComponent<platform::Canvas>();
    GameObject* panel = widget(*canvas, "GamePanel", {}, {1280, 800});
    parts.flow->GamePanel = panel;
    // The panel asks for its tune when it is switched on, so the tunes are set while it is off.
    panel->SetActive(false);
    auto* panelMusic = panel->AddComponent<PanelMusicController>();
    panelMusic->music = platform::AudioClip::loadStream(music_tracks::kLevel1);
    panelMusic->moreMusic = {platform::AudioClip::loadStream(music_tracks::kLevel2)};
    if (wholeGame) panel->AddComponent<UIGamePanelController>();
    panel->SetActive(true);
    parts.canvas = canvas;
    parts.panel = panel;
    parts.playground = widget(*panel, "Playground", {}, {1280, 800});
}

// The level play controller and the tutorial beside it, asleep so that their fields are in place when
// they wake, with what level play is given of the content: levels, templates, pacing and clips.
GameplayController& addLevelPlay(platform::Scene& scene, GameObject& controllers) {
    auto holder = GameObject::create("GameplayController");
    holder->SetActive(false);
    auto* game = holder->AddComponent<GameplayController>();
    holder->AddComponent<TutorialController>();
    scene.add(std::move(holder), &controllers);

    game->NumOfLevels = XMLTool::countLevels();
    game->DefaultLevelTempletes = defaultLevelTemplete();
    game->LetterPrefab_1 = StoneTemplates::family1();
    game->LetterPrefab_2 = StoneTemplates::family2();
    game->BoosterPrefab = StoneTemplates::kBooster;
    game->MonsterPrefab = CalloutTemplates::kMonsterCallout;
    game->FeedbackGO = FeedbackTemplates::kPath;
    game->backgrounds = BackgroundTemplates::names();
    game->ShowupBetweenLetterDelay = level_play_content::kShowupBetweenLetterDelay;
    game->SoundTimeup = level_play_content::kSoundTimeup;
    game->SoundMargeLetters = level_play_content::kSoundMargeLetters;
    game->SoundCancelDrag = level_play_content::kSoundCancelDrag;
    game->SoundSpitsMeal = level_play_content::kSoundSpitsMeal;
    game->SoundScoreCount = level_play_content::kSoundScoreCount;
    return *game;
}

// The panels the stones and the monster live in, the tutorial's hand over them, and the hole over the
// monster's mouth that takes the stones let go there.
void addMonsterPlace(platform::Scene& scene, GamePanelScene::Parts& parts, GameplayController& game) {
    GameObject& panel = *parts.panel;
    game.LettersPanel = widget(panel, "Panel - Letters", {}, {1280, 800});
    GameObject* monsters =
        widget(panel, scene_names::kMonstersPanel, GamePanelScene::kMonsterPosition, {300, 300});
    TutorialScene::build(*parts.canvas, panel, *game.GetComponent<TutorialController>());
    game.MonsterPanel = monsters;
    GameObject* hole =
        widget(panel, "Button - MonsterHole", GamePanelScene::kMonsterPosition + Vec2{0, 40}, {220, 160});
    auto* holeImage = hole->AddComponent<platform::Image>();
    holeImage->sprite = "Sprites/UI/hole_button";
    holeImage->color = Color::clear(); // invisible: it only takes the pointer over the mouth
    game.MonsterHoleButton = hole->AddComponent<platform::Button>();
    hole->AddComponent<HoleButtonController>();
    // The ray from the pointer at release finds the monster by this collider's tag.
    GameObject* body = scene.createObject("Monster Body");
    body->tag = scene_names::kMonsterTag;
    const Vec2 at = GamePanelScene::kMonsterPosition;
    body->transform.localPosition = {at.x / 80, at.y / 80, 0};
    body->AddComponent<platform::BoxCollider2D>()->size = {3.5f, 3.5f};
    parts.letters = game.LettersPanel;
    parts.monsters = monsters;
}

// The level score, the countdown, the points of the segment and its markers.
void addScoreAndTime(GameObject& panel, GameplayController& game) {
    auto* score = widget(panel, "Text - Score", {-520, 350}, {220, 70})->AddComponent<platform::Label>();
    score->text = "0";
    score->fontSize = 56;
    // Dark figures in a white rim read on every background, the sunny sky included.
    score->color = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
    score->outline = true;
    score->outlineColor = platform::Color::white();
    score->outlineWidth = 4;
    game.LevelScoreText = score;
    addCountdown(panel, game);
    GameObject* segmentScore = widget(panel, "ScoreAnimation", {-520, 280}, {200, 80});
    ScoreBubbleTemplate::build(*segmentScore);
    game.ScoreAnimation = segmentScore->GetComponent<UIScoreAnimationController>();
    // The markers keep their small layout size; the row is scaled up so a child can see them fill.
    GameObject* segments = widget(panel, "Segments", {360, 295}, {220, 40});
    segments->transform.localScale = {1.5f, 1.5f, 1};
    auto* display = segments->AddComponent<UISegmentsDisplay>();
    display->segmentsDisplays.assign(
        Level::kMaxSegments,
        SegmentDisplay{"Sprites/UI/segment_empty", "Sprites/UI/segment_full", "Sprites/UI/segment_lost"});
    game.SegmentsDisplay = display;
}

// The start button, the freeze booster's gauge and the holder of the bonus puzzle. In the whole game
// the puzzle belongs to the game panel, as the flow hides the canvas's screens, and the panel has its
// pause button; on its own the panel ends a level with the plain level end popup.
void addPlayButtons(GamePanelScene::Parts& parts, GameplayController& game, bool wholeGame) {
    GameObject& panel = *parts.panel;
    game.startButton = addStartButton(panel);
    game.FreezeGauge = BoosterTemplates::buildFreezeGauge(panel, -570, -20);
    game.BonusGameHolder = widget(wholeGame ? panel : *parts.canvas, "BonusGameHolder", {}, {1280, 800});
    game.bonusPuzzlePrefabs = BonusPuzzleScene::kPuzzle;
    if (wholeGame)
        SceneWidgets::button(
            panel, "Button - Pause", "Sprites/UI/button_pause", {585, 345},
            [] {
                if (auto* f = UIController::Instance.get()) f->ShowPopup(f->PausePopup.get());
            },
            110);
    else
        parts.flow->LevelEndPopup = PopupScenes::levelEnd(*parts.canvas);
}

} // namespace

GamePanelScene::Parts GamePanelScene::build(platform::Scene& scene, bool wholeGame) {
    Parts parts;
    addControllers(scene, parts, wholeGame);
    addPanel(scene, parts, wholeGame);
    GameplayController& game = addLevelPlay(scene, *parts.controllers);
    addSpawnPoints(*parts.playground, game);
    addMonsterPlace(scene, parts, game);
    addScoreAndTime(*parts.panel, game);
    addPlayButtons(parts, game, wholeGame);
    addMonsterFigure(scene);
    game.gameObject()->SetActive(true);
    parts.game = &game;
    return parts;
}
