#pragma once
#include "platform/Backend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The real screen: a resizable window (F11 toggles fullscreen) in which the canvas is scaled to fit with
// its aspect kept, black bars around it; or an offscreen software surface for pictures without a
// display. Mouse and touch both drive the primary pointer, Escape is the back key, closing the window
// quits. Frames wait for vsync, or are paced to 60 a second when the display gives none.
class SdlBackend : public Backend {
public:
    enum class Mode { Window, Offscreen };
    struct Options {
        Mode mode = Mode::Window;
        int width = 1280, height = 800;
        bool vsync = true;
        std::string title = "Alifba";
        // Who the window is to the desktop (X11's window class, Wayland's app id): the desktop entry's
        // id, so that a panel or task switcher shows the entry's name and icon for it.
        std::string appId = "org.alifba.Alifba";
        // The window's own icon (a PNG or an SVG file); none when empty or unreadable.
        std::string icon;
        // The size was not asked for: when it does not fit the display's usable area (a small laptop
        // screen with a task bar), the window shrinks to fit, keeping its shape.
        bool fitToDisplay = false;
        // A classroom's game: it starts full screen and stays so (F11 does not leave it).
        bool kiosk = false;
        // Pictures the first frame shows and their sizes on the canvas: a window rasterises them on
        // worker threads while its renderer is made (which takes a while), so the first frame comes
        // sooner. The same pictures, only earlier.
        struct Picture {
            std::string sprite;
            Vec2 size;
        };
        std::vector<Picture> firstPictures;
    };
    // What a frame looked like, RGBA bytes, rows from the top.
    struct Pixels {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // Screen pixel (origin lower-left, as the game's screen points).
        Color at(int x, int y) const;
        Color at(Vec2 screen) const { return at(int(screen.x), int(screen.y)); }
    };

    explicit SdlBackend(Options options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when the window or surface could not be made (the reason is logged).
    bool ok() const;

    void pollEvents(std::vector<InputEvent>& out) override;
    Vec2 screenSize() const override;
    void render(Scene& scene) override;
    void waitForNextFrame() override;
    void showWindow() override;
    void keepScreenAwake(bool awake) override;

    // The last rendered frame's game screen (without the bars).
    Pixels capture() const;
    // Offscreen runs that only save a picture now and then skip drawing the frames in between.
    void setDrawing(bool drawing) { mDrawing = drawing; }
    bool savePng(const std::string& path) const;
    void setFullscreen(bool on);
    // The next frame is drawn whole, not only where it differs from the last.
    void redrawAll();

private:
    void fillDisplayIfNoOneDid();
    bool mDrawing = true;
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace platform
