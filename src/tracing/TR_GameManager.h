#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Physics2D.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TR_Path;
class TR_Shape;
class TR_WinDialog;
namespace platform {
class Camera;
class GameObject;
class Image;
class ParticleSystem;
} // namespace platform

// Runs the tracing of one letter shape at a time: finds what lies under the finger, lets the child start
// only the first stroke not yet traced, turns finger positions into fill amounts, and once every stroke
// is traced shows the win dialog for a second and reports to its owner. It works in the world of the
// play canvas camera (canvas units).
class TR_GameManager : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_GameManager)

    std::function<void()> onComplete;
    bool isRunning = true;
    // Templates for the manager's own random choice (CreateShape).
    std::vector<platform::Ref<platform::GameObject>> shapes;
    platform::Color currentPencilColor = platform::Color::rgb255(0x5c, 0xb8, 0xff);
    platform::Ref<platform::GameObject> shapeParent;
    platform::Ref<TR_Shape> shape;
    platform::Ref<platform::GameObject> hand;
    platform::Ref<platform::ParticleSystem> brightEffect;
    platform::Ref<TR_WinDialog> winDialog;
    // Resource paths of the clips played in turn when a stroke is traced; empty entries are unset.
    std::vector<std::string> correctSFX;
    std::string wrongSFX;
    // The camera used when no level play is running to lend its canvas camera.
    platform::Ref<platform::Camera> canvasCamera;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void loadShape(TR_Shape* newShape);
    void DestroyOldShape();
    void EnableGameManager() { isRunning = true; }
    void DisableGameManager() { isRunning = false; }
    void CreateShape();
    void ReleasePath();
    void SetHandDefaultSize();
    void SetHandClickSize();
    void HideWinDialog();
    // The finger in world units of `camera` (canvas units without one), at depth 0.
    static platform::Vec3 GetCurrentPlatformClickPosition(const platform::Camera* camera);

    // For tests and tools.
    TR_Path* currentPath() const { return path.get(); }
    float currentFillAmount() const { return fillAmount; }
    float currentTargetQuarter() const { return targetQuarter; }

private:
    platform::Camera* tracingCamera() const;
    void onPointerDown(platform::Vec3 at);
    void startZoneStep(const platform::RaycastHit2D& hit);
    void resetPath();
    void radialFill();
    void linearFill();
    void pointFill();
    void checkPathComplete();
    void onShapeFinished();
    std::string nextCorrectSFX();
    // Strokes that cannot be traced (no fill image or start zone) are logged and counted as done.
    void skipBrokenPaths();
    void playClip(const std::string& clipPath);

    platform::Ref<TR_Path> path;
    platform::Ref<platform::Image> pathFillImage;
    std::deque<platform::Ref<platform::GameObject>> shapesQueue;
    platform::Vec3 clickPostion{};
    platform::Vec2 direction{};
    float angle = 0, angleOffset = 0, clockWiseSign = 1;
    float fillAmount = 0;
    platform::Vec3 cursorDefaultSize = platform::Vec3::one(), cursorClickSize = platform::Vec3::one();
    float targetQuarter = 90;
    size_t lastCorrectSFXIndex = 0;
    platform::RaycastHit2D hit2d;
};
