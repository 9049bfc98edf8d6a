#include "platform/backends/sdl/SdlBackend.h"

#include "platform/LaunchClock.h"
#include "platform/Log.h"
#include "platform/backends/sdl/SdlFramePacer.h"
#include "platform/backends/sdl/SdlGamepads.h"
#include "platform/backends/sdl/SdlRendererChoice.h"
#include "platform/backends/sdl/SdlSceneRenderer.h"
#include "platform/backends/sdl/SdlWindowManager.h"
#include "platform/ui/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace platform {

struct SdlBackend::Impl {
    Options options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // offscreen target
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlSceneRenderer> scene;
    bool vsync = false;
    bool fullscreen = false;
    std::unique_ptr<SdlFramePacer> pacer;
    bool presented = false;
    bool software = false;
    std::map<SDL_FingerID, int> fingers;
    std::unique_ptr<SdlGamepads> gamepads; // a window's only
    // Hidden or minimised, or another window has the focus: the game rests (see waitForNextFrame).
    bool hidden = false, unfocused = false;
    bool away() const { return hidden || unfocused; }
    // Uncovered while away: its picture is drawn once more.
    bool exposed = false;
    // Full screen is the window manager's to grant; with none (a classroom's bare X session) the window
    // is sized to the display by hand, borderless, and put back as it was afterwards.
    bool fillAsked = false; // full screen was asked for: the next frame sees whether a manager grants it
    bool filledByHand = false;
    SDL_Rect windowed{};

    SDL_Rect outputSize() const {
        int w = options.width, h = options.height;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
        return {0, 0, w, h};
    }
    // The canvas' aspect fitted into the output, centred.
    SDL_Rect viewport() const {
        SDL_Rect out = outputSize();
        Vec2 ref = Canvas::kReferenceSize;
        float k = std::min(out.w / ref.x, out.h / ref.y);
        int w = std::max(1, int(std::lround(ref.x * k))), h = std::max(1, int(std::lround(ref.y * k)));
        return {(out.w - w) / 2, (out.h - h) / 2, w, h};
    }
    // Window coordinates (points) to the game's screen pixels, origin lower-left of the viewport.
    Vec2 toScreen(float wx, float wy) const {
        int ww = options.width, wh = options.height;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        SDL_Rect out = outputSize(), v = viewport();
        float px = wx * out.w / std::max(1, ww), py = wy * out.h / std::max(1, wh);
        return {px - v.x, v.h - (py - v.y)};
    }
};

namespace {
// Room for the frame the window manager draws around a window (title bar and edges) when it does not
// tell before the window exists.
constexpr int kFrameAllowance = 48;

void fitInto(const SDL_Rect& usable, int& width, int& height) {
    const int roomW = usable.w - 16, roomH = usable.h - kFrameAllowance;
    if (width <= roomW && height <= roomH) return;
    const double k = std::min(double(roomW) / width, double(roomH) / height);
    width = std::max(320, int(width * k));
    height = std::max(200, int(height * k));
}

// Centred on a short display the title bar can end up above the top: move the window down under it.
void keepTitleBarOnScreen(SDL_Window* window, const SDL_Rect& usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = kFrameAllowance - 8;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    if (y - top < usable.y) SDL_SetWindowPosition(window, x, usable.y + top);
}

// The pictures at the pixel size the window's first frame draws them (the canvas fitted into it).
std::unique_ptr<SdlSpriteWarmup> warmUp(SDL_Window* window,
                                        const std::vector<SdlBackend::Options::Picture>& pictures) {
    if (pictures.empty()) return nullptr;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    const Vec2 ref = Canvas::kReferenceSize;
    const float k = float(std::lround(ref.x * std::min(w / ref.x, h / ref.y))) / ref.x;
    std::vector<SdlSpriteWarmup::Picture> sized;
    for (const auto& p : pictures)
        sized.push_back({p.sprite, int(std::lround(p.size.x * k)), int(std::lround(p.size.y * k))});
    return std::make_unique<SdlSpriteWarmup>(sized);
}

// With no display SDL falls back to a driver that shows nothing, and the game would play unseen until
// killed. Such a driver is used only when it is asked for by name (SDL_VIDEODRIVER).
bool canShowWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((name != "offscreen" && name != "dummy") || (asked && name == asked)) return true;
    Log::error("There is no display to open the window on (no X11 or Wayland session: DISPLAY and "
               "WAYLAND_DISPLAY are unset); --headless plays without one");
    return false;
}

// The icon a task switcher shows for the window; an SVG is drawn at the size panels ask for most.
void setWindowIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    constexpr int kIconSize = 64;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    SDL_Surface* icon = !rw   ? nullptr
                        : svg ? IMG_LoadSizedSVG_RW(rw, kIconSize, kIconSize)
                              : IMG_Load_RW(rw, 0);
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        Log::warning("The window's icon cannot be read - '" + path + "': " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
} // namespace

Color SdlBackend::Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return Color::rgb255(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

SdlBackend::SdlBackend(Options options) : m(std::make_unique<Impl>()) {
#ifdef __GLIBC__
    // A texture's pixels are one big block that comes and goes with the sprite caches' budgets: blocks
    // from 256 KB up get pages of their own, handed back to the system when freed, instead of staying in
    // the heap's free lists for ever.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    m->options = options;
    bool window = options.mode == Mode::Window;
    // A finger is read as a finger only, never again as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A logout's SIGTERM or a Ctrl-C is the game's own business (see ProcessSignals.h), not a click on
    // the window's close button, which a classroom's game answers with the grown-ups' gate.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The display sleeps as its settings say, except while a level is played (keepScreenAwake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL reads the window's class from the environment; one the user set stays.
    if (!options.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("SDL cannot start: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<SdlSpriteWarmup> warmup;
    if (window && !canShowWindows()) return;
    if (window) {
        SDL_Rect usable{};
        const bool fit = options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
        if (fit) fitInto(usable, m->options.width, m->options.height);
        // Hidden until its renderer is chosen: trying GL makes SDL replace the window with another, and a
        // shown one would appear, vanish and appear again.
        m->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     m->options.width, m->options.height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                         (options.kiosk ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!m->window) {
            Log::error(std::string("The window cannot be opened: ") + SDL_GetError());
            return;
        }
        setWindowIcon(m->window, options.icon);
        m->fullscreen = options.kiosk;
        if (options.kiosk) {
            m->windowed = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m->options.width,
                           m->options.height};
            m->fillAsked = true;
        }
        if (fit && !options.kiosk) keepTitleBarOnScreen(m->window, usable);
        warmup = warmUp(m->window, options.firstPictures);
        m->renderer = SdlRendererChoice::create(m->window, options.vsync);
        SDL_ShowWindow(m->window);
        m->gamepads = std::make_unique<SdlGamepads>();
    } else {
        // The format of a window's framebuffer, so offscreen frames cost what a window's do.
        m->surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
        if (m->surface) m->renderer = SDL_CreateSoftwareRenderer(m->surface);
    }
    if (!m->renderer) {
        Log::error(std::string("Nothing can be drawn: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m->renderer, &info) == 0) {
        m->vsync = SdlRendererChoice::waitsForVsync(m->renderer);
        Log::info(std::string("Renderer: ") + info.name + (m->vsync ? " with vsync" : ""));
    }
    SDL_DisplayMode display{};
    if (!window || SDL_GetCurrentDisplayMode(0, &display) != 0) display.refresh_rate = 0;
    m->pacer = std::make_unique<SdlFramePacer>(display.refresh_rate, m->vsync);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A software renderer draws into a surface that keeps its picture from frame to frame.
    m->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool keeps = !window || m->software;
    m->scene = std::make_unique<SdlSceneRenderer>(m->renderer, keeps);
    if (warmup) m->scene->sprites().warmUp(std::move(warmup));
}

SdlBackend::~SdlBackend() {
    if (m->pacer && m->window && SdlFramePacer::reportWanted()) Log::info(m->pacer->report());
    m->scene.reset();
    m->gamepads.reset();
    if (m->renderer) SDL_DestroyRenderer(m->renderer);
    if (m->surface) SDL_FreeSurface(m->surface);
    if (m->window) SDL_DestroyWindow(m->window);
    IMG_Quit();
    SDL_QuitSubSystem(m->options.mode == Mode::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS);
}

bool SdlBackend::ok() const {
    return m->renderer != nullptr;
}

Vec2 SdlBackend::screenSize() const {
    SDL_Rect v = m->viewport();
    return {float(v.w), float(v.h)};
}

void SdlBackend::setFullscreen(bool on) {
    if (!m->window) return;
    m->fullscreen = on;
    if (m->filledByHand) {
        m->filledByHand = false;
        SDL_SetWindowBordered(m->window, SDL_TRUE);
        SDL_SetWindowSize(m->window, m->windowed.w, m->windowed.h);
        SDL_SetWindowPosition(m->window, m->windowed.x, m->windowed.y);
    }
    if (on) {
        SDL_GetWindowPosition(m->window, &m->windowed.x, &m->windowed.y);
        SDL_GetWindowSize(m->window, &m->windowed.w, &m->windowed.h);
        m->fillAsked = true;
    }
    SDL_SetWindowFullscreen(m->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Full screen asked for with no window manager to grant it: the window covers the display by itself.
void SdlBackend::fillDisplayIfNoOneDid() {
    if (!m->window || !m->fullscreen || m->filledByHand || !m->fillAsked) return;
    m->fillAsked = false;
    SDL_Rect display{};
    if (hasWindowManager(m->window) ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m->window), &display) != 0)
        return;
    Log::info("Full screen: there is no window manager; the window covers the display itself");
    m->filledByHand = true;
    SDL_SetWindowFullscreen(m->window, 0);
    SDL_SetWindowBordered(m->window, SDL_FALSE);
    SDL_SetWindowPosition(m->window, display.x, display.y);
    SDL_SetWindowSize(m->window, display.w, display.h);
    if (m->scene) m->scene->redrawAll();
}

void SdlBackend::showWindow() {
    if (!m->window) return;
    SDL_RestoreWindow(m->window);
    SDL_RaiseWindow(m->window);
}

void SdlBackend::keepScreenAwake(bool awake) {
    if (!m->window) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlBackend::redrawAll() {
    if (m->scene) m->scene->redrawAll();
}

namespace {
// Tab and Shift-Tab, the arrows, Return and space move and press the keyboard's focus.
std::optional<InputEvent::Type> focusKey(const SDL_Keysym& key) {
    using T = InputEvent::Type;
    switch (key.sym) {
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) ? T::FocusPrevious : T::FocusNext;
    case SDLK_LEFT:
        return T::FocusLeft;
    case SDLK_RIGHT:
        return T::FocusRight;
    case SDLK_UP:
        return T::FocusUp;
    case SDLK_DOWN:
        return T::FocusDown;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return T::FocusPress;
    default:
        return std::nullopt;
    }
}
} // namespace

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    fillDisplayIfNoOneDid();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (m->gamepads && m->gamepads->handle(e, out, m->away())) continue;
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({T::Quit});
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                out.push_back({T::BackKey});
            if (auto focus = focusKey(e.key.keysym)) out.push_back({*focus});
            if (e.key.keysym.sym == SDLK_F11 && !m->options.kiosk) setFullscreen(!m->fullscreen);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press in the window is the window in use, whatever the focus says.
            if (m->unfocused && !m->hidden) {
                m->unfocused = false;
                out.push_back({T::Back});
            }
            [[fallthrough]];
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                           m->toScreen(float(e.button.x), float(e.button.y)), 0});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back({T::PointerMove, m->toScreen(float(e.motion.x), float(e.motion.y)), 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers are numbered from 1 in the order they touch; the mouse is 0.
            auto it = m->fingers.find(e.tfinger.fingerId);
            if (it == m->fingers.end()) {
                if (e.type != SDL_FINGERDOWN) break;
                int id = 1;
                for (auto& [f, n] : m->fingers)
                    id = std::max(id, n + 1);
                it = m->fingers.emplace(e.tfinger.fingerId, id).first;
            }
            int ww = m->options.width, wh = m->options.height;
            if (m->window) SDL_GetWindowSize(m->window, &ww, &wh);
            Vec2 at = m->toScreen(e.tfinger.x * ww, e.tfinger.y * wh);
            T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                     : e.type == SDL_FINGERUP ? T::PointerUp
                                              : T::PointerMove;
            out.push_back({type, at, it->second});
            if (e.type == SDL_FINGERUP) m->fingers.erase(it);
            break;
        }
        case SDL_WINDOWEVENT: {
            // Shown again, resized or uncovered: the window's picture may be gone.
            if (m->scene && e.window.event != SDL_WINDOWEVENT_MOVED &&
                e.window.event != SDL_WINDOWEVENT_ENTER && e.window.event != SDL_WINDOWEVENT_LEAVE)
                m->scene->redrawAll();
            const bool wasAway = m->away();
            switch (e.window.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                m->hidden = true;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Shown again it is taken as the window in use: without a window manager no one would
                // ever give it the focus back. A manager that does not will say so.
                m->hidden = m->unfocused = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                m->unfocused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m->unfocused = false;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m->exposed = true;
                break;
            default:
                break;
            }
            if (m->away() != wasAway) out.push_back({m->away() ? T::Away : T::Back});
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (m->scene) m->scene->redrawAll();
            break;
        default:
            break;
        }
    }
}

void SdlBackend::render(Scene& scene) {
    if (!m->scene || !mDrawing) return;
    // Away, nothing is drawn but what an uncovered window needs.
    if (m->away() && !m->exposed) return;
    m->exposed = false;
    // A frame that changed nothing presents nothing new.
    m->presented = m->scene->draw(scene, m->viewport());
    if (!m->presented) return;
    const std::vector<SDL_Rect>& changed = m->scene->changed();
    if (m->window && m->software && !changed.empty()) {
        // The software renderer draws into the window's surface: only the parts redrawn go to the
        // display, not the whole window every frame.
        SDL_RenderFlush(m->renderer);
        SDL_UpdateWindowSurfaceRects(m->window, changed.data(), int(changed.size()));
    } else {
        SDL_RenderPresent(m->renderer);
    }
    if (m->window) LaunchClock::markOnce(LaunchClock::Moment::FirstFrame);
}

void SdlBackend::waitForNextFrame() {
    // With vsync the present already waited; without it (or with a display that only claims it, or a
    // frame that presented nothing) the loop is held to the display's rate so it never spins.
    if (m->away()) {
        // At rest: no frames, only the next event (or a second, so a routine that waits on the clock
        // still comes round).
        SDL_WaitEventTimeout(nullptr, 1000);
        if (m->pacer) m->pacer->rested();
        return;
    }
    if (m->pacer) m->pacer->wait(m->presented);
}

SdlBackend::Pixels SdlBackend::capture() const {
    Pixels p;
    if (!m->renderer) return p;
    SDL_Rect v = m->viewport();
    p.width = v.w;
    p.height = v.h;
    p.rgba.resize(size_t(v.w) * v.h * 4);
    if (SDL_RenderReadPixels(m->renderer, &v, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), v.w * 4) != 0) {
        Log::error(std::string("The frame cannot be read: ") + SDL_GetError());
        p = {};
    }
    return p;
}

bool SdlBackend::savePng(const std::string& path) const {
    Pixels p = capture();
    if (p.width == 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32, p.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!saved) Log::error("Screenshot cannot be saved - '" + path + "': " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return saved;
}

} // namespace platform
