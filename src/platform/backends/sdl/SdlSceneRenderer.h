#pragma once
#include "platform/Math.h"
#include "platform/backends/sdl/SdlDrawList.h"
#include "platform/backends/sdl/SdlSpriteCache.h"
#include "platform/backends/sdl/SdlTextCache.h"
#include "platform/backends/sdl/SdlTurnedCache.h"
#include "platform/ui/DrawOrder.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <vector>

namespace platform {

class Scene;
class GameObject;
class Canvas;
class Image;
class Label;
class SpriteRenderer;
class ParticleSystem;

// Draws one frame of the scene into the renderer's viewport: the camera's background, then every layer
// of DrawOrder: world sprites through the main camera, canvases in canvas units with their images
// (colour, canvas-group alpha, fill, preserve aspect, rotation), labels and particles. The frame is
// first written down as a list of calls (SdlDrawList): where it is the same as the last frame's nothing
// is drawn, on a renderer that keeps its picture; a frame the same all over is not drawn at all.
class SdlSceneRenderer {
public:
    // `keepsPicture`: the renderer's output holds the last frame when the next begins (the software
    // renderer's surface does; a GL back buffer does not), so a frame may redraw only what changed.
    SdlSceneRenderer(SDL_Renderer* renderer, bool keepsPicture)
        : mRenderer(renderer), mSprites(renderer), mTexts(renderer), mTurned(renderer, mSprites),
          mFrame(renderer, keepsPicture), mLast(renderer, keepsPicture), mKeepsPicture(keepsPicture) {}

    // `viewport` is where the game's screen lies in the renderer's output, in output pixels. False when
    // the frame is the last one again: nothing was drawn and there is nothing new to present.
    bool draw(Scene& scene, SDL_Rect viewport);
    // Where the last frame drew, in output pixels; empty when it drew all of it (or nothing).
    const std::vector<SDL_Rect>& changed() const { return mChanged; }
    // The next frame is drawn whole (the window was shown again, resized, or its picture lost).
    void redrawAll() { mWhole = true; }

    SdlSpriteCache& sprites() { return mSprites; }

private:
    // A parallelogram on the screen: a corner and its two edges, in game screen pixels (y up).
    struct Quad {
        Vec2 origin, right, up;
        Vec2 at(Vec2 uv) const { return origin + right * uv.x + up * uv.y; }
        // The same on the screen, to a hundredth of a pixel.
        bool samePlace(const Quad& o) const {
            auto near = [](Vec2 a, Vec2 b) {
                return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
            };
            return near(origin, o.origin) && near(right, o.right) && near(up, o.up);
        }
    };
    void drawImage(const Image& image, const Canvas& root);
    // The canvas objects from `first` on whose pictures fill one rectangle, as one picture; how many it
    // drew (0 for none).
    size_t drawImageStack(const std::vector<const GameObject*>& objects, size_t first, const Canvas& root);
    void drawLabel(const Label& label, const Canvas& root);
    std::optional<Quad> spriteQuad(const SpriteRenderer& sprite) const;
    // The sprite layer at `first`, with those after it that lie on the same spot as one picture; how many
    // layers it drew (at least that one).
    size_t drawSprites(const std::vector<DrawOrder::Layer>& layers, size_t first);
    // The pictures over each other as one, on the quad; how many it drew (0 for fewer than two, or when the
    // stack cannot be made).
    size_t drawStack(const std::vector<std::string>& paths, const Quad& q, Color color, bool flipX,
                     bool flipY);
    // Live particles, under a canvas (root given) or in the world (root null).
    void drawParticles(const ParticleSystem& system, const Canvas* root);
    // A square quad as a copy of the sprite turned in steps; false when it must go as triangles.
    bool drawTurned(const std::string& sprite, const Quad& q, SDL_Color color);
    // Texture (or plain colour when null) over the triangles of the unit square mapped onto the quad.
    void fill(SDL_Texture* texture, const Quad& q, const std::vector<Vec2>& triangles, Color color,
              bool flipX, bool flipY);
    // Of the triangles of a picture drawn texel for pixel (`size`, the texture's, is the quad's), each pair
    // making an upright rectangle of whole texels is copied; returns the triangles left.
    std::vector<Vec2> copyRectangles(SDL_Texture* texture, SDL_Point size, const Quad& q,
                                     const std::vector<Vec2>& triangles, SDL_Color color);
    // The texture copied pixel for pixel to `dst`; `opaqueDraw` when neither alpha nor fade lets it
    // through, so that its opaque middle may go unblended.
    void copy(SDL_Texture* texture, SDL_Rect dst, bool opaqueDraw);
    void flush();
    Quad canvasQuad(const GameObject& o, const Canvas& root, Rect local) const;
    SDL_FPoint toOutput(Vec2 screen) const;

    static constexpr int kBigTurned = 512; // pixels, of the picture or on the screen
    SDL_Renderer* mRenderer;
    SdlSpriteCache mSprites;
    SdlTextCache mTexts;
    SdlTurnedCache mTurned;
    SDL_Rect mViewport{};
    std::vector<SDL_Vertex> mVertices; // the batch not yet sent
    SDL_Texture* mBatchTexture = nullptr;
    SdlDrawList mFrame, mLast;
    bool mKeepsPicture;
    bool mWhole = true;
    SDL_Rect mLastOutput{};
    std::vector<SDL_Rect> mChanged;
};

} // namespace platform
