#include "support/ScratchDir.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using namespace platform;

namespace {

// Overlapping rectangles are counted twice, so the sum is never less than the area they really
// cover.
long area(const std::vector<SDL_Rect>& rects) {
    long a = 0;
    for (const SDL_Rect& r : rects)
        a += long(r.w) * r.h;
    return a;
}
// True only when a single rectangle holds `want` whole, since the overlap then has the full size
// of `want`. {40, 90, 60, 60} covers {50, 100, 32, 32}, but two rectangles that each hold half of
// it do not.
bool covers(const std::vector<SDL_Rect>& rects, SDL_Rect want) {
    for (const SDL_Rect& r : rects) {
        SDL_Rect both;
        if (SDL_IntersectRect(&r, &want, &both) && both.w == want.w && both.h == want.h) return true;
    }
    return false;
}

class DrawList : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
    }
    // The texture belongs to the renderer and the renderer draws into the surface, so they are
    // released in the reverse order of their creation.
    void TearDown() override {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A background, a square and a textured quad: what a frame of the game is made of.
    void record(SdlDrawList& list, float squareX, SDL_Color tint, SDL_Texture* t) {
        // Clearing first lets one list be recorded again and again while the other stays as the
        // reference.
        list.clear();
        list.fillRect({0, 0, 400, 300}, {200, 220, 240, 255}, SDL_BLENDMODE_NONE);
        // The tint is state of the texture, not an argument of copy. The list has to keep the
        // value it had when recorded, or two lists sharing a texture could not show a change of
        // tint.
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        list.copy(t, nullptr, {squareX, 100, 32, 32});
        // The corners span the box {300, 20, 40, 40}, which is the rectangle looked for when the
        // texture changes.
        const SDL_Vertex tri[3] = {{{300, 20}, {255, 255, 255, 255}, {0, 0}},
                                   {{340, 20}, {255, 255, 255, 255}, {1, 0}},
                                   {{300, 60}, {255, 255, 255, 255}, {0, 1}}};
        list.geometry(t, tri, 3);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    const SDL_Rect screen{0, 0, 400, 300};
    const SDL_Color white{255, 255, 255, 255};
};

TEST_F(DrawList, OnlyWhatMovedOrChangedIsDrawnAgain) {
    SdlDrawList before(renderer, false), now(renderer, false);
    record(before, 50, white, texture);
    record(now, 50, white, texture);
    EXPECT_TRUE(SdlDrawList::changes(before, now, screen).empty()) << "a frame like the last draws nothing";

    record(now, 90, white, texture);
    auto moved = SdlDrawList::changes(before, now, screen);
    EXPECT_TRUE(covers(moved, {50, 100, 32, 32}) && covers(moved, {90, 100, 32, 32}))
        << "where it was and is";
    EXPECT_LT(area(moved), 400 * 300 / 10);

    record(now, 50, {255, 0, 0, 255}, texture); // same place, another tint
    EXPECT_TRUE(covers(SdlDrawList::changes(before, now, screen), {50, 100, 32, 32}));

    // Another texture, even one SDL gave the old one's address, is another picture.
    SDL_Texture* other =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
    record(now, 50, white, other);
    EXPECT_TRUE(covers(SdlDrawList::changes(before, now, screen), {300, 20, 40, 40}));
    SDL_DestroyTexture(other);

    // Most of the screen changed: all of it is drawn, in one go.
    now.clear();
    now.fillRect({0, 0, 400, 300}, {0, 0, 0, 255}, SDL_BLENDMODE_NONE);
    auto all = SdlDrawList::changes(before, now, screen);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(area(all), 400L * 300);
}

// The software renderer draws rectangles at whole pixels: a list that keeps them so draws exactly what
// the fractional rectangles draw, and a move by a fraction of a pixel changes nothing.
TEST_F(DrawList, WholePixelsDrawWhatFractionsDrawAndHideMovesInsideAPixel) {
    std::vector<Uint32> pixels(32 * 32);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0x80000000u | Uint32(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 32 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto picture = [&](auto drawIt) {
        SDL_FillRect(surface, nullptr, 0);
        drawIt();
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(p, p + surface->w * surface->h);
    };
    const SDL_FRect cases[] = {{10.7f, 20.2f, 31.9f, 32.4f},
                               {-0.6f, -3.5f, 40.5f, 17.99f},
                               {100.5f, 0.5f, 64.2f, 64.8f},
                               {200.01f, 150.99f, 32, 32}};
    for (const SDL_FRect& r : cases) {
        SdlDrawList list(renderer, true);
        list.copy(texture, nullptr, r);
        list.fillRect({r.x + 3.3f, r.y + 40.6f, r.w, 5.5f}, {10, 200, 30, 128}, SDL_BLENDMODE_BLEND);
        auto direct = picture([&] {
            SDL_RenderCopyF(renderer, texture, nullptr, &r);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, 10, 200, 30, 128);
            const SDL_FRect bar{r.x + 3.3f, r.y + 40.6f, r.w, 5.5f};
            SDL_RenderFillRectF(renderer, &bar);
        });
        EXPECT_EQ(picture([&] { list.play(nullptr); }), direct) << "at " << r.x << ", " << r.y;
    }
    SdlDrawList before(renderer, true), now(renderer, true);
    before.copy(texture, nullptr, {50.1f, 60.2f, 32.3f, 32.1f});
    now.copy(texture, nullptr, {50.8f, 60.9f, 32.9f, 32.6f});
    EXPECT_TRUE(SdlDrawList::changes(before, now, screen).empty());
    now.clear();
    now.copy(texture, nullptr, {51.0f, 60.9f, 32.9f, 32.6f});
    EXPECT_FALSE(SdlDrawList::changes(before, now, screen).empty());
}

// The whole engine drawing offscreen, with a camera, a canvas and pictures of its own in a scratch asset
// folder.
class OffscreenWorld {
public:
    OffscreenWorld(int width, int height, Color background) : mOldRoot(Resources::root()) {
        Resources::setRoot(assets.path());
        auto b =
            std::make_unique<SdlBackend>(SdlBackend::Options{SdlBackend::Mode::Offscreen, width, height});
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        GameObject* eye = engine->scene().createObject("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>()->backgroundColor = background;
        canvas = engine->scene().createObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~OffscreenWorld() {
        engine.reset();
        Resources::setRoot(mOldRoot);
    }
    OffscreenWorld(const OffscreenWorld&) = delete;
    OffscreenWorld& operator=(const OffscreenWorld&) = delete;
    // `name`.svg, `side` pixels square, holding `shapes`.
    void picture(const std::string& name, const std::string& shapes, int side = 100) {
        const std::string px = std::to_string(side);
        std::ofstream(assets.file(name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << px << R"(" height=")" << px << R"(">)"
            << shapes << "</svg>";
    }

    ScratchDir assets;
    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    GameObject* canvas = nullptr;

private:
    std::filesystem::path mOldRoot;
};

// The whole engine offscreen: frames drawn only where they changed end as the same picture as one drawn
// whole.
class PartialFrames : public ::testing::Test {
protected:
    void SetUp() override {
        w.picture("disc", R"(<circle cx="32" cy="32" r="30" fill="#d04020"/>)", 64);
        ASSERT_TRUE(w.backend->ok());
        backend = w.backend;
        engine = w.engine.get();
        canvas = w.canvas;
    }
    Image* image(Vec2 at, Vec2 size) {
        GameObject* o = canvas->createChild("disc");
        o->transform.size = size;
        o->transform.localPosition = {at.x, at.y, 0};
        auto* i = o->AddComponent<Image>();
        i->sprite = "disc";
        return i;
    }
    OffscreenWorld w{640, 400, Color::rgb255(40, 120, 200)};
    Engine* engine = nullptr;
    SdlBackend* backend = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(PartialFrames, EndAsTheSamePictureAsAFrameDrawnWhole) {
    Image* still = image({-300, 100}, {200, 200});
    Image* moving = image({-320, 90}, {160, 160}); // overlaps the still one
    Image* turning = image({200, -100}, {150, 150});
    Image* fading = image({350, 200}, {120, 120});
    GameObject* text = canvas->createChild("text");
    text->transform.size = {400, 100};
    auto* label = text->AddComponent<Label>();
    label->text = "12";
    label->fontSize = 60;
    engine->step(1.0f / 60);
    // Each pass changes place, size, angle, opacity and text at once. By the last one the moving
    // disc is at (-98, 24) with size 190 by 142, the turning one stands at 78 degrees and the
    // label reads 18.
    for (int f = 1; f <= 6; ++f) {
        moving->transform().localPosition = {-320.f + 37 * f, 90.f - 11 * f, 0};
        moving->transform().size = {160.f + 5 * f, 160.f - 3 * f};
        turning->transform().localEulerAngles = {0, 0, 13.f * f};
        fading->color.a = 1 - 0.15f * f;
        label->text = std::to_string(12 + f);
        // A hidden image has no drawing of its own any more, so its old place must be painted
        // again with what lies beneath it.
        if (f == 4) fading->gameObject()->SetActive(false);
        engine->step(1.0f / 60);
    }
    (void)still;
    // Taken before redrawAll, while the picture is still the sum of the partial frames. The scene
    // is not touched between the two captures, so a difference can only come from how they were
    // drawn.
    const SdlBackend::Pixels partial = backend->capture();
    backend->redrawAll();
    engine->step(1.0f / 60);
    const SdlBackend::Pixels whole = backend->capture();
    ASSERT_EQ(partial.rgba.size(), whole.rgba.size());
    size_t differ = 0;
    // Counts bytes, not pixels, and allows no tolerance: a stale edge that is off by one shade
    // already fails.
    for (size_t i = 0; i < whole.rgba.size(); ++i)
        differ += partial.rgba[i] != whole.rgba[i];
    EXPECT_EQ(differ, 0u);
}

// A big picture turned a little, as a monster tilts on a large screen: drawn as textured triangles it could
// crash the software renderer; it shows where its corners are.
TEST(BigTurnedPictures, AreDrawnTurnedWhereTheyStand) {
    OffscreenWorld w(1920, 1080, Color::rgb255(40, 120, 200));
    w.picture("square", R"(<rect width="100" height="100" fill="#d04020"/>)");
    ASSERT_TRUE(w.backend->ok());
    SdlBackend* backend = w.backend;
    Engine& engine = *w.engine;
    GameObject* o = w.canvas->createChild("square");
    o->transform.size = {620, 610};
    o->AddComponent<Image>()->sprite = "square";
    for (float degrees : {0.5f, 2.0f, 2.1f, 5.0f, 12.0f, -3.0f}) {
        o->transform.localEulerAngles = {0, 0, degrees};
        engine.step(1.0f / 60);
        const SdlBackend::Pixels p = backend->capture();
        const Color middle = p.at(p.width / 2, p.height / 2), corner = p.at(5, 5);
        EXPECT_GT(middle.r, 0.7f) << degrees << " degrees: the picture is drawn";
        EXPECT_LT(corner.r, 0.3f) << degrees << " degrees: and only where it stands";
        // Turned counterclockwise, its right edge's top end leans left: a point just inside the
        // upright corner is then outside.
        const float k = float(p.height) / 800;
        const int x = p.width / 2 + int(300 * k), y = p.height / 2 + int(300 * k);
        if (degrees >= 5) {
            EXPECT_LT(p.at(x, y).r, 0.3f) << degrees << " degrees";
        }
    }
}
// Sprites stacked on one spot (a monster's body parts) may go as one picture of them all: the screen shows
// what drawing them one over the other shows, but for the rounding of the edges' anti-aliasing.
TEST(StackedSprites, ShowWhatDrawingThemOneByOneShows) {
    OffscreenWorld w(640, 400, Color::rgb255(200, 180, 60));
    w.picture("arms", R"(<circle cx="30" cy="50" r="25" fill="#20a040" fill-opacity="0.6"/>)");
    w.picture("eyes", R"(<circle cx="40" cy="45" r="20" fill="#ffffff"/>)"
                      R"(<circle cx="45" cy="45" r="8" fill="#102030"/>)");
    ASSERT_TRUE(w.backend->ok());
    SdlBackend* backend = w.backend;
    Engine& engine = *w.engine;
    GameObject* canvas = w.canvas;
    // The parts as world sprites, and again as pictures of a canvas.
    std::vector<Color*> tints;
    for (const char* name : {"arms", "eyes"}) {
        auto* s = engine.scene().createObject(name)->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->size = {6, 6};
        s->transform().localPosition = {-6, 0, 0};
        tints.push_back(&s->color);
    }
    for (const char* name : {"arms", "eyes"}) {
        GameObject* o = canvas->createChild(name);
        o->transform.size = {200, 200};
        o->transform.localPosition = {300, 0, 0};
        auto* i = o->AddComponent<Image>();
        i->sprite = name;
        tints.push_back(&i->color);
    }
    auto frame = [&] {
        backend->redrawAll();
        engine.step(1.0f / 60);
        return backend->capture();
    };
    const SdlBackend::Pixels stacked = frame();
    // Not one tint any more: drawn one by one, the same to the eye.
    *tints[1] = *tints[3] = {1, 1, 1, 0.999f};
    const SdlBackend::Pixels apart = frame();
    ASSERT_EQ(stacked.rgba.size(), apart.rgba.size());
    // Where the edges of both parts meet, the rounding of one blend against two moves a pixel a little.
    int worst = 0;
    size_t moved = 0;
    for (size_t i = 0; i < apart.rgba.size(); ++i) {
        const int d = std::abs(int(stacked.rgba[i]) - int(apart.rgba[i]));
        worst = std::max(worst, d);
        moved += d > 5;
    }
    EXPECT_LE(worst, 26);
    EXPECT_LT(moved, apart.rgba.size() / 500) << "only edge pixels";
    EXPECT_NE(stacked.at(320 - 6 * 40 - 40, 200).r, stacked.at(5, 5).r) << "the sprites were drawn at all";
    const float k = 400.f / 800;
    EXPECT_NE(stacked.at(320 + int((300 - 20) * k), 200).r, stacked.at(5, 5).r) << "and the pictures";
}
} // namespace
