#include "support/TestWorld.h"

#include "platform/Component.h"
#include "platform/EngineContext.h"
#include "platform/PointerEvents.h"
#include "platform/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

namespace {

// Lives as long as the test program, so entries from one test are still here in the next unless
// that test clears them.
std::vector<std::string> gTrace;

// Records every callback it gets, and schedules one of each deferred kind.
struct Recorder : Component, IPointerDownHandler {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { gTrace.push_back(id + ".Awake"); }
    void OnEnable() override { gTrace.push_back(id + ".OnEnable"); }
    void Start() override { gTrace.push_back(id + ".Start"); }
    void Update() override { gTrace.push_back(id + ".Update"); }
    void FixedUpdate() override { gTrace.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { gTrace.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gTrace.push_back(id + ".OnDestroy"); }
    void OnPointerDown(PointerEventData&) override { gTrace.push_back(id + ".PointerDown"); }
};

// Takes id by value so that the coroutine frame owns a copy, still valid when the routine resumes
// in a later frame. Nothing is recorded before the wait, so the entry marks the resumption, not
// the start.
Routine traceNextFrame(std::string id) {
    co_await NextFrame();
    gTrace.push_back(id + ".Routine");
}

} // namespace

TEST(Frame, RunsItsPhasesInTheFixedOrder) {
    TestWorld world;
    gTrace.clear();
    GameObject* parent = world.scene().createObject("parent");
    parent->transform.size = {200, 200};
    parent->AddComponent<Canvas>();
    parent->AddComponent<Image>(); // presses reach raycast targets on a canvas
    auto* a = parent->AddComponent<Recorder>("a");
    GameObject* child = parent->createChild("child");
    child->transform.localPosition = {500, 0};
    auto* b = child->AddComponent<Recorder>("b");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    gTrace.clear();
    world.step(1, 0.02f); // exactly one fixed step is due
    // One phase finishes for both objects before the next begins, parent first: b.Start comes
    // ahead of a.FixedUpdate.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                                "a.Update", "b.Update"}));

    gTrace.clear();
    // Even with a delay of 0 the call is deferred: it runs in the next step, after Update, and not
    // inside Invoke.
    a->Invoke("later", 0, [] { gTrace.push_back("invoke"); });
    a->StartCoroutine(traceNextFrame("a"));
    world.press({0, 0});
    world.scene().Destroy(b->gameObject());
    world.step(1, 0.01f); // no fixed step is due at 0.01 s
    // An object destroyed this frame is no longer updated; it is freed after the routines.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.PointerDown", "a.Update", "invoke", "a.Routine",
                                                "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(world.backend().framesRendered(), 2);
}

TEST(Frame, LongFrameRunsSeveralFixedStepsButIsCapped) {
    TestWorld world;
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = world.scene().createObject("c")->AddComponent<Counter>();
    world.step(1, 0.1f);
    // At 0.02 s a fixed step, a frame of 0.1 s owes 0.1 / 0.02 = 5 steps.
    EXPECT_EQ(c->fixed, 5);
    world.step(1, 5.0f); // a stall is cut to a third of a second
    // The 5 steps of the first frame are still in the counter, so the per-frame cap is added to
    // them.
    EXPECT_LE(c->fixed, 5 + Engine::kMaxFixedStepsPerFrame);
    // Game time advances by the cut delta as well: the 5 s stall adds kMaxDelta to the clock.
    EXPECT_NEAR(Time::time(), 0.1f + Engine::kMaxDelta, 1e-4f);
}

TEST(Lifecycle, EnablingFollowsTheActiveFlagsOfTheParentChain) {
    TestWorld world;
    gTrace.clear();
    GameObject* top = world.scene().createObject("top");
    GameObject* mid = top->createChild("mid");
    mid->SetActive(false);
    auto* r = mid->createChild("leaf")->AddComponent<Recorder>("r");
    EXPECT_TRUE(gTrace.empty()) << "nothing wakes under an inactive parent";

    mid->SetActive(true);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // The leaf's own flags stay on; switching off an ancestor two levels up is enough to disable
    // it.
    top->SetActive(false);
    EXPECT_FALSE(r->isActiveAndEnabled());
    // The component is already off through its parents, so this changes its own flag without a
    // second OnDisable.
    r->setEnabled(false);
    top->SetActive(true);
    EXPECT_FALSE(r->isActiveAndEnabled()) << "a disabled component stays off when its parents come back";
    r->setEnabled(true);
    // Awake appears once although the component was enabled twice. Start is missing because no
    // frame was stepped.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST(DelayedCalls, CancelledByNameAllAtOnceAndByDisabling) {
    TestWorld world;
    auto* c = world.scene().createObject("c")->AddComponent<Recorder>("c");
    std::vector<std::string> ran;
    c->Invoke("EndSegment", 0.5f, [&] { ran.push_back("EndSegment"); });
    c->Invoke("Hint", 0.5f, [&] { ran.push_back("Hint"); });
    c->Invoke("Other", 0.5f, [&] { ran.push_back("Other"); });
    EXPECT_TRUE(c->IsInvoking("Hint"));
    c->CancelInvoke("Hint");
    EXPECT_FALSE(c->IsInvoking("Hint"));
    world.stepSeconds(0.4f);
    EXPECT_TRUE(ran.empty());
    world.stepSeconds(0.2f);
    // The clock has reached 0.4 + 0.2 = 0.6 s, past the 0.5 s due time. Calls due at the same
    // moment run in the order they were scheduled.
    EXPECT_EQ(ran, (std::vector<std::string>{"EndSegment", "Other"}));

    ran.clear();
    c->Invoke("A", 0.3f, [&] { ran.push_back("A"); });
    // No frame passes between the two calls, so the cancelling has to happen in setEnabled itself
    // and not in a later update.
    c->setEnabled(false);
    c->setEnabled(true);
    world.stepSeconds(1.0f);
    EXPECT_TRUE(ran.empty()) << "disabling the component cancels its delayed calls";

    c->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ran.push_back("Tick"); });
    c->Invoke("B", 0.1f, [&] { ran.push_back("B"); });
    // Without a name it drops both the repeating call and the single one.
    c->CancelInvoke();
    world.stepSeconds(0.5f);
    EXPECT_TRUE(ran.empty());
}

TEST(DelayedCalls, RepeatingCallAndOnesDueTheSameFrameRunInDueOrder) {
    TestWorld world;
    auto* c = world.scene().createObject("c")->AddComponent<Recorder>("c");
    std::vector<std::string> ran;
    c->Invoke("late", 0.2f, [&] { ran.push_back("late"); });
    c->Invoke("early", 0.1f, [&] { ran.push_back("early"); });
    // One frame passes both due times, so the order must come from the due times: "late" was
    // scheduled first but runs second.
    world.step(1, 0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    int ticks = 0;
    c->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++ticks; });
    world.stepSeconds(0.55f, 0.05f);
    // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s; the sixth at 0.6 s lies beyond the 0.55 s stepped.
    EXPECT_EQ(ticks, 5);
}

TEST(Handles, EmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    TestWorld world;
    GameObject* o = world.scene().createObject("stone");
    auto* c = o->createChild("inner")->AddComponent<Recorder>("c");
    Ref<GameObject> obj(o);
    Ref<Recorder> comp(c);
    // A handle to the base type made from a derived one must follow the same target and empty with
    // it.
    Ref<Component> base = comp;

    world.scene().Destroy(o);
    EXPECT_TRUE(obj) << "it lives until the end of the frame";
    EXPECT_EQ(world.scene().Find("stone"), nullptr) << "but is no longer found";
    // Destroying "stone" takes its child "inner" along, so the handles to the child's component
    // empty in the same step.
    world.step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    EXPECT_EQ(comp.get(), nullptr);

    auto* d = world.scene().createObject("keeper")->AddComponent<Recorder>("d");
    Ref<Recorder> dref(d);
    world.scene().Destroy(d);
    world.step();
    EXPECT_FALSE(dref);
    EXPECT_NE(world.scene().Find("keeper"), nullptr) << "destroying a component leaves its object";
}

// An hour of frames in one process: a wait begun in a fixed step ends when it should. The clocks used to
// add up in float, the fixed steps' one ran ahead of the frames' one, and after about 47 minutes of play
// a two-second fade begun in a fixed step waited longer than that, and later never seemed to end.
TEST(Frame, AfterAnHourAWaitBegunInAFixedStepEndsOnTime) {
    TestWorld world;
    struct Fader : Component {
        bool begin = false;
        float begun = -1, ended = -1;
        void FixedUpdate() override {
            if (!begin) return;
            begin = false;
            begun = Time::time();
            StartCoroutine(fade());
        }
        Routine fade() {
            co_await WaitSeconds(2);
            ended = Time::time();
        }
    };
    auto* fader = world.scene().createObject("fader")->AddComponent<Fader>();
    world.step(60 * 60 * 60, 1.0f / 60);
    EXPECT_NEAR(Time::time(), 3600, 0.5f) << "an hour of sixtieths adds up to an hour";
    fader->begin = true;
    world.step(3 * 60, 1.0f / 60);
    ASSERT_GE(fader->ended, 0) << "the wait never ended";
    EXPECT_NEAR(fader->ended - fader->begun, 2, 0.05f);
}

// Weeks into one run (a classroom machine left on), a delayed call and a wait still keep time. Game time
// used to be handed out in float, which at 1,000 hours holds it only to a quarter of a second.
TEST(Frame, WeeksIntoOneRunDelayedCallsAndWaitsKeepTime) {
    TestWorld world;
    struct Waiter : Component {
        int64_t called = -1, waited = -1;
        Routine wait() {
            co_await WaitSeconds(2);
            waited = Time::frameCount();
        }
    };
    auto* waiter = world.scene().createObject("waiter")->AddComponent<Waiter>();
    world.step();
    Time::State& clocks = EngineContext::current().time;
    clocks.time = clocks.fixedTime = clocks.unscaledTime = 1000 * 3600.0 + 0.1;
    const int64_t begun = Time::frameCount();
    waiter->Invoke("later", 1, [waiter] { waiter->called = Time::frameCount(); });
    waiter->StartCoroutine(waiter->wait());
    world.step(3 * 60, 1.0f / 60);
    EXPECT_NEAR(static_cast<double>(waiter->called - begun), 60, 2) << "frames of a sixtieth";
    EXPECT_NEAR(static_cast<double>(waiter->waited - begun), 120, 2);
}
