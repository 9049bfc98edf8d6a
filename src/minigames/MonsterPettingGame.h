#pragma once
#include "minigames/BaseMiniGame.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class MonsterPettingZone;
class UIProgressMarks;

// Petting the monster: the camera zooms in on it, and touch zones lie over parts of its body. Every tap
// or stroke on a zone is a pat: the monster beams, the child hears a cheer, after `NeededPats` pats the
// monster is happy again and after `PatsToClose` the game is won. A child new to it is shown, zone
// after zone, how to pet: the pointing hand over a tap zone, the stroking hand over a stroke zone. The
// zone whose lesson comes next is kept with the child's profile.
class MonsterPettingGame : public BaseMiniGame {
public:
    static constexpr float kZoomedSize = 2.6f;
    static constexpr float kTitleSeconds = 1.0f, kCloseSeconds = 2.0f;
    static constexpr float kWideSize = 5;
    static constexpr float kLiftSeconds = 0.5f;

    static inline platform::Ref<MonsterPettingGame> Instance;

    // Clip paths: the cheer on every pat, and the touch itself, a pat or a stroke; an empty one is skipped.
    std::string Cheering, PatSound, StrokeSound;
    // Its children are the zones.
    platform::Ref<platform::GameObject> PettingZones;
    int NeededPats = 5;
    int PatsToClose = 8;
    // A heart per pat until the game is won, filled as the pats are given; it takes the title's place.
    platform::Ref<UIProgressMarks> Progress;
    // World units the monster rises while the camera zooms, so that all of it shows, feet and all.
    float MonsterLift = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void init(std::shared_ptr<Monster> monster) override;

    void SetEmotion(MonsterPettingZone& zone, int i);
    void StartTutorial();
    void Complete();
    void ZoomIn();
    void onZoomInDone();
    void hideTitle();
    void ActiveteZones(bool val);

    // Lays the zones of a monster over its figure, in the order of their lessons, in place of the last
    // monster's.
    void LayZones(Monster& monster);
    // The zones in hierarchy order, which is the order of their lessons.
    std::vector<MonsterPettingZone*> zones() const;
    int pats() const { return count; }
    // The growth stage a monster is shown at, as the carousel builds its figure.
    static int figureStage(Monster& monster);

private:
    void setMonsterEmotion(int state);
    void liftMonster();
    static std::string profileSuffix();

    int count = 0;
};
