#pragma once

namespace platform {

class Engine;

// Adds the per-frame work of animation, tweens, particles and sound to the engine's systems phase, and
// starts the engine with no tweens left over from an earlier one.
void installSystems(Engine& engine);

} // namespace platform
