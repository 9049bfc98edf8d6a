/*
 * Runs a drag-and-drop counting game. OnEnable sets the count to 1, spreads the places and shows
 * the first tile; a drag that ends over the mouth target launches the tile, which reports back
 * through ApproveDigit when it arrives. CurrentDigit ties this together: it picks the tile from
 * letters, the value that is accepted and the mark that is lit. The places must be laid out before
 * a tile is switched on, because a tile picks its place in its own OnEnable. After the tenth
 * number startHappyEvolution runs twice, with a pause between, and the second run ends the game.
 */
#include "minigames/CountToTenGame.h"

#include "levelplay/GameplayController.h"
#include "minigames/CountToTenLetter.h"
#include "minigames/CountToTenPlaces.h"
#include "minigames/UIMiniGame.h"
#include "minigames/UIProgressMarks.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectUtility.h"
#include "services/AudioController.h"
#include "services/CanvasPoint.h"
#include "shared/SceneNames.h"
#include "tutorial/TutorialController.h"
#include "widgets/UIPopInOut.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;
using platform::Rect;
using platform::Vec2;

void CountTo10Game::Awake() {
    Instance = this;
}

void CountTo10Game::OnDestroy() {
    // The test keeps an instance that goes away late from clearing the reference a newer one has
    // set in Awake.
    if (Instance.get() == this) Instance.reset();
}

const platform::Camera* CountTo10Game::canvasCamera() {
    auto* game = GameplayController::Instance.get();
    return game ? game->canvasCamera.get() : nullptr;
}

void CountTo10Game::play(const std::string& clip, float volume) {
    if (auto* audio = AudioController::Instance.get(); audio && !clip.empty())
        audio->PlaySound(clip, volume, 1);
}

void CountTo10Game::OnEnable() {
    StartMiniGame();
    CurrentDigit = 1;
    if (UIProgressMarks* row = Progress.get()) {
        row->Init(kNumbers);
        // With a title the row stays hidden until hideTitle shows it. Without one it shows at
        // once, since no hideTitle call is booked.
        row->gameObject()->SetActive(!Title);
    }
    if (GameObject* title = Title.get()) {
        title->SetActive(true);
        // The first tile does not wait for this: EnableCurrentDigit runs below in the same call,
        // while the title is still up.
        Invoke("hideTitle", kTitleSeconds, [this] { hideTitle(); });
    }
    showBackground(Background);
    // Goes before layoutPlaces, which keeps the target's rectangle free of tiles and so needs it
    // over the mouth already.
    placeMouthHit();
    layoutPlaces();
    // A tile left showing by a game broken off midway would otherwise stand beside the first one.
    for (auto& tile : letters)
        if (tile) tile->gameObject()->SetActive(false);
    EnableCurrentDigit();
}

// A title without a UIPopInOut is left as it is here and goes away in OnDisable.
void CountTo10Game::hideTitle() {
    if (GameObject* title = Title.get())
        if (auto* pop = title->GetComponent<UIPopInOut>()) pop->PopOut();
    if (UIProgressMarks* row = Progress.get()) row->gameObject()->SetActive(true);
}

void CountTo10Game::OnDisable() {
    // Drops a waiting hideTitle or second happy step, which would otherwise act on a game already
    // switched off.
    CancelInvoke();
    if (GameObject* title = Title.get()) title->SetActive(false);
    // Back to the screen's background for the victory panel; a screen that is closing removes its own.
    UIMiniGame* screen = UIMiniGame::Instance.get();
    if (!Background.empty() && screen && screen->gameObject()->activeInHierarchy())
        showBackground(screen->background);
}

void CountTo10Game::showBackground(const std::string& name) {
    if (auto* game = GameplayController::Instance.get(); game && !name.empty()) game->LoadBackground(name);
}

void CountTo10Game::init(std::shared_ptr<Monster> monster) {
    BaseMiniGame::init(std::move(monster));
    // A win leaves the state at Idle. Without this reset the next win would skip the calm step and
    // its pause.
    currentHappyEvolution = HappyEvolution::Sad;
}

void CountTo10Game::Update() {
    // The monster may still settle after it was picked; the target stays over its mouth.
    placeMouthHit();
}

// Looks the figure up on each call, so the answer follows a monster that moves or is replaced. A
// figure without a mouth child also gives (0, 0).
Vec2 CountTo10Game::mouthPoint() const {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    GameObject* mouth = figure ? figure->FindChild(scene_names::kMouth) : nullptr;
    if (!mouth) return {};
    return canvas_point::worldToCanvas(mouth->transform.position(), gameObject());
}

void CountTo10Game::placeMouthHit() {
    GameObject* hit = MonsterMouthHit.get();
    // Without a monster mouthPoint gives (0, 0), which would pull the target to the middle of the
    // canvas; it keeps its last position instead.
    if (!hit || !scene()->Find(scene_names::kMonster)) return;
    const Vec2 m = mouthPoint();
    hit->transform.setPosition({m.x, m.y, hit->transform.position().z});
}

bool CountTo10Game::monsterRect(Rect& out) const {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    if (!figure) return false;
    const platform::Vec3 at = figure->transform.position(), scale = figure->transform.lossyScale();
    // The figure is taken as a box centred on its position. A width of 4 at scale -0.5 gives a
    // half width of 4 * 0.5 / 2 = 1; fabs keeps a mirrored figure from giving a negative one.
    const Vec2 half{MonsterSize.x * std::fabs(scale.x) / 2, MonsterSize.y * std::fabs(scale.y) / 2};
    const Vec2 low = canvas_point::worldToCanvas({at.x - half.x, at.y - half.y, at.z}, gameObject());
    const Vec2 high = canvas_point::worldToCanvas({at.x + half.x, at.y + half.y, at.z}, gameObject());
    // The two converted corners are sorted, so the rectangle starts at its low corner and has no
    // negative size whichever way round they come out.
    out = {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
           std::fabs(high.y - low.y)};
    return true;
}

void CountTo10Game::layoutPlaces() {
    // PlacesKeepClear is copied into the area, so the monster and mouth rectangles added below do
    // not pile up in it from game to game.
    CountToTenPlaces::Area area{PlacesArea, PlacesKeepClear, TileSize, PlacesGap};
    if (Rect body; monsterRect(body)) area.keepClear.push_back(body);
    if (GameObject* hit = MonsterMouthHit.get()) {
        const platform::Vec3 c = hit->transform.position();
        const Vec2 size = hit->transform.size;
        // The position is the target's centre while a Rect starts at its low corner: centre 100
        // and width 60 give x = 70, reaching to 130.
        area.keepClear.push_back({c.x - size.x / 2, c.y - size.y / 2, size.x, size.y});
    }
    const std::vector<Vec2> places = CountToTenPlaces::layout(area, int(LettersLocations.size()));
    if (places.size() < LettersLocations.size())
        platform::Log::warning("Count to ten: room for " + std::to_string(places.size()) + " of " +
                               std::to_string(LettersLocations.size()) + " places");
    // With 7 places found for 10 objects, objects 7, 8 and 9 take places[0]; with none found, all
    // of them go to the centre of PlacesArea.
    for (size_t i = 0; i < LettersLocations.size(); ++i) {
        GameObject* place = LettersLocations[i].get();
        if (!place) continue;
        // A place without room stands where the first one does, so a tile never lands in the way.
        const Vec2 at = places.empty() ? PlacesArea.center() : places[i < places.size() ? i : 0];
        place->transform.setPosition({at.x, at.y, 0});
    }
}

CountTo10Letter* CountTo10Game::letterInPlay() const {
    // The count starts at 1 and the list at 0. Once ten is eaten CurrentDigit is 11 and k is 10,
    // past a list of ten tiles, so the result is null.
    const int k = CurrentDigit - 1;
    return k >= 0 && k < int(letters.size()) ? letters[size_t(k)].get() : nullptr;
}

bool CountTo10Game::owns(const CountTo10Letter& letter) const {
    // Compares addresses rather than values, because a copied tile can carry the same number.
    return std::any_of(letters.begin(), letters.end(), [&](const auto& l) { return l.get() == &letter; });
}

void CountTo10Game::setState(const char* parameter, int value) {
    if (auto* anim = animController.get()) anim->SetInteger(parameter, value);
}

void CountTo10Game::EnableCurrentDigit() {
    if (CountTo10Letter* tile = letterInPlay()) tile->gameObject()->SetActive(true);
}

// EatState is 1 during a drag, 0 after letting go and 2 when a number is eaten. The 2 stays until
// the next drag or startHappyEvolution writes over it.
void CountTo10Game::onStartDragLetter() {
    setState("EatState", 1);
}

void CountTo10Game::onEndDragLetter(CountTo10Letter* letter) {
    setState("EatState", 0);
    GameObject* hit = MonsterMouthHit.get();
    if (!letter || !hit) return;
    // The pointer is tested, not the tile's rectangle. A miss needs no action here, as the tile
    // has set its way home before calling.
    if (platform::RectUtility::RectangleContainsScreenPoint(hit->transform, platform::Input::mousePosition(),
                                                            canvasCamera()))
        letter->launch();
}

// Called from the tile's Update when it is close to the mouth. Refusal and acceptance both call
// sendBack, which ends the flight; a tile still flying would report again on the next frame.
void CountTo10Game::ApproveDigit(CountTo10Letter* letter) {
    if (!letter) return;
    if (letter->value != std::to_string(CurrentDigit)) {
        // Not the number asked for: the monster keeps its mouth shut and the tile goes back.
        letter->sendBack();
        play(SoundWrong, 1);
        return;
    }
    if (auto* tutorial = TutorialController::Instance.get()) tutorial->EndTutorial();
    // The upper end of an int Range is left out, so the draw is a valid index as long as the list
    // is not empty.
    if (!SoundCorrectAnswers.empty())
        play(SoundCorrectAnswers[size_t(platform::Random::Range(0, int(SoundCorrectAnswers.size())))], 1);
    play(SoundEat, 1);
    // CurrentDigit is still the number being eaten. At 9 the test is 10 <= 10 and the ordinary
    // clip plays; at 10 it is 11 <= 10 and the finishing clip plays.
    play(CurrentDigit + 1 <= kNumbers ? SoundCorrentLetter : SoundCorrentLetterFinish, 0.35f);
    setState("EatState", 2);
    letter->sendBack();
    // Has to come before CurrentDigit is raised, as letterInPlay would then give the next tile.
    if (CountTo10Letter* shown = letterInPlay()) shown->gameObject()->SetActive(false);
    if (auto* audio = AudioController::Instance.get())
        if (auto clip = audio->LoadAudioClipFrom("Sounds/Voice/Numbers/" + letter->value))
            audio->PlaySound(clip, 1, 1);
    // For the third number eaten is 3 and CurrentDigit becomes 4: the row is told 3, and
    // EnableCurrentDigit brings out the tile in slot 3, number 4.
    const int eaten = CurrentDigit++;
    if (UIProgressMarks* row = Progress.get()) row->Show(eaten);
    if (eaten >= kNumbers)
        startHappyEvolution();
    else
        EnableCurrentDigit();
}

// The state left by one call decides what the next one does. Sad and IdleSad clear the sad
// animation and book a second call; Idle sets EmotionState 2 and ends the game. Idle then stays
// until init sets Sad again.
void CountTo10Game::startHappyEvolution() {
    switch (currentHappyEvolution) {
    case HappyEvolution::Sad:
    case HappyEvolution::IdleSad:
        setState("EatState", 0);
        setState("IdleState", 0);
        setState("EmotionState", 0);
        if (auto* anim = animController.get()) anim->SetBool("IsSad", false);
        currentHappyEvolution = HappyEvolution::Idle;
        Invoke("startHappyEvolution", kCalmSeconds, [this] { startHappyEvolution(); });
        break;
    case HappyEvolution::Idle:
        setState("IdleState", 0);
        setState("EmotionState", 2);
        EndMiniGame();
        break;
    case HappyEvolution::Happy:
    case HappyEvolution::Done:
        break;
    }
}

// Takes the same path as a full count, so from Sad the calm pause still passes before the game
// ends.
void CountTo10Game::Complete() {
    startHappyEvolution();
}
