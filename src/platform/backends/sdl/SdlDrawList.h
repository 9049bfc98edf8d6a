#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// One frame's drawing, kept as a list of renderer calls so that it can be compared with the last
// frame's: only where the two differ is anything drawn again. On a renderer that keeps its picture
// between frames (the software one) a frame with a breathing monster then redraws the monster's corner,
// not the whole screen; a frame that changed nothing draws and presents nothing.
class SdlDrawList {
public:
    // `wholePixels`: the renderer draws rectangles at whole pixels (the software one), so that they are
    // kept and compared so.
    SdlDrawList(SDL_Renderer* renderer, bool wholePixels) : mRenderer(renderer), mWholePixels(wholePixels) {}

    void clear();
    // The calls, with the texture's colour, alpha and blend mode as they are now.
    void fillRect(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // `degrees` turns the copy clockwise on the screen about its middle. A copy bigger than the screen
    // that reaches past its edge keeps only the part of it that can show (see visiblePart).
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, int flip = SDL_FLIP_NONE,
              double degrees = 0);
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

    // Draws the calls that touch `clip` (all of them when null), clipped to it.
    void play(const SDL_Rect* clip) const;
    // Where `now` draws differently from `before`, as a few rectangles within `screen`; the whole screen
    // when most of it changed.
    static std::vector<SDL_Rect> changes(const SdlDrawList& before, const SdlDrawList& now, SDL_Rect screen);
    size_t size() const { return mItems.size(); }

    // The part of a copy of `src` (texels) to `dst`, turned `degrees` about the middle of `dst` and
    // mirrored by `flip`, that falls on `screen`: the texels in `src`, where they go in `dst`, and the
    // middle it turns about, from the corner of the new `dst`. False when none of it does.
    struct Part {
        SDL_Rect src;
        SDL_FRect dst;
        SDL_FPoint centre;
    };
    static bool visiblePart(SDL_Rect src, SDL_FRect dst, int flip, double degrees, SDL_Rect screen,
                            Part& part);

private:
    enum class Kind : uint8_t { Fill, Copy, Geometry };
    struct Item {
        Kind kind = Kind::Fill;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int flip = 0;
        bool hasSrc = false;
        SDL_Color color{};
        SDL_Texture* texture = nullptr;
        uintptr_t serial = 0; // the texture's, so that a new texture at an old address differs
        SDL_Rect src{};
        SDL_FRect dst{};
        double degrees = 0;
        bool hasCentre = false; // turned about this point of dst, not its middle
        SDL_FPoint centre{};
        size_t first = 0, count = 0; // geometry's vertices
        SDL_Rect bounds{};           // every pixel it may touch
    };
    bool same(const Item& a, const SdlDrawList& other, const Item& b) const;
    void draw(const Item& item) const;
    void setTexture(Item& item, SDL_Texture* texture);

    SDL_Renderer* mRenderer;
    bool mWholePixels;
    std::vector<Item> mItems;
    std::vector<SDL_Vertex> mVertices;
};

} // namespace platform
