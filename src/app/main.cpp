#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backends/headless/HeadlessBackend.h"

#include <memory>

// Until the window exists the game runs its frame loop headless for a moment and exits.
int main() {
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    for (int frame = 0; frame < 60; ++frame) engine.step(1.0f / 60.0f);
    platform::Log::info("Alifba ran 60 frames headless");
    return 0;
}
