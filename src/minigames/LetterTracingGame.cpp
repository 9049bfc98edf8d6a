/*
 * Leads the child through a row of letter stones. The stones are filled from a shuffled queue of
 * letters; then one stone at a time opens, has its shape traced, closes and is followed by praise.
 * Callbacks and timers carry the control: LoadNextStone opens a stone, onStoneLocated hands its
 * shape to the tracing manager, complete closes it, and onStoneHided moves currentStone on and
 * books the next round through sd. These steps find their stone through currentStone, so it must
 * not move on before onStoneHided. When no playable stone is left, LoadNextStone ends the game.
 */
#include "minigames/LetterTracingGame.h"

#include "levelplay/Feedback.h"
#include "levelplay/GameplayController.h"
#include "minigames/LetterTracingStone.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "shared/SceneNames.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_ShapeLibrary.h"
#include "widgets/UIPopInOut.h"

#include <algorithm>

using platform::GameObject;

void LetterTracingGame::Awake() {
    Instance = this;
}

void LetterTracingGame::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void LetterTracingGame::Start() {
    // The callback is stored in the manager, so it holds a Ref it can test instead of a bare this
    // that may no longer be valid.
    platform::Ref<LetterTracingGame> self(this);
    if (auto* manager = GameManager.get())
        manager->onComplete = [self] {
            if (self) self->complete();
        };
}

std::string LetterTracingGame::profileSuffix() {
    return " - Profile: " + std::to_string(UsersController::current());
}

void LetterTracingGame::OnEnable() {
    StartMiniGame();
    stepMonsterAside();
    if (GameObject* title = Title.get()) title->SetActive(true);
    // Comes before FillStones, which destroys the stones' children and with them the shape the
    // manager was last given.
    if (auto* manager = GameManager.get()) manager->DestroyOldShape();
    // Fills the queue that FillStones takes its letters from, so the two calls cannot change
    // places.
    UpdateLettersForGroup();
    FillStones();
    Invoke("initStones", kTitleSeconds, [this] { initStones(); });
    if (Analitics::Instance) Analitics::Instance->treckScreen("Letter Tracing" + profileSuffix());
}

void LetterTracingGame::stepMonsterAside() {
    GameObject* figure = scene()->Find(scene_names::kMonster);
    if (!figure || !MonsterPlace) return;
    const platform::Vec3 at = figure->transform.position();
    // Kept before the walk starts, as onStoneHided sends the monster back to this point after the
    // last letter. The walk itself changes x alone.
    mMonsterHome = at;
    walkMonster(*figure, {*MonsterPlace, at.y, at.z});
}

void LetterTracingGame::walkMonster(GameObject& figure, platform::Vec3 to) {
    platform::TweenOptions walk;
    walk.ease = platform::Ease::InOutQuad;
    platform::Tween::moveWorld(figure, to, kMonsterStepSeconds, walk);
}

bool LetterTracingGame::lettersLeft() const {
    // A negative index turned into size_t would be huge and end the loop at once, hence the max.
    // Stones that FillStones switched off for want of a letter do not count.
    for (size_t k = size_t(std::max(currentStone, 0)); k < Stones.size(); ++k)
        if (LetterTracingStone* stone = Stones[k].get(); stone && stone->gameObject()->activeSelf())
            return true;
    return false;
}

void LetterTracingGame::OnDisable() {
    // Breaks the chain of timers from title to stone to praise, so no stone opens once the game is
    // off.
    CancelInvoke();
    if (GameObject* title = Title.get()) title->SetActive(false);
    // Praise still on show goes with the game, and the reference is cleared so that the next
    // praise does not try to destroy it again.
    if (GameObject* old = FeedbackGO.get(); old && scene()) scene()->Destroy(old);
    FeedbackGO.reset();
}

void LetterTracingGame::init(std::shared_ptr<Monster> monster) {
    BaseMiniGame::init(std::move(monster));
}

void LetterTracingGame::UpdateLettersForGroup() {
    // A developer goes on with the letters not yet traced, so every letter comes round in turn.
    if (UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS && shapesQueue.size() > 2) return;
    // Without user info the group is 6, which is above all five list numbers, so every list is
    // used.
    const int group = UserInfo::Instance ? UserInfo::Instance->GetLastLetterGroup() : 6;
    std::vector<std::string> candidates;
    if (UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS && !LettersForTesting.empty()) {
        candidates = LettersForTesting;
    } else {
        const std::vector<std::string>* groups[] = {&LettersGroup_1, &LettersGroup_2, &LettersGroup_3,
                                                    &LettersGroup_4, &LettersGroup_5};
        // The lists add up: group 3 passes the test for g = 0, 1 and 2 and takes lists 1 to 3,
        // while group 0 takes none.
        for (int g = 0; g < 5; ++g)
            if (group > g) candidates.insert(candidates.end(), groups[g]->begin(), groups[g]->end());
    }
    // A letter the child has traced in its own shape comes in its joined forms too.
    if (UserInfo* progress = UserInfo::Instance.get()) {
        // The count is fixed before the loop because the joined forms go onto the end of the same
        // list; they are not to be looked up in turn. The loop goes by index since push_back may
        // move the storage.
        const size_t letters = candidates.size();
        for (size_t k = 0; k < letters; ++k)
            if (progress->IsLetterTraced(candidates[k]))
                for (auto& form : TR_ShapeLibrary::FormsOf(candidates[k]))
                    candidates.push_back(std::move(form));
    }
    shapesQueue.clear();
    // A Fisher-Yates shuffle from the back: with five letters the first draw is 0 to 4 and settles
    // slot 4, the next is 0 to 3 and settles slot 3. Lists of one or none are left alone.
    for (size_t m = candidates.size(); m >= 2; --m)
        std::swap(candidates[m - 1], candidates[size_t(platform::Random::Range(0, int(m)))]);
    for (auto& letter : candidates)
        if (!letter.empty()) shapesQueue.push_back(letter);
}

void LetterTracingGame::FillStones() {
    // Reset together with mStoneLetters, which complete reads at this index.
    currentStone = 0;
    mStoneLetters.assign(Stones.size(), std::string());
    for (size_t k = 0; k < Stones.size(); ++k) {
        LetterTracingStone* stone = Stones[k].get();
        if (!stone) continue;
        GameObject& holder = *stone->gameObject();
        for (auto& child : holder.children())
            scene()->Destroy(child.get());
        // The library builds the shape at its own place, scale and name under the stone; a letter whose
        // shape cannot be traced was logged there and is passed over for the next one.
        std::unique_ptr<GameObject> made;
        // Ends with the first letter that gives a shape or with an empty queue; in the second case
        // the stone's entry in mStoneLetters stays empty. Letters not reached remain in the queue.
        while (!made && !shapesQueue.empty()) {
            const std::string letter = shapesQueue.front();
            shapesQueue.pop_front();
            if ((made = TR_ShapeLibrary::ShapeFor(letter))) mStoneLetters[k] = letter;
        }
        // With fewer letters than stones, the stones left over stay out of the row.
        holder.SetActive(made != nullptr);
        // The stone takes over the shape and leaves made empty, so the switch above has to test
        // made before this move.
        if (made) holder.addChild(std::move(made));
    }
}

void LetterTracingGame::initStones() {
    if (GameObject* title = Title.get())
        if (auto* pop = title->GetComponent<UIPopInOut>()) pop->PopOut();
    Invoke("LoadNextStone", kFirstStoneDelay, [this] { LoadNextStone(); });
}

LetterTracingStone* LetterTracingGame::stoneInPlay() const {
    // An index past the row and an empty entry both come out as null, so callers need a single
    // test.
    if (currentStone < 0 || currentStone >= int(Stones.size())) return nullptr;
    return Stones[size_t(currentStone)].get();
}

void LetterTracingGame::LoadNextStone() {
    // A stone left without a letter (too few letters taught) is passed over.
    while (currentStone < int(Stones.size()) &&
           (!stoneInPlay() || !stoneInPlay()->gameObject()->activeSelf() || !stoneInPlay()->shape()))
        ++currentStone;
    if (LetterTracingStone* stone = stoneInPlay()) {
        platform::Ref<LetterTracingGame> self(this);
        // Both callbacks are set before OpenGame, so a signal given during that call is not lost.
        stone->onCompleteGame = [self] {
            if (self) self->onStoneLocated();
        };
        stone->onCompleteIdle = [self] {
            if (self) self->onStoneHided();
        };
        stone->OpenGame();
        return;
    }
    // Reached when no stone from currentStone on can be played. That includes the first call if no
    // stone got a shape, so an empty row ends the game instead of waiting.
    if (auto* anim = animController.get()) {
        anim->SetBool("IsSad", false);
        anim->SetInteger("EmotionState", 1);
    }
    if (Analitics::Instance) Analitics::Instance->treckScreen("Letter Tracing Done" + profileSuffix());
    EndMiniGame();
}

void LetterTracingGame::onStoneLocated() {
    LetterTracingStone* stone = stoneInPlay();
    if (!stone) return;
    // Serves once for each opening; LoadNextStone sets it anew for the next stone.
    stone->onCompleteGame = nullptr;
    TR_Shape* shape = stone->shape();
    if (auto* manager = GameManager.get()) manager->loadShape(shape);
    if (shape) shape->init();
    if (auto* audio = AudioController::Instance.get(); audio && !StartTraceingSound.empty())
        audio->PlaySound(StartTraceingSound);
}

// Reached through the manager's onComplete. currentStone stays as it is, because onStoneHided
// still needs this stone when its onCompleteIdle signal comes.
void LetterTracingGame::complete() {
    LetterTracingStone* stone = stoneInPlay();
    if (!stone) return;
    // A letter traced in its own shape opens its joined forms for the games to come.
    const std::string letter =
        size_t(currentStone) < mStoneLetters.size() ? mStoneLetters[size_t(currentStone)] : std::string();
    // Joined forms are not marked: UpdateLettersForGroup looks up the marks of the listed letters,
    // not of the forms it adds.
    if (UserInfo* progress = UserInfo::Instance.get();
        progress && !letter.empty() && !TR_ShapeLibrary::IsForm(letter))
        progress->SetLetterTraced(letter);
    stone->CloseGame();
}

void LetterTracingGame::onStoneHided() {
    if (LetterTracingStone* stone = stoneInPlay()) {
        stone->onCompleteIdle = nullptr;
        if (TR_Shape* shape = stone->shape()) shape->DisableTracingHand();
    }
    // Moves on after the stone's own clearing up, which needs the old index, and before
    // lettersLeft, which would otherwise still count the stone just done.
    ++currentStone;
    // The last letter is done: the monster comes back to the middle during the praise, for its thanks.
    if (!lettersLeft() && mMonsterHome)
        if (GameObject* figure = scene()->Find(scene_names::kMonster)) walkMonster(*figure, *mMonsterHome);
    ShowPositiveFeedback();
    setEmotion(1);
    // Two waits follow each other: the monster stays pleased for kPleasedSeconds, then sd sets its
    // emotion to 0 and kNextStoneDelay passes before the next stone.
    Invoke("sd", kPleasedSeconds, [this] { sd(); });
}

void LetterTracingGame::sd() {
    setEmotion(0);
    Invoke("LoadNextStone", kNextStoneDelay, [this] { LoadNextStone(); });
}

void LetterTracingGame::setEmotion(int state) {
    if (auto* anim = animController.get()) anim->SetInteger("EmotionState", state);
}

void LetterTracingGame::ShowPositiveFeedback() {
    auto* audio = AudioController::Instance.get();
    // The returned clip is handed to the feedback object at the end; without audio it is empty.
    const std::string clip = audio ? audio->PlayFeedback("positive") : std::string();
    if (GameObject* old = FeedbackGO.get()) scene()->Destroy(old);
    // Cleared ahead of the early returns below, so it does not go on naming the object just
    // destroyed.
    FeedbackGO.reset();
    auto* game = GameplayController::Instance.get();
    // The spoken praise has been asked for by now, so a missing feedback object leaves out the
    // picture alone.
    if (!game || game->FeedbackGO.empty()) return;
    GameObject* made = scene()->Instantiate(game->FeedbackGO, gameObject());
    if (!made) return;
    made->transform.localScale = platform::Vec3::one();
    FeedbackGO = made;
    if (auto* feedback = made->GetComponent<Feedback>()) feedback->init(clip);
}
