#include "letters/RequestRecorder.h"

#include "content/Segment.h"
#include "game/GameContext.h"
#include "letters/BoosterController.h"
#include "letters/LetterController.h"
#include "letters/MonsterCalloutController.h"
#include "platform/KeyValueStore.h"
#include "progress/LetterTallies.h"
#include "progress/UsersController.h"
#include "shared/PlayHost.h"

void RequestRecorder::StoneEaten(MonsterCalloutController& callout, LetterController& stone) {
    if (dynamic_cast<BoosterController*>(&stone) || !stone.stone()) return;
    auto* host = PlayHost::current();
    Segment* segment = host ? host->CurrentSegment() : nullptr;
    if (!segment || segment->MonsterRequiredLetters.empty()) return;
    // Each segment has a callout of its own: a new one is a new request.
    GameContext::RecordedRequest& request = GameContext::current().request;
    if (!(request.callout == &callout)) {
        request.callout = &callout;
        request.decided = false;
        // The countdown runs from the moment the stones show, and stands still while play is paused.
        request.firstFeed = host->CountdownCounter();
    }
    if (request.decided) return;

    const auto& required = segment->MonsterRequiredLetters;
    const bool word = isWordKind(callout.mMonsterInputType);
    std::string asked = required[0];
    if (word)
        for (size_t i = 1; i < required.size(); ++i)
            asked += required[i];
    RequestOutcome outcome;
    outcome.kind = callout.mMonsterInputType;
    outcome.seconds = request.firstFeed;
    outcome.right = callout.IsGoodLetter(&stone, callout.requiredLetterIndex);
    if (!outcome.right)
        outcome.fed = stone.stone()->value;
    else if (word && callout.requiredLetterIndex + 1 < static_cast<int>(required.size()))
        return; // the word is not fed whole yet
    request.decided = true;
    LetterTallies::record(platform::KeyValueStore::instance(), UsersController::current(), asked, outcome);
}
