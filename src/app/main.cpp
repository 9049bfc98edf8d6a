#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/Log.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "scene/DemoScene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    std::string screenshot;
    long frames = -1; // run this many frames, then stop (the screenshot is of the last)
    int width = 1280, height = 800;
};

void usage() {
    std::fprintf(stderr, "usage: alifba [--headless] [--window WxH] [--screenshot FILE.png] [--frames N]\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (a == "--frames" && hasValue) {
            o.frames = std::strtol(argv[++i], nullptr, 10);
            if (o.frames < 1) return false;
        } else if (a == "--window" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    constexpr float kStep = 1.0f / 60.0f;

    if (o.headless) {
        platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
        platform::installSystems(engine);
        DemoScene::build(engine.scene());
        long frames = o.frames > 0 ? o.frames : 60;
        for (long f = 0; f < frames; ++f)
            engine.step(kStep);
        platform::Log::info("Alifba ran " + std::to_string(frames) + " frames headless");
        return 0;
    }

    // A screenshot needs no display: the frames are drawn offscreen at a steady 60 a second.
    bool offscreen = !o.screenshot.empty();
    platform::SdlBackend::Options so;
    so.mode = offscreen ? platform::SdlBackend::Mode::Offscreen : platform::SdlBackend::Mode::Window;
    so.width = o.width;
    so.height = o.height;
    auto backend = std::make_unique<platform::SdlBackend>(so);
    platform::SdlBackend* sdl = backend.get();
    if (!sdl->ok()) return 1;
    platform::Engine engine(std::move(backend));
    platform::installSystems(engine);
    if (!offscreen) platform::sdl::OpenAlAudioDevice::install(); // silent when there is no sound card
    DemoScene::build(engine.scene());

    if (offscreen) {
        long frames = o.frames > 0 ? o.frames : 1;
        for (long f = 0; f < frames; ++f)
            engine.step(kStep);
        return sdl->savePng(o.screenshot) ? 0 : 1;
    }
    long frame = 0;
    engine.run([&] { return o.frames < 0 || frame++ < o.frames; });
    return 0;
}
