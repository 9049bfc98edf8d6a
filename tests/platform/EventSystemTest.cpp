/*
 * Checks how pointer input becomes events on UI objects: who takes a press, how events bubble, and
 * when a click, drag, drop, enter or exit is sent. The tests build canvases and widgets, feed in
 * presses and moves in canvas units, and step a frame so that the event system handles them.
 * Handlers write to one shared list in the order they are called, and comparing that list checks
 * order as well as content. Reading it with take() also empties it, so a comparison covers what
 * came since the last one.
 */
#include "support/TestWorld.h"

#include "platform/PointerEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

namespace {

// A global, because the components that write to it know nothing of the fixture.
std::vector<std::string> gEvents;

// Writes "object.Event" for every pointer event that reaches it.
struct Spy : Component,
             IPointerDownHandler,
             IPointerUpHandler,
             IPointerClickHandler,
             IPointerEnterHandler,
             IPointerExitHandler,
             IBeginDragHandler,
             IDragHandler,
             IEndDragHandler,
             IDropHandler {
    void note(const char* what) { gEvents.push_back(gameObject()->name + "." + what); }
    void OnPointerDown(PointerEventData&) override { note("Down"); }
    void OnPointerUp(PointerEventData&) override { note("Up"); }
    void OnPointerClick(PointerEventData&) override { note("Click"); }
    void OnPointerEnter(PointerEventData&) override { note("Enter"); }
    void OnPointerExit(PointerEventData&) override { note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { note("Drag"); }
    void OnEndDrag(PointerEventData&) override { note("EndDrag"); }
    void OnDrop(PointerEventData&) override { note("Drop"); }
};

// Handles the press alone, so ups and clicks that reach its object leave no trace in the list.
struct DownOnly : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { gEvents.push_back(gameObject()->name + ".Down"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    // The list outlives the fixture, so events of an earlier test would otherwise still be in it.
    void SetUp() override { gEvents.clear(); }

    GameObject* canvas(const char* name, int order = 0) {
        GameObject* c = world.scene().createObject(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        return c;
    }
    // A 100x100 image centred at `at`.
    GameObject* widget(GameObject* parent, const char* name, Vec2 at, bool spy = true) {
        // The Image is what a raycast can hit. Without a Spy the widget still catches the pointer,
        // but its events go on to a parent.
        GameObject* o = parent->createChild(name);
        o->transform.localPosition = at;
        o->AddComponent<Image>();
        if (spy) o->AddComponent<Spy>();
        return o;
    }
    std::vector<std::string> take() {
        auto out = gEvents;
        gEvents.clear();
        return out;
    }
    TestWorld world;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(EventSystemTest, TheTopMostRaycastTargetTakesThePress) {
    GameObject* back = canvas("back", 0);
    GameObject* front = canvas("front", 5);
    widget(front, "high", {0, 0});
    // Created later and so later in the hierarchy, but its canvas sorts below.
    GameObject* low = canvas("later", -1);
    widget(low, "low", {0, 0});
    widget(back, "under", {0, 0});
    GameObject* over = widget(back, "over", {200, 0});
    widget(back, "overTop", {200, 0});

    struct Case {
        const char* what;
        Vec2 at;
        std::function<void()> before;
        const char* expected;
    };
    // The cases build on each other, as no change is undone, so their order matters. child(2) of
    // the back canvas is overTop, after under and over. At (0, 0) the press falls from high to
    // under once the front group lets it through, and to low on the canvas of order -1 once under
    // is switched off.
    std::vector<Case> cases = {
        {"the higher sorting order wins", {0, 0}, [] {}, "high.Down"},
        {"a later sibling draws on top", {200, 0}, [] {}, "overTop.Down"},
        {"raycastTarget off lets the touch through",
         {200, 0},
         [&] { over->parent()->child(2)->GetComponent<Image>()->raycastTarget = false; },
         "over.Down"},
        {"a part shrunk to nothing (before it pops in) catches no touch anywhere",
         {200, 0},
         [&] {
             // A scale of zero has no inverse, so a careless hit test could find every point
             // inside. The front canvas sorts highest, so such a hit would win over the expected
             // widget although it lies elsewhere.
             widget(front, "shrunk", {500, 300})->transform.localScale = {0, 0, 0};
         },
         "over.Down"},
        {"a group that blocks no raycasts lets it through",
         {0, 0},
         [&] { front->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "under.Down"},
        {"an inactive object takes nothing",
         {0, 0},
         [&] { back->FindChild("under")->SetActive(false); },
         "low.Down"},
    };
    for (auto& c : cases) {
        c.before();
        world.press(c.at);
        world.step();
        world.release(c.at);
        world.step();
        Events got = take();
        // An Enter may come before the press, so the first Down is searched for instead of taking
        // the first event.
        auto down = std::find_if(got.begin(), got.end(), [](auto& s) { return s.ends_with(".Down"); });
        ASSERT_NE(down, got.end()) << c.what;
        EXPECT_EQ(*down, c.expected) << c.what;
        // No widget lies there. The exits this causes are thrown away by the take() that follows.
        world.move({-600, -380}); // leave, so the next case starts from nothing
        world.step();
        take();
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    GameObject* c = canvas("canvas");
    GameObject* card = widget(c, "card", {0, 0}, false);
    card->AddComponent<DownOnly>();
    // Lies on top of the card and covers it fully, so it is what the press hits. With no handler
    // on it, the press goes up to the card.
    GameObject* picture = widget(card, "picture", {0, 0}, false); // no handler of its own
    (void)picture;
    world.tap({0, 0});
    EXPECT_EQ(take(), (Events{"card.Down"}));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressAndNoDrag) {
    GameObject* c = canvas("canvas");
    widget(c, "a", {0, 0});
    widget(c, "b", {300, 0});

    world.tap({0, 0});
    EXPECT_EQ(take(), (Events{"a.Enter", "a.Down", "a.Up", "a.Click"}));

    // Released over another object: up goes to the press, no click; a drag began, so b gets the drop.
    world.press({0, 0});
    world.step();
    world.move({300, 0});
    world.step();
    world.release({300, 0});
    world.step();
    // There is no a.Enter, as the pointer was still on a after the tap. The drop reaches b after
    // a's Up and before its EndDrag.
    EXPECT_EQ(take(), (Events{"a.Down", "a.Exit", "b.Enter", "a.BeginDrag", "a.Drag", "a.Up", "b.Drop",
                              "a.EndDrag"}));

    // A drag out and back onto the same object: still no click.
    world.press({0, 0});
    world.step();
    // 40 is past the threshold but still inside the widget, which reaches 50 to each side. The
    // pointer never leaves it, so the drag alone rules out the click.
    world.move({40, 0});
    world.step();
    world.release({0, 0});
    world.step();
    Events got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "a.Click"), 0);
    EXPECT_EQ(got.back(), "a.EndDrag");
}

TEST_F(EventSystemTest, ADragStartsOnlyPastTheThresholdAndStaysWithItsObject) {
    GameObject* c = canvas("canvas");
    widget(c, "stone", {0, 0});
    world.press({0, 0});
    world.step();
    world.move({6, 0}); // under 10 reference pixels
    world.step();
    EXPECT_EQ(take(), (Events{"stone.Enter", "stone.Down"}));
    // 12 from the press but 6 from the last position: the distance is measured from where the
    // press began.
    world.move({12, 0});
    world.step();
    world.move({500, 300}); // far off the stone: the drag still goes to it
    world.step();
    world.release({500, 300});
    world.step();
    // BeginDrag and the first Drag come in the same frame. The Exit does not end the drag, and
    // without a widget under the release there is no Drop.
    EXPECT_EQ(take(), (Events{"stone.BeginDrag", "stone.Drag", "stone.Exit", "stone.Drag", "stone.Up",
                              "stone.EndDrag"}));
}

TEST_F(EventSystemTest, DragThresholdScalesWithTheScreen) {
    // The threshold grows to 20 screen pixels here. Unscaled, the 16 pixels moved below would pass
    // 10 and start a drag.
    world.backend().setScreenSize({2560, 1600}); // two screen pixels per canvas unit
    world.step();
    GameObject* c = canvas("canvas");
    widget(c, "stone", {0, 0});
    world.press({0, 0});
    world.step();
    world.move({8, 0}); // 16 screen pixels, but under 10 reference pixels
    world.step();
    EXPECT_EQ(take(), (Events{"stone.Enter", "stone.Down"}));
}

TEST_F(EventSystemTest, EnterAndExitGoOnlyToTheChainThatChanged) {
    GameObject* c = canvas("canvas");
    GameObject* panel = widget(c, "panel", {0, 0});
    // Spans 300 to each side and 150 up and down. The children cover x from -200 to -100 and from
    // 100 to 200, so (0, 0) is on the panel alone and (0, 390) is outside it.
    panel->transform.size = {600, 300};
    widget(panel, "left", {-150, 0});
    widget(panel, "right", {150, 0});
    world.move({-150, 0});
    world.step();
    // The innermost object comes first, then its parent.
    EXPECT_EQ(take(), (Events{"left.Enter", "panel.Enter"}));
    world.move({150, 0});
    world.step();
    // The panel holds both children, so the pointer never left it and it gets neither an Exit nor
    // an Enter.
    EXPECT_EQ(take(), (Events{"left.Exit", "right.Enter"}));
    world.move({0, 0}); // onto the panel itself
    world.step();
    EXPECT_EQ(take(), (Events{"right.Exit"}));
    world.move({0, 390});
    world.step();
    EXPECT_EQ(take(), (Events{"panel.Exit"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheButtonPressedInIt) {
    GameObject* c = canvas("canvas");
    GameObject* view = c->createChild("view");
    view->transform.size = {400, 400};
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->createChild("content");
    // Three times as high as the view, which leaves room to scroll.
    content->transform.size = {400, 1200};
    scroll->content = content;
    scroll->horizontal = false;
    GameObject* pin = content->createChild("pin");
    pin->AddComponent<Image>();
    auto* button = pin->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // A plain tap has to work first; otherwise the missing second click would prove nothing.
    world.tap({0, 0});
    EXPECT_EQ(clicks, 1);

    world.press({0, 0});
    world.step();
    EXPECT_TRUE(button->isPressed());
    // 60 units are past the drag threshold, so the scroll view takes over from the button.
    world.move({0, 60});
    world.step();
    EXPECT_FALSE(button->isPressed()) << "the press let go when the drag began";
    EXPECT_GT(content->transform.localPosition.y, 0);
    // Let go exactly where the press began, so it is the drag that keeps the count at 1.
    world.release({0, 0});
    world.step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WithMultiTouchEachFingerHasItsOwnPress) {
    GameObject* c = canvas("canvas");
    widget(c, "a", {-200, 0});
    widget(c, "b", {200, 0});
    // Goes to the backend directly, with the position turned into screen pixels, because each
    // event needs its own finger id.
    auto finger = [&](InputEvent::Type t, Vec2 at, int id) {
        world.backend().queue({t, EventSystem::canvasToScreen(at), id});
    };
    // All four events arrive in one frame, the second finger's tap lying inside the first one's
    // press. Without multi-touch the second finger is ignored and b gets no click, while a's click
    // is not disturbed.
    for (bool multi : {false, true}) {
        Input::setMultiTouchEnabled(multi);
        finger(InputEvent::Type::PointerDown, {-200, 0}, 0);
        finger(InputEvent::Type::PointerDown, {200, 0}, 1);
        finger(InputEvent::Type::PointerUp, {200, 0}, 1);
        finger(InputEvent::Type::PointerUp, {-200, 0}, 0);
        world.step();
        Events got = take();
        EXPECT_EQ(std::count(got.begin(), got.end(), "a.Click"), 1) << "multi-touch " << multi;
        EXPECT_EQ(std::count(got.begin(), got.end(), "b.Click"), multi ? 1 : 0) << "multi-touch " << multi;
    }
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatItWasPressedOn) {
    // Destroys its own object while the press is being handled, so the release comes when the
    // pressed object is gone.
    struct Popper : Component, IPointerDownHandler, IPointerUpHandler {
        void OnPointerDown(PointerEventData&) override { scene()->Destroy(gameObject()); }
        void OnPointerUp(PointerEventData&) override { gEvents.push_back("up after destroy"); }
    };
    GameObject* c = canvas("canvas");
    widget(c, "bubble", {0, 0}, false)->AddComponent<Popper>();
    world.tap({0, 0});
    // An entry here would mean that the release was still sent to the destroyed object.
    EXPECT_TRUE(take().empty());
    // The canvas that is left has no image, so a raycast at the same place hits nothing.
    EXPECT_EQ(world.engine().events().raycast(world.scene(), EventSystem::canvasToScreen({0, 0})), nullptr);
}
