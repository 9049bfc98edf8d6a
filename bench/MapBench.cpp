// Opening the level map with 40 and with 400 pins (a map built in memory): the panel is switched on,
// every pin reads its stars and lock, the map scrolls to the level played last, and one frame is
// stepped. A child taps a pin or the map button and must see the map within two frames (33 ms).
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/audio/SndfileDecoder.h"
#include "platform/ui/Canvas.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/MapPanelScene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenMap(benchmark::State& state) {
    platform::installSndfile(); // the map names its tune
    testing_support::TestWorld world;
    platform::GameObject* holder = world.scene().createObject("UserInfo");
    holder->AddComponent<UserInfo>();
    holder->AddComponent<UsersController>();
    platform::GameObject* canvas = world.scene().createObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    const int pins = static_cast<int>(state.range(0));
    platform::GameObject* map = MapPanelScene::build(*canvas, pins);
    for (auto _ : state) {
        map->SetActive(true);
        world.step();
        state.PauseTiming();
        map->SetActive(false);
        world.step();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(pins) + " pins");
}

} // namespace

BENCHMARK(BM_OpenMap)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
