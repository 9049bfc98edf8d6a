/*
 * Builds small object trees in a test world and checks lookup, sibling order, transforms,
 * component queries and instantiation. The tests work on raw GameObject pointers handed out by the
 * scene or a parent object, and change the tree between checks to see the answers follow. The last
 * test goes from a registered template to a live object and then to a copy of that object, reading
 * the log for what was left out.
 */
#include "support/TestTemplates.h"
#include "support/TestWorld.h"

#include "platform/Resources.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
// The macro makes this component copyable, and onCloned then turns the copied icon handle to the
// new child; without the remap it would still point into the original. Plain has neither, which
// the cloning test relies on.
struct Label : Component {
    std::string text;
    Ref<GameObject> icon; // a child of its own object
    PLATFORM_CLONEABLE(Label)
    void onCloned(const CloneMap& map) override { map.remap(icon); }
};
struct Plain : Component {};
} // namespace

TEST(Scene, FindsByNamePathAndTagAndSkipsInactiveUnlessAsked) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject* canvas = s.createObject("Canvas");
    GameObject* panel = canvas->createChild("Panel - Monsters");
    GameObject* stone = panel->createChild("Stone");
    stone->tag = "Letter";
    panel->createChild("Stone2")->tag = "Letter";
    EXPECT_EQ(s.Find("Stone"), stone);
    EXPECT_EQ(s.Find("Canvas/Panel - Monsters/Stone"), stone);
    EXPECT_EQ(canvas->FindChild("Panel - Monsters/Stone"), stone);
    EXPECT_EQ(s.FindGameObjectsWithTag("Letter").size(), 2u);
    // Only the panel is switched off; the stones below it drop out of the searches because an
    // ancestor is inactive.
    panel->SetActive(false);
    EXPECT_EQ(s.Find("Stone"), nullptr);
    EXPECT_EQ(s.Find("Stone", true), stone);
    EXPECT_EQ(s.FindWithTag("Letter"), nullptr);
}

TEST(Scene, SiblingOrderAndWorldPositionThroughTheParentChain) {
    TestWorld world;
    GameObject* p = world.scene().createObject("p");
    GameObject* a = p->createChild("a");
    GameObject* b = p->createChild("b");
    GameObject* c = p->createChild("c");
    a->SetAsLastSibling();
    EXPECT_EQ(p->child(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    // The order went from a, b, c to b, c, a, and this makes it c, b, a.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->child(0), c);

    p->transform.localPosition = {100, 50};
    p->transform.localScale = {2, 2, 1};
    p->transform.localEulerAngles = {0, 0, 90};
    b->transform.localPosition = {10, 0};
    // The local (10, 0) is scaled to (20, 0), turned 90 degrees to (0, 20) and moved by (100, 50),
    // which gives (100, 70).
    Vec3 w = b->transform.position();
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    b->transform.setPosition({0, 0});
    EXPECT_NEAR(b->transform.position().x, 0, 1e-3);
    EXPECT_NEAR(b->transform.position().y, 0, 1e-3);

    // With true the world position is kept, so the local one is worked out anew: it was (-25, 50)
    // under p and becomes (0, 0) under the root.
    b->SetParent(nullptr, true);
    EXPECT_EQ(b->parent(), &world.scene().root());
    EXPECT_NEAR(b->transform.localPosition.x, 0, 1e-3);
}

TEST(Scene, ComponentsOfATypeInChildren) {
    TestWorld world;
    GameObject* p = world.scene().createObject("p");
    p->AddComponent<Plain>();
    p->createChild("x")->AddComponent<Plain>();
    GameObject* hidden = p->createChild("y");
    hidden->AddComponent<Plain>();
    hidden->SetActive(false);
    EXPECT_EQ(p->GetComponentsInChildren<Plain>().size(), 2u);
    EXPECT_EQ(p->GetComponentsInChildren<Plain>(true).size(), 3u);
    // z has no Plain of its own, and both x and p above it do; the nearest one, on x, is the
    // answer.
    EXPECT_EQ(p->FindChild("x")->createChild("z")->GetComponentInParent<Plain>(),
              p->FindChild("x")->GetComponent<Plain>());
}

TEST(Scene, InstantiatesTemplatesAndClonesLiveObjectsWithTheirComponents) {
    TestWorld world;
    testing_support::TestTemplates templates;
    templates.add("Gameplay/Test/Stone", [](GameObject& root) {
        auto* label = root.AddComponent<Label>();
        label->text = "ب";
        label->icon = root.createChild("Icon");
        root.AddComponent<Plain>();
    });
    GameObject* parent = world.scene().createObject("Playground");
    GameObject* stone = world.scene().Instantiate("Gameplay/Test/Stone", parent);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->name, "Stone");
    EXPECT_EQ(stone->parent(), parent);
    EXPECT_TRUE(stone->GetComponent<Label>()->isActiveAndEnabled());

    stone->transform.localPosition = {5, 6};
    // The copy is taken from the live object, not from the template, so it carries the position
    // set just before.
    GameObject* copy = world.scene().Instantiate(*stone);
    auto* label = copy->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "ب");
    EXPECT_EQ(label->icon.get(), copy->FindChild("Icon")) << "handles inside the copy point into the copy";
    EXPECT_EQ(copy->transform.localPosition, (Vec3{5, 6, 0}));
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr) << "a component that cannot be copied is left out";
    // A developer's note that names the component as it is written, not a warning for whoever plays.
    const auto note =
        std::find_if(platform::Log::lines().begin(), platform::Log::lines().end(),
                     [](const auto& l) { return l.text.find("cannot be copied") != std::string::npos; });
    ASSERT_NE(note, platform::Log::lines().end());
    EXPECT_EQ(note->level, platform::Log::Level::Info);
    // The match begins at the last scope mark, so it holds however the enclosing namespace is
    // spelled.
    EXPECT_NE(note->text.find("::Plain)"), std::string::npos) << note->text;

    EXPECT_EQ(world.scene().Instantiate("Gameplay/Test/Missing", parent), nullptr);
    EXPECT_TRUE(world.logged("Template is missing - 'Gameplay/Test/Missing'"));
}
