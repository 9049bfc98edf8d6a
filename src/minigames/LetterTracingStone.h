#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>

class TR_Shape;

// One stone of the tracing game's row. It holds a letter shape; it flies to the middle of the screen
// while its letter is traced and back to its place in the row afterwards. Its callbacks serve one trip
// out and back: the owner sets them before the trip and clears them when they have been called.
class LetterTracingStone : public platform::Component {
public:
    static constexpr float kOpenSeconds = 1.0f, kCloseSeconds = 0.6f;

    // The stone is back at its place in the row.
    std::function<void()> onCompleteIdle;
    // The stone has reached the middle.
    std::function<void()> onCompleteGame;
    // World positions (x, y) and scales in the row and in the middle.
    platform::Vec2 IdlePosition{};
    platform::Vec2 IdleScale{1, 1};
    platform::Vec2 GamePosition{};
    platform::Vec2 GameScale{1, 1};

    // The letter shape among the stone's children, or none.
    TR_Shape* shape();
    bool inGame() const { return isInGame; }

    void OpenGame();
    void CloseGame();
    // Back in the row at once; the count is not needed.
    void Reset(float stoneCount);
    void onGame();
    void onIdle();

    void OnDisable() override;

private:
    void fly(platform::Vec2 position, platform::Vec2 scale, float seconds, std::function<void()> done);

    bool isInGame = false;
    platform::Ref<TR_Shape> _shape;
    platform::Vec3 mShapeInitPosition{};
    platform::Vec3 mShapeInitScale = platform::Vec3::one();
};
