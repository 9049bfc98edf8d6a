#include "platform/backends/sdl/SdlSpriteCache.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/backends/sdl/SdlSurfaces.h"

#include <SDL_image.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {
constexpr long kWarmupFrames = 120;
// Sizes on the grid of a moving sprite are about 4 % apart; below this it is whole pixels anyway.
constexpr int kFineUpTo = 24;
constexpr double kGridRatio = 1.04;
constexpr long kForgetFrames = 600;

// A length of the root element in pixels: a plain number or one in px, nothing else.
float pixelLength(const char* text) {
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    if (end == text || v <= 0) return 0;
    return std::strcmp(end, "") == 0 || std::strcmp(end, "px") == 0 ? v : 0;
}

// The width and height an SVG declares on its root, read from its opening tag: rasterising the whole
// picture only to learn its size would cost as much as drawing it once more. Zero when the root gives
// them some other way (units, a view box alone), which the rasteriser is then asked about.
Vec2 declaredSize(const std::vector<char>& bytes) {
    static constexpr std::string_view kRoot = "<svg";
    const auto open = std::search(bytes.begin(), bytes.end(), kRoot.begin(), kRoot.end());
    const auto close = std::find(open, bytes.end(), '>');
    if (open == bytes.end() || close == bytes.end()) return {};
    std::string tag(open, close);
    if (!tag.empty() && tag.back() == '/') tag.pop_back();
    tag += "/>";
    pugi::xml_document doc;
    if (!doc.load_buffer(tag.data(), tag.size(), pugi::parse_minimal)) return {};
    const pugi::xml_node root = doc.first_child();
    return {pixelLength(root.attribute("width").value()), pixelLength(root.attribute("height").value())};
}
} // namespace

SDL_Rect SdlSpriteCache::opaqueCore(SDL_Texture* texture) const {
    auto it = mCores.find(texture);
    return it != mCores.end() ? it->second : SDL_Rect{};
}

bool SdlSpriteCache::isOpaque(SDL_Texture* texture) const {
    SDL_Rect core = opaqueCore(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return core.w == w && core.h == h && w > 0;
}

SdlSpriteCache::~SdlSpriteCache() {
    for (auto& [key, e] : mTextures)
        SDL_DestroyTexture(e.texture);
}

int SdlSpriteCache::sizeStep(int pixels, bool moving) {
    // Whole pixels: an SVG drawn at its own size is sharp and blits unscaled, the cheapest draw there is.
    pixels = std::clamp(pixels, 1, 4096);
    if (!moving || pixels <= kFineUpTo) return pixels;
    // The next size up on the grid: drawn a little smaller, it stays as sharp.
    const double k = std::ceil(std::log(double(pixels)) / std::log(kGridRatio) - 1e-9);
    return std::clamp(int(std::ceil(std::pow(kGridRatio, k) - 1e-6)), pixels, 4096);
}

void SdlSpriteCache::Resizes::asked(int w, int h, long now) {
    lastAsked = now;
    if (w == width && h == height) return;
    auto jump = [](int from, int to) {
        return from > 0 && (to > from * kGridRatio + 1 || to * kGridRatio + 1 < from);
    };
    fast = jump(width, w) || jump(height, h);
    width = w;
    height = h;
    frames[count++ % kMovingSizes] = now;
}

bool SdlSpriteCache::Resizes::moving(long now) const {
    if (count < kMovingSizes) return false;
    for (long f : frames)
        if (now - f > kMovingFrames) return false;
    return true;
}

const SdlSpriteCache::Source* SdlSpriteCache::source(const std::string& path) {
    auto it = mSources.find(path);
    if (it != mSources.end()) return it->second ? &*it->second : nullptr;
    std::optional<Source> loaded;
    if (auto file = Resources::locate(path, {".svg", ".png"})) {
        std::ifstream in(*file, std::ios::binary);
        Source s;
        s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        s.svg = file->extension() == ".svg";
        if (const Vec2 declared = s.svg ? declaredSize(s.bytes) : Vec2{}; declared.x > 0 && declared.y > 0) {
            s.natural = declared;
            loaded = std::move(s);
        } else if (SDL_Surface* natural = decode(s, 0, 0)) {
            s.natural = {float(natural->w), float(natural->h)};
            SDL_FreeSurface(natural);
            loaded = std::move(s);
        } else {
            Log::error("Sprite cannot be read - '" + path + "': " + IMG_GetError());
        }
    } else if (Resources::isSafePath(path)) {
        Log::error("Sprite is missing - '" + path + "'");
    }
    auto& slot = mSources[path] = std::move(loaded);
    return slot ? &*slot : nullptr;
}

SDL_Surface* SdlSpriteCache::decode(const Source& s, int width, int height) const {
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), int(s.bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = s.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

std::optional<Vec2> SdlSpriteCache::naturalSize(const std::string& path) {
    const Source* s = source(path);
    if (!s) return std::nullopt;
    return s->natural;
}

SDL_Surface* SdlSpriteCache::rasterise(const std::string& path, int width, int height) {
    const Source* s = source(path);
    if (!s) return nullptr;
    return s->svg ? decode(*s, sizeStep(width), sizeStep(height)) : decode(*s, 0, 0);
}

SDL_Texture* SdlSpriteCache::get(const std::string& path, int width, int height) {
    const Source* s = source(path);
    if (!s) return nullptr;
    return obtain(path, width, height, s->svg, [this, path](int w, int h) {
        TextureReady ready = mWarmup && mSources[path]->svg ? mWarmup->take(path, w, h) : TextureReady{};
        if (ready.surface) return ready;
        SDL_Surface* decoded = decode(*mSources[path], w, h);
        if (!decoded) {
            // Only its size was read so far: a picture that does not rasterise is logged once and skipped.
            Log::error("Sprite cannot be read - '" + path + "': " + IMG_GetError());
            mSources[path].reset();
            return TextureReady{};
        }
        return textureReady(decoded);
    });
}

SDL_Texture* SdlSpriteCache::getStack(const std::vector<std::string>& paths, int width, int height) {
    std::string name;
    for (const std::string& path : paths) {
        const Source* s = source(path);
        if (!s || !s->svg) return nullptr;
        name += (name.empty() ? "" : "+") + path;
    }
    if (name.empty()) return nullptr;
    return obtain(name, width, height, true, [this, paths](int w, int h) {
        SDL_Surface* stack = nullptr;
        for (const std::string& path : paths) {
            SDL_Surface* decoded = mSources[path] ? decode(*mSources[path], w, h) : nullptr;
            if (!decoded && mSources[path]) {
                // As when drawn alone: logged once; the other parts are then drawn one by one.
                Log::error("Sprite cannot be read - '" + path + "': " + IMG_GetError());
                mSources[path].reset();
            }
            SDL_Surface* part =
                decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (decoded) SDL_FreeSurface(decoded);
            if (!part) {
                if (stack) SDL_FreeSurface(stack);
                return TextureReady{};
            }
            if (!stack) {
                stack = part;
                continue;
            }
            paintOver(part, stack, (stack->w - part->w) / 2, (stack->h - part->h) / 2);
            SDL_FreeSurface(part);
        }
        return textureReady(stack);
    });
}

SDL_Texture* SdlSpriteCache::obtain(const std::string& name, int width, int height, bool svg,
                                    const std::function<TextureReady(int, int)>& make) {
    // Past the bound both sides shrink alike, so that the picture keeps its shape.
    auto bound = [this](int& bw, int& bh) {
        const double pixels = double(bw) * bh;
        if (pixels <= double(mMostPixels) && bw <= kLongestSide && bh <= kLongestSide) return;
        const double k = std::min(
            {std::sqrt(double(mMostPixels) / pixels), double(kLongestSide) / bw, double(kLongestSide) / bh});
        bw = std::clamp(int(bw * k), 1, kLongestSide);
        bh = std::clamp(int(bh * k), 1, kLongestSide);
    };
    int w = svg ? sizeStep(width) : 0, h = svg ? sizeStep(height) : 0;
    bound(w, h);
    auto keyOf = [&name](int kw, int kh) {
        return name + '@' + std::to_string(kw) + 'x' + std::to_string(kh);
    };
    std::string key = keyOf(w, h);
    Resizes* resizes = nullptr;
    if (svg) {
        resizes = &mResizes[name];
        resizes->asked(w, h, mFrame);
    }
    auto found = mTextures.find(key);
    const bool moving = found == mTextures.end() && resizes && resizes->moving(mFrame);
    if (found == mTextures.end() && resizes && resizes->fast) found = heldAbove(name, w, h);
    if (moving && found == mTextures.end()) {
        // A size not held while the size keeps changing: the grid's instead.
        w = sizeStep(width, true);
        h = sizeStep(height, true);
        bound(w, h);
        key = keyOf(w, h);
        found = mTextures.find(key);
    }
    if (found != mTextures.end()) {
        found->second.lastUsed = mFrame;
        return found->second.texture;
    }
    const TextureReady ready = make(w, h);
    SDL_Surface* surface = ready.surface;
    if (!surface) return nullptr;
    const SDL_Rect core = ready.core;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A moving sprite is drawn a few percent smaller than its texture every frame: nearest pixels then
    // cost one pass where filtering costs three, and in motion the two cannot be told apart.
    if (moving) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const size_t bytes = size_t(tw) * size_t(th) * 4;
    mTextures[key] = {texture, mFrame, bytes, {w, h}};
    mHeldSizes[name].push_back({w, h});
    mBytes += bytes;
    mCores[texture] = core;
    return texture;
}

std::unordered_map<std::string, SdlSpriteCache::Entry>::iterator
SdlSpriteCache::heldAbove(const std::string& path, int w, int h) {
    auto sizes = mHeldSizes.find(path);
    if (sizes == mHeldSizes.end()) return mTextures.end();
    const SDL_Point* best = nullptr;
    for (const SDL_Point& p : sizes->second) {
        const bool fits = p.x >= w && p.y >= h && p.x <= 4 * w && p.y <= 4 * h;
        const bool sameShape = std::abs(double(p.x) * h - double(p.y) * w) <= 0.05 * double(w) * p.y;
        if (fits && sameShape && (!best || p.x * p.y < best->x * best->y)) best = &p;
    }
    if (!best) return mTextures.end();
    return mTextures.find(path + '@' + std::to_string(best->x) + 'x' + std::to_string(best->y));
}

void SdlSpriteCache::forget(std::unordered_map<std::string, Entry>::iterator it) {
    const SDL_Point size = it->second.size;
    if (auto sizes = mHeldSizes.find(it->first.substr(0, it->first.rfind('@'))); sizes != mHeldSizes.end()) {
        std::erase_if(sizes->second, [&](const SDL_Point& p) { return p.x == size.x && p.y == size.y; });
        if (sizes->second.empty()) mHeldSizes.erase(sizes);
    }
    mBytes -= it->second.bytes;
    mCores.erase(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    mTextures.erase(it);
}

void SdlSpriteCache::endFrame() {
    if (mWarmup && mFrame > kWarmupFrames) mWarmup.reset();
    if (mBytes > mBudget) {
        // Least recently drawn first; what this frame drew stays, even over the budget.
        std::vector<std::pair<long, std::string>> byAge;
        for (const auto& [key, e] : mTextures)
            if (e.lastUsed < mFrame) byAge.emplace_back(e.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [used, key] : byAge) {
            if (mBytes <= mBudget) break;
            forget(mTextures.find(key));
        }
    }
    // Sprites no longer drawn are forgotten now and then.
    if (mFrame % kForgetFrames == 0)
        for (auto it = mResizes.begin(); it != mResizes.end();)
            it = mFrame - it->second.lastAsked > kForgetFrames ? mResizes.erase(it) : std::next(it);
    ++mFrame;
}

} // namespace platform
