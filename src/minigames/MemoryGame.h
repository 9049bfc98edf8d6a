#pragma once
#include "minigames/BaseMiniGame.h"
#include "minigames/MemoryGameCouple.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <memory>
#include <string>
#include <vector>

class MemoryGameCard;

// The memory game: twelve cards are dealt face up and turn face down one after another; the child turns
// two at a time. A letter and a picture of its word stay open, bounce and the word is heard; two that do
// not go together shake and turn back. When every card is matched they pop away and the game is won.
// The couples come from the letter groups the child has reached; with too few of them for twelve cards
// the game is not dealt and the child is back on the mini-game screen.
class MemoryGame : public BaseMiniGame {
public:
    static constexpr float kTitleSeconds = 1.5f, kCardPopInterval = 0.1f, kPopSpeed = 5;
    static constexpr float kHideDelay = 1.0f, kWinDelay = 0.3f, kPlaceDelay = 0.2f;
    // The camera rises this high while the cards are out, so the monster peeks from below them.
    static constexpr float kCameraHeight = 1;

    static inline platform::Ref<MemoryGame> Instance;

    float firstShowing = 2;
    // Degrees a turning card turns per frame.
    float rotateSpeed = 1;
    float shakeTime = 1;
    // How far a wrong card tilts either way while it shakes, in degrees.
    float shakeDegrees = 1;
    std::vector<std::string> CardTopSprites;
    std::string CardFlipSFX, CardMatchSFX, CardNotMatchSFX;
    platform::Ref<platform::GameObject> Title;
    std::vector<platform::Ref<MemoryGameCard>> cards;
    std::vector<std::shared_ptr<MemoryGameCouple>> CouplesGroup_1, CouplesGroup_2, CouplesGroup_3,
        CouplesGroup_4, CouplesGroup_5, CouplesGroup_6;
    // Templates of the effects every card gets a copy of; none: the card has no such effect.
    platform::Ref<platform::GameObject> FlipParticle, MatchParticle;
    bool isPause = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void init(std::shared_ptr<Monster> monster) override;

    void initGame();
    void onCardOpen(MemoryGameCard& card);
    void onCompleted();
    void UpdateLettersFroGroup();
    static void ShuffleCoupleList(std::vector<std::shared_ptr<MemoryGameCouple>>& list);
    static void ShuffleIntList(std::vector<int>& list);
    void hideAllCards();

    // The groups reached hold couples enough for every card.
    bool canDeal() const { return Couples.size() * 2 >= cards.size(); }
    const std::vector<std::shared_ptr<MemoryGameCouple>>& couples() const { return Couples; }
    int openCards() const { return numOpen; }
    int completed() const { return completedCards; }
    int ready() const { return readyCards; }
    MemoryGameCard* selected() const { return selectedCard.get(); }
    const std::string& cover() const { return mCover; }
    // Every card has been matched and the win is on its way.
    bool allMatched() const { return !cards.empty() && completedCards >= int(cards.size()); }

private:
    friend class MemoryGameCard;
    platform::Routine showAllCards();
    platform::Routine delayHideAllCards();
    void backToScreen();
    void play(const std::string& clip) const;
    void numOpenDown();
    static std::string profileSuffix();

    std::vector<std::shared_ptr<MemoryGameCouple>> Couples;
    platform::Ref<MemoryGameCard> selectedCard;
    int readyCards = 0, completedCards = 0, numOpen = 0;
    bool updateCamera = false;
    std::string mCover;
};
