/*
 * Runs coroutines on a component in a small scene and checks when their parts execute. The tests
 * start routines on a Host, move time on with step or stepSeconds, and read what the routines
 * wrote through references, so those variables have to outlive the last resumption. The waits
 * cover game time, a frame, another routine, a condition and a web request; the early ends cover
 * disabling, destroying and stopping by id.
 */
#include "support/LevelServerBuild.h"
#include "support/TestWorld.h"

#include "platform/Component.h"
#include "platform/Routine.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using testing_support::TestWorld;

namespace {
struct Host : Component {};

Routine waitHalfSecond(std::vector<float>& marks) {
    marks.push_back(Time::time());
    co_await WaitSeconds(0.5f);
    marks.push_back(Time::time());
}

Routine inner(int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine outer(int& steps, bool& after) {
    co_await inner(steps);
    after = true;
}
} // namespace

TEST(Routines, WaitHalfASecondOfGameTime) {
    TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    std::vector<float> marks;
    host->StartCoroutine(waitHalfSecond(marks));
    ASSERT_EQ(marks.size(), 1u) << "the first part runs at once";
    world.stepSeconds(0.45f, 0.05f);
    EXPECT_EQ(marks.size(), 1u);
    // Ten frames of 0.05 make 0.5, but float sums may fall just short, so an eleventh is allowed
    // and the tolerance below covers one late frame.
    world.step(2, 0.05f);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1] - marks[0], 0.5f, 0.051f);

    // Game time is what counts: at half speed the same wait takes twice the frames.
    marks.clear();
    Time::setTimeScale(0.5f);
    host->StartCoroutine(waitHalfSecond(marks));
    int frames = 0;
    // A frame of 0.05 now adds 0.025 of game time, and 0.5 / 0.025 gives the 20 frames expected.
    // The bound of 100 turns a wait that never ends into a failure instead of a hang.
    while (marks.size() < 2 && frames < 100) {
        world.step(1, 0.05f);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
}

TEST(Routines, EndWhenTheirComponentIsDisabledOrDestroyed) {
    TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    std::vector<float> marks;
    host->StartCoroutine(waitHalfSecond(marks));
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    world.stepSeconds(1.0f);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(world.scene().routineCount(), 0u);

    host->StartCoroutine(waitHalfSecond(marks));
    world.scene().Destroy(host->gameObject());
    world.stepSeconds(1.0f);
    // One mark from each routine's first part; a third would mean that one ran on after its object
    // was disabled or destroyed.
    EXPECT_EQ(marks.size(), 2u);
}

TEST(Routines, AwaitAnotherRoutineAndAConditionAndStopById) {
    TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    int steps = 0;
    bool after = false;
    // outer runs straight into inner, which suspends at NextFrame with steps at 1. One frame later
    // inner ends and outer goes on within that same frame.
    host->StartCoroutine(outer(steps, after));
    EXPECT_EQ(steps, 1);
    world.step();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(after);

    bool flag = false, passed = false;
    auto waiter = [](bool& f, bool& p) -> Routine {
        co_await WaitUntil([&f] { return f; });
        p = true;
    };
    RoutineId id = host->StartCoroutine(waiter(flag, passed));
    world.step(3);
    EXPECT_FALSE(passed);
    flag = true;
    world.step();
    EXPECT_TRUE(passed);

    passed = false;
    flag = false;
    id = host->StartCoroutine(waiter(flag, passed));
    host->StopCoroutine(id);
    flag = true;
    world.step(2);
    EXPECT_FALSE(passed);
}

TEST(Routines, ARoutineThatDisablesItsOwnComponentEndsSafely) {
    TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    int after = 0;
    auto selfStop = [](Host* h, int& n) -> Routine {
        co_await NextFrame();
        // The object goes inactive while its routine is running: the body still reaches the next
        // co_await, so n becomes 1, but it is not resumed to make it 2.
        h->gameObject()->SetActive(false);
        ++n;
        co_await NextFrame();
        ++n;
    };
    host->StartCoroutine(selfStop(host, after));
    world.step(3);
    EXPECT_EQ(after, 1);
}

#include "platform/WebRequest.h"
#include "support/TestHttpServer.h"

TEST(Routines, WaitForAWebRequestWhileFramesGoOn) {
    SKIP_WITHOUT_LEVEL_SERVER();
    TestHttpServer server([](const std::string& path) {
        return TestHttpServer::Reply{200, path == "/level0" ? "<XMLLevel/>" : "", true, false};
    });
    TestWorld world;
    auto* host = world.scene().createObject("host")->AddComponent<Host>();
    std::string body;
    int framesAtStart = static_cast<int>(Time::frameCount());
    auto fetch = [](std::string url, std::string& out) -> Routine {
        auto request = WebRequest::get(url, 15);
        co_await WaitFor(request);
        // A failure fills out as well, so the frame loop ends at once and the comparison shows the
        // error text.
        out = request->succeeded() ? request->text() : "failed: " + request->error();
    };
    host->StartCoroutine(fetch(server.url("/level0"), body));
    // Frames go on at their own pace until the answer is there (bounded by wall time, not frames, so a
    // busy machine does not fail the test).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (body.empty() && std::chrono::steady_clock::now() < giveUp) {
        world.step();
        if (body.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(body, "<XMLLevel/>");
    EXPECT_GT(Time::frameCount(), framesAtStart) << "the frame loop went on while the request ran";
}
