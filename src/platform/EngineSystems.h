#pragma once

namespace platform {

class Engine;

// Adds the per-frame work of animation, tweens, particles and sound to the engine's systems phase.
void installSystems(Engine& engine);

} // namespace platform
