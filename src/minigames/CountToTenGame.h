#pragma once
#include "minigames/BaseMiniGame.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class CountTo10Letter;
class UIProgressMarks;
namespace platform {
class Camera;
}

// Count to ten: the numbers 1 to 10 come one at a time, each on a tile at a random place, and the child
// drags each into the monster's mouth. The monster eats it, the number is spoken and the next one comes.
// After ten the monster calms down, cheers a second later, and the game is won.
class CountTo10Game : public BaseMiniGame {
public:
    enum class HappyEvolution { Sad = 0, IdleSad = 1, Idle = 2, Happy = 3, Done = 4 };
    static constexpr int kNumbers = 10;
    static constexpr float kCalmSeconds = 1.0f, kTitleSeconds = 1.5f;

    static inline platform::Ref<CountTo10Game> Instance;

    // Tile i carries the number i + 1.
    std::vector<platform::Ref<CountTo10Letter>> letters;
    // The places a tile may appear at; the game spreads them anew each time it begins (layoutPlaces).
    std::vector<platform::Ref<platform::GameObject>> LettersLocations;
    // The drop target over the monster's mouth; it stays over the mouth wherever the monster stands.
    platform::Ref<platform::GameObject> MonsterMouthHit;
    platform::Ref<platform::GameObject> Title;
    // The ten numbers in a row at the top, lit as they are eaten; it takes the title's place.
    platform::Ref<UIProgressMarks> Progress;
    // The background the game is played on, by the name the level play loads it by; the screen's own
    // comes back when the game ends. Empty: the screen's own.
    std::string Background;
    // Clip paths; an empty one is skipped.
    std::vector<std::string> SoundCorrectAnswers;
    std::string SoundEat, SoundCorrentLetter, SoundCorrentLetterFinish;
    // Heard when a number that is not the one asked for reaches the mouth.
    std::string SoundWrong;
    // The room the places are spread over, and what they keep clear of besides the monster.
    platform::Rect PlacesArea{};
    std::vector<platform::Rect> PlacesKeepClear;
    platform::Vec2 TileSize{};
    float PlacesGap = 0;
    // The monster's figure, in world units, as it stands unscaled.
    platform::Vec2 MonsterSize{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void init(std::shared_ptr<Monster> monster) override;

    void onStartDragLetter();
    void onEndDragLetter(CountTo10Letter* letter);
    void ApproveDigit(CountTo10Letter* letter);
    void EnableCurrentDigit();
    void startHappyEvolution();
    void Complete();
    void hideTitle();

    // The monster's mouth in the canvas' centred units; (0, 0) without a monster.
    platform::Vec2 mouthPoint() const;
    // Spreads the places over the free screen, clear of the monster as it stands now.
    void layoutPlaces();

    // The camera the canvas is seen through for pointer tests: the level play's, else none (overlay).
    static const platform::Camera* canvasCamera();

    // For tests, the tour and the autoplay.
    int currentDigit() const { return CurrentDigit; }
    HappyEvolution happyEvolution() const { return currentHappyEvolution; }
    CountTo10Letter* letterInPlay() const;
    // One of the game's own ten tiles, not a copy of one.
    bool owns(const CountTo10Letter& letter) const;

private:
    void setState(const char* parameter, int value);
    void placeMouthHit();
    void showBackground(const std::string& name);
    // The canvas rectangle the monster's figure covers, if there is a monster.
    bool monsterRect(platform::Rect& out) const;
    static void play(const std::string& clip, float volume);

    int CurrentDigit = 1;
    HappyEvolution currentHappyEvolution = HappyEvolution::Sad;
};
