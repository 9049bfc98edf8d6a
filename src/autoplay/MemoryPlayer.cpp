/*
 * Plays a game of pairs from an imperfect memory of the cards seen. A step moves the finger,
 * starts afresh when another game instance appears, takes one glance at the dealt cards, and makes
 * sure the last tap turned its card before anything else is decided. Then the phases run in a
 * circle: choose and tap a first card, choose a second once the first is open, record the result,
 * and wait for the board to settle. Memory is keyed by position on the board and filled by the
 * glance and by each card turned.
 */
#include "autoplay/MemoryPlayer.h"

#include "minigames/MemoryGame.h"
#include "minigames/MemoryGameCard.h"
#include "minigames/MemoryGameCouple.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

#include <optional>
#include <ostream>
#include <vector>

using Status = MemoryGameCard::CardStatus;

namespace {

MemoryGameCard* cardAt(MemoryGame& game, int place) {
    if (place < 0 || place >= int(game.cards.size())) return nullptr;
    return game.cards[size_t(place)].get();
}

// Cards without a couple go with nothing; otherwise the couples decide, given which side of its
// couple each card is.
bool goTogether(const MemoryGameCard& a, const MemoryGameCard& b) {
    return a.Couple && b.Couple && MemoryGameCouple::matches(*a.Couple, a.place(), *b.Couple, b.place());
}

} // namespace

MemoryPlayer::MemoryPlayer(platform::HeadlessBackend& screen, std::ostream& out) : mHand(screen), mOut(out) {}

std::unique_ptr<MiniGamePlayer> MemoryPlayer::make(platform::HeadlessBackend& screen, std::ostream& out) {
    return std::make_unique<MemoryPlayer>(screen, out);
}

// For the log: the letter for side 1, else the last part of the picture's path, so "a/b/cat" gives
// "cat". A path without a slash comes out whole, since npos + 1 wraps to 0.
std::string MemoryPlayer::cardName(const MemoryGameCard& card) {
    const MemoryGameCouple* couple = card.Couple.get();
    if (!couple) return "?";
    if (card.place() == 1) return couple->letter;
    const std::string& picture = couple->image2;
    return picture.substr(picture.find_last_of('/') + 1);
}

void MemoryPlayer::remember(const MemoryGameCard& card, int place) {
    mMemory[place] = {card.Couple.get(), card.place()};
}

// Each card is remembered or missed by its own random draw, so the child may know one half of a
// pair and not the other.
void MemoryPlayer::glance(MemoryGame& game) {
    for (int place = 0; place < int(game.cards.size()); ++place)
        if (MemoryGameCard* card = cardAt(game, place); card && platform::Random::value() < kGlanceMemory)
            remember(*card, place);
}

bool MemoryPlayer::faceDown(MemoryGame& game, int place) const {
    MemoryGameCard* card = cardAt(game, place);
    return card && card->status() == Status::Close && !card->matched();
}

// Prefers face-down cards not yet in memory and falls back to any face-down one; -1 when none is
// left. Passing -1 as `except` rules nothing out. The index relies on Range leaving out its upper
// bound.
int MemoryPlayer::pickUnknown(MemoryGame& game, int except) const {
    std::vector<int> unknown, any;
    for (int place = 0; place < int(game.cards.size()); ++place) {
        if (place == except || !faceDown(game, place)) continue;
        any.push_back(place);
        if (!mMemory.count(place)) unknown.push_back(place);
    }
    const std::vector<int>& from = unknown.empty() ? any : unknown;
    return from.empty() ? -1 : from[size_t(platform::Random::Range(0, int(from.size())))];
}

// Memory only decides which places may be considered; whether two cards match is asked of the
// cards on the board. The card at `place` need not be remembered itself.
int MemoryPlayer::knownPartner(MemoryGame& game, int place) const {
    MemoryGameCard* card = cardAt(game, place);
    if (!card) return -1;
    for (const auto& [other, seen] : mMemory) {
        MemoryGameCard* candidate = cardAt(game, other);
        if (other != place && candidate && faceDown(game, other) && goTogether(*card, *candidate))
            return other;
    }
    return -1;
}

// Takes the first remembered pair still face down; `a` and `b` are left untouched when there is
// none.
bool MemoryPlayer::knownPair(MemoryGame& game, int& a, int& b) const {
    for (const auto& [place, seen] : mMemory) {
        if (!faceDown(game, place)) continue;
        if (const int partner = knownPartner(game, place); partner >= 0) {
            a = place;
            b = partner;
            return true;
        }
    }
    return false;
}

// The point is fixed when the tap is queued. The finger travels there before pressing, and the
// wait for the card to turn starts again from zero, while the count of tries carries on.
void MemoryPlayer::tapCard(MemoryGame& game, int place) {
    MemoryGameCard* card = cardAt(game, place);
    if (!card) return;
    const platform::Vec2 at = card->transform().position().xy();
    mHand.moveTo([at] { return std::optional<platform::Vec2>(at); });
    mHand.tap([at] { return std::optional<platform::Vec2>(at); });
    mTapped = place;
    mWaited = 0;
}

void MemoryPlayer::step(float dt) {
    mHand.step(dt);
    MemoryGame* game = MemoryGame::Instance.get();
    if (!game || !game->gameObject()->activeInHierarchy() || game->cards.empty()) return;
    // What was seen belongs to one deal, so a new game instance clears it and allows another
    // glance.
    if (game != mGame) {
        mGame = game;
        mMemory.clear();
        mGlanced = false;
        mPhase = Phase::Waiting;
    }
    // The cards are dealt face up: the child looks once, as they turn down.
    if (!mGlanced && game->ready() > 0) {
        glance(*game);
        mGlanced = true;
    }
    if (mHand.busy()) return;

    // A tap that has not turned its card is tried again.
    if (mTapped >= 0) {
        MemoryGameCard* card = cardAt(*game, mTapped);
        // The time adds up only while the hand is idle and the card is still closed, so the
        // finger's travel does not count towards the timeout.
        if (card && card->status() == Status::Close && (mWaited += dt) > kTapTimeout) {
            if (++mTries > kTriesPerTap) {
                mStuck = true;
                return;
            }
            tapCard(*game, mTapped);
            return;
        }
        if (card && card->status() == Status::Close) return;
        // The card has left the closed state, so the tap worked and the next one gets its full
        // number of tries.
        mTapped = -1;
        mTries = 0;
    }

    switch (mPhase) {
    case Phase::Waiting: {
        if (game->isPause || game->openCards() > 0 || game->allMatched()) return;
        int a = -1, b = -1;
        // A pair known in full fixes both taps now; otherwise the first card is a guess and -1
        // leaves the second open until that card is seen.
        if (knownPair(*game, a, b)) {
            mFirst = a;
            mPlanned = b;
        } else {
            mFirst = pickUnknown(*game, -1);
            mPlanned = -1;
        }
        if (mFirst < 0) return;
        tapCard(*game, mFirst);
        mPhase = Phase::First;
        return;
    }
    case Phase::First: {
        MemoryGameCard* first = cardAt(*game, mFirst);
        // The card is read only once fully open, and the second choice depends on what it shows.
        if (!first || first->status() != Status::Open) return;
        remember(*first, mFirst);
        mSecond = mPlanned >= 0 ? mPlanned : knownPartner(*game, mFirst);
        // Early on the child sometimes goes for the wrong card it thinks it remembers.
        if (mSecond >= 0 && mMoves < kEarlyMoves && platform::Random::value() < kEarlySlip) {
            // A slip needs a known partner to stray from, and keeps that partner when no other
            // card can be picked.
            const int slip = pickUnknown(*game, mFirst);
            if (slip >= 0 && slip != mSecond) mSecond = slip;
        }
        if (mSecond < 0) mSecond = pickUnknown(*game, mFirst);
        if (mSecond < 0) return;
        tapCard(*game, mSecond);
        mPhase = Phase::Second;
        return;
    }
    case Phase::Second: {
        MemoryGameCard* first = cardAt(*game, mFirst);
        MemoryGameCard* second = cardAt(*game, mSecond);
        // The second card may already be marked wrong when this runs, so both states count as
        // having been seen.
        if (!first || !second || (second->status() != Status::Open && second->status() != Status::Wrong))
            return;
        remember(*second, mSecond);
        const bool match = second->matched();
        // Counted and printed here once per pair of taps; leaving the phase straight away keeps
        // later frames from reporting the same move again.
        ++mMoves;
        mPairs += match ? 1 : 0;
        mOut << "memory=" << cardName(*first) << "+" << cardName(*second) << " match=" << (match ? 1 : 0)
             << '\n'
             << std::flush;
        mPhase = Phase::Judging;
        return;
    }
    case Phase::Judging:
        // The pair is judged once no card is up or turning: matched ones stay, wrong ones are down.
        if (!game->isPause && game->openCards() == 0) mPhase = Phase::Waiting;
        return;
    }
}
