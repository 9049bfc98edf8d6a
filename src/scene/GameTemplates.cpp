#include "scene/GameTemplates.h"

#include "scene/BackgroundTemplates.h"
#include "scene/BonusPuzzleScene.h"
#include "scene/BoosterTemplates.h"
#include "scene/CalloutTemplates.h"
#include "scene/CelebrationTemplate.h"
#include "scene/CountToTenScene.h"
#include "scene/FeedbackTemplates.h"
#include "scene/FlashTemplate.h"
#include "scene/MonsterFigureTemplates.h"
#include "scene/SadMonsterTemplates.h"
#include "scene/ScoreBubbleTemplate.h"
#include "scene/ScreenScenes.h"
#include "scene/StoneTemplates.h"

void GameTemplates::registerAll() {
    // Level play: backgrounds (with their ambient pieces), stones, boosters, the callout, the monster
    // figures, the score bubble, the praise pictures and the bonus puzzle.
    BackgroundTemplates::registerAll();
    StoneTemplates::registerAll();
    BoosterTemplates::registerAll();
    CalloutTemplates::registerAll();
    MonsterFigureTemplates::registerAll();
    ScoreBubbleTemplate::registerAll();
    FeedbackTemplates::registerAll();
    BonusPuzzleScene::registerAll();
    // The popups and screens around it.
    SadMonsterTemplates::registerAll();
    CelebrationTemplate::registerAll();
    FlashTemplate::registerAll();
    ScreenScenes::registerMiniGamesBackground();
    CountToTenScene::registerBackground();
}
