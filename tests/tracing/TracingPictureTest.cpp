#include "tracing/TracingWorld.h"

#include "platform/Camera.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "tracing/TR_ShapeBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Color;
using platform::SdlBackend;
using platform::Vec2;

namespace {

// The tracing screen of the headless world drawn offscreen; ALIFBA_TEST_PICTURES=dir keeps each
// picture as dir/Tracing-<name>.png to look at.
struct TracingPictures {
    TracingWorld w;
    SdlBackend sdl{SdlBackend::Options{SdlBackend::Mode::Offscreen, 1280, 800}};

    TracingPictures() {
        platform::GameObject* eye = w.world.scene().createObject("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<platform::Camera>()->backgroundColor = Color::rgb255(0xd8, 0xf0, 0xff);
    }
    SdlBackend::Pixels picture(const std::string& name) {
        sdl.render(w.world.scene());
        if (const char* dir = std::getenv("ALIFBA_TEST_PICTURES"))
            sdl.savePng(std::string(dir) + "/Tracing-" + name + ".png");
        return sdl.capture();
    }
    Color at(Vec2 canvas) { return sdl.capture().at(platform::Canvas::canvasToScreen(canvas)); }
};

bool pencil(Color c) {
    return c.b > 0.8f && c.r < 0.6f; // the pencil's blue
}
bool startGreen(Color c) {
    return c.g > 0.7f && c.r < 0.5f && c.b < 0.6f;
}

std::vector<Vec2> guideOf(const std::string& file, size_t stroke) {
    std::string error;
    auto doc = TR_ShapeLibrary::Load(file, &error);
    return doc ? doc->paths.at(stroke).guidePoints() : std::vector<Vec2>{};
}

Vec2 along(const std::vector<Vec2>& points, float t) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
    float want = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = Vec2::distance(points[i - 1], points[i]);
        if (want <= piece && piece > 0) return Vec2::lerp(points[i - 1], points[i], want / piece);
        want -= piece;
    }
    return points.back();
}

bool ink(Color c) {
    return c.r < 0.4f && c.g < 0.35f && c.b < 0.45f; // the outline's dark purple
}

} // namespace

// Every letter of the alphabet on one sheet: each draws its pale letter with its outline in its own cell.
TEST(TracingPicture, EveryLetterDrawsItsOutlineInItsCell) {
    TracingPictures p;
    ASSERT_TRUE(p.sdl.ok());
    auto index = TR_ShapeLibrary::Index();
    std::erase_if(index, [](const TR_ShapeIndexEntry& e) { return e.isForm(); });
    ASSERT_EQ(index.size(), 28u);
    std::vector<Vec2> cells;
    for (size_t i = 0; i < index.size(); ++i) {
        auto object = TR_ShapeLibrary::ShapeFor(index[i].letter);
        ASSERT_TRUE(object) << index[i].file;
        // Right to left, as the alphabet is read.
        const Vec2 cell{560 - 186.f * float(i % 7), 300 - 200.f * float(i / 7)};
        object->transform.localPosition = platform::Vec3(cell);
        object->transform.localScale = {0.32f, 0.32f, 1};
        p.w.canvas->addChild(std::move(object));
        cells.push_back(cell);
    }
    p.w.world.step();
    const auto pixels = p.picture("alphabet");
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vec2 c = platform::Canvas::canvasToScreen(cells[i]);
        int inked = 0;
        for (int y = int(c.y) - 90; y < int(c.y) + 90; ++y)
            for (int x = int(c.x) - 90; x < int(c.x) + 90; ++x)
                inked += ink(pixels.at(x, y));
        EXPECT_GT(inked, 150) << index[i].file;
    }
}

// A letter half traced: the traced part in the pencil's colour over the pale letter, the start dot of
// the stroke being traced in green, and nothing blue where the finger has not been yet.
TEST(TracingPicture, TheTracedPartOfAStrokeShowsInThePencilColourAndTheStartDotsShow) {
    for (const char* file : {"lam", "jeem", "seen", "ain", "kaf", "yeh"}) {
        TracingPictures p;
        ASSERT_TRUE(p.sdl.ok());
        std::string error;
        auto doc = TR_ShapeLibrary::Load(file, &error);
        ASSERT_TRUE(doc) << error;
        ASSERT_TRUE(p.w.load(doc->letter));
        p.picture(std::string(file) + "-0");

        // The first stroke whole, the second up to its middle, the finger kept down.
        const auto first = guideOf(file, 0);
        p.w.press(first.front());
        p.w.slideAlong(first, 2);
        p.w.lift(first.back());
        const auto second = guideOf(file, 1);
        p.w.press(second.front());
        std::vector<Vec2> half;
        for (int k = 0; k <= 10; ++k)
            half.push_back(along(second, 0.05f * float(k)));
        p.w.slideAlong(half, 2);
        p.w.world.stepSeconds(0.3f);
        p.picture(std::string(file) + "-1");

        const Vec2 middle = along(first, 0.5f);
        EXPECT_TRUE(pencil(p.at(middle))) << file << ": the traced stroke is blue";
        const Vec2 late = along(second, 0.9f);
        EXPECT_FALSE(pencil(p.at(late))) << file << ": the end of the second stroke is not traced yet";
        EXPECT_TRUE(startGreen(p.at(second.front()))) << file << ": the current stroke's start dot shows";
    }
}
