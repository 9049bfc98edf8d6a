#include "scene/CelebrationTemplate.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "services/DestroyAfter.h"
#include "widgets/UICelebrationParticle.h"

using platform::Color;

namespace {
// Pieces thrown out together each time, so a gentle rate still fills the screen with colour.
constexpr int kPiecesAtOnce = 3;
} // namespace

void CelebrationTemplate::registerAll() {
    platform::Resources::registerTemplate(kPath, [](platform::GameObject& root) {
        root.transform.size = {10, 10};
        for (int i = 0; i < kPiecesAtOnce; ++i) {
            platform::GameObject* piece = root.createChild("Piece " + std::to_string(i + 1));
            piece->transform.size = {46, 46};
            auto* picture = piece->AddComponent<platform::Image>();
            picture->preserveAspect = true;
            picture->raycastTarget = false; // confetti never takes a tap meant for a button
            auto* flight = piece->AddComponent<UICelebrationParticle>();
            // The pictures are white; the colours tint them.
            flight->sprites = {"Sprites/Particles/particle_celebration_star",
                               "Sprites/Particles/particle_confetti", "Sprites/Particles/particle_confetti"};
            flight->palette = {Color::rgb255(255, 214, 90),  Color::rgb255(255, 120, 170),
                               Color::rgb255(120, 210, 255), Color::rgb255(140, 230, 120),
                               Color::rgb255(200, 150, 255), Color::white()};
        }
        // The pieces end themselves; the empty holder goes after the longest of them.
        root.AddComponent<DestroyAfter>()->After = 3;
    });
}
