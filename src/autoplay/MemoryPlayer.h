#pragma once
#include "autoplay/ChildHand.h"
#include "autoplay/MiniGamePlayer.h"

#include <map>
#include <string>

class MemoryGame;
class MemoryGameCard;

// The memory game's scripted child, one line per pair it turns: "memory=ب+duck match=1". It glances at
// the cards while they are dealt face up and keeps some of them in mind, and it remembers every card it
// has turned since. It turns a card it does not know; when it knows where that card's partner lies it
// goes there (early on it sometimes picks the wrong one), else it tries another card it does not know.
// A pair it already knows it turns at once. Every tap goes through the screen like a finger's.
class MemoryPlayer : public MiniGamePlayer {
public:
    // The chance to keep a card in mind from the first showing, and to pick wrong in the first moves.
    static constexpr float kGlanceMemory = 0.35f, kEarlySlip = 0.35f;
    static constexpr int kEarlyMoves = 3, kTriesPerTap = 4;
    // How long a tap may take to turn its card before it is tried again.
    static constexpr float kTapTimeout = 1.5f;

    MemoryPlayer(platform::HeadlessBackend& screen, std::ostream& out);
    static std::unique_ptr<MiniGamePlayer> make(platform::HeadlessBackend& screen, std::ostream& out);

    void step(float dt) override;
    bool stuck() const override { return mStuck; }
    std::string stuckReason() const override { return "a card did not turn after several taps"; }
    std::string summary() const override {
        return " pairs=" + std::to_string(mPairs) + " moves=" + std::to_string(mMoves);
    }

    // What a card shows, for the move line: its letter, or its picture's name.
    static std::string cardName(const MemoryGameCard& card);

private:
    enum class Phase { Waiting, First, Second, Judging };
    void glance(MemoryGame& game);
    void remember(const MemoryGameCard& card, int place);
    int pickUnknown(MemoryGame& game, int except) const;
    int knownPartner(MemoryGame& game, int place) const;
    bool knownPair(MemoryGame& game, int& a, int& b) const;
    void tapCard(MemoryGame& game, int place);
    bool faceDown(MemoryGame& game, int place) const;

    ChildHand mHand;
    std::ostream& mOut;
    Phase mPhase = Phase::Waiting;
    // What the child remembers of each place: the card's couple and its side.
    struct Seen {
        const void* couple = nullptr;
        int side = 0;
    };
    std::map<int, Seen> mMemory;
    const MemoryGame* mGame = nullptr;
    bool mGlanced = false;
    int mFirst = -1, mSecond = -1, mPlanned = -1;
    int mTapped = -1, mTries = 0;
    float mWaited = 0;
    int mPairs = 0, mMoves = 0;
    bool mStuck = false;
};
