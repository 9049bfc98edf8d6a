/*
 * Records a frame's fills, copies and triangles as items instead of drawing them at once, so that
 * two lists can be compared and one replayed only where they differ. Each item keeps the texture's
 * colour, alpha and blend mode as they were when it was recorded, and a bounding box. The box
 * serves twice: changes() marks it as dirty when the item differs, and play() skips the item when
 * the box misses the clip. A list holds texture pointers, not pictures, so its textures must still
 * exist when it is played.
 */
#include "platform/backends/sdl/SdlDrawList.h"

#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
// Textures are told apart by a number of their own: SDL may give a new texture a freed one's address.
uintptr_t gSerials = 0;
// More rectangles than this are merged; past this share of the screen all of it is redrawn.
constexpr size_t kMaxRects = 8;
constexpr double kWholeShare = 0.6;

// Rounded out by a pixel: linear filtering and blending reach a little past the exact edges.
SDL_Rect around(float x0, float y0, float x1, float y1) {
    // From 10.2 to 20.5 this gives a left edge of 9 and a width of 13, so pixels 9 to 21 are
    // covered.
    const int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
    return {l, t, int(std::ceil(x1)) + 1 - l, int(std::ceil(y1)) + 1 - t};
}
// The software renderer cuts a rectangle's corner and size to whole pixels towards zero: drawn the same,
// such rectangles also compare the same, so a monster breathing by a fraction of a pixel redraws nothing.
SDL_FRect whole(const SDL_FRect& r) {
    return {float(int(r.x)), float(int(r.y)), float(int(r.w)), float(int(r.h))};
}
long area(const SDL_Rect& r) {
    return long(r.w) * r.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
// Clips to the screen first, so what lies wholly outside marks nothing. The rest widens the first
// rectangle it meets, or starts a new one.
void add(std::vector<SDL_Rect>& rects, SDL_Rect r, const SDL_Rect& screen) {
    if (!SDL_IntersectRect(&r, &screen, &r)) return;
    for (SDL_Rect& have : rects)
        if (SDL_HasIntersection(&have, &r)) {
            have = unite(have, r);
            return;
        }
    rects.push_back(r);
}
} // namespace

// Both go together: an item's `first` is an index into mVertices.
void SdlDrawList::clear() {
    mItems.clear();
    mVertices.clear();
}

void SdlDrawList::setTexture(Item& item, SDL_Texture* texture) {
    item.texture = texture;
    if (!texture) return;
    void* serial = SDL_GetTextureUserData(texture);
    // The serial lives in the texture's user data, where null means none was given yet; that is
    // why counting starts at 1 and why nothing else may store its own value there.
    if (!serial) {
        serial = reinterpret_cast<void*>(++gSerials);
        SDL_SetTextureUserData(texture, serial);
    }
    item.serial = reinterpret_cast<uintptr_t>(serial);
    // Read now and not at replay, since the caller may set other values on the same texture for
    // its next copy. draw() puts these back.
    SDL_GetTextureColorMod(texture, &item.color.r, &item.color.g, &item.color.b);
    SDL_GetTextureAlphaMod(texture, &item.color.a);
    SDL_GetTextureBlendMode(texture, &item.blend);
}

void SdlDrawList::fillRect(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Item item;
    item.kind = Kind::Fill;
    item.color = color;
    item.blend = blend;
    item.dst = mWholePixels ? whole(rect) : rect;
    // Taken from the exact rectangle: the margin around() adds also covers the one cut to whole
    // pixels.
    item.bounds = around(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    mItems.push_back(item);
}

// Finds the texels of a large copy that can show and where they land. A 100x100 picture drawn
// 400x400 at (-100, 0) on a 200x200 screen, unturned, keeps columns 24 to 75, drawn 208 wide from
// x = -4: the same scale as before, with a small margin.
bool SdlDrawList::visiblePart(SDL_Rect src, SDL_FRect dst, int flip, double degrees, SDL_Rect screen,
                              Part& part) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
    const double r = degrees * double(kDeg2Rad), c = std::cos(r), s = std::sin(r);
    const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
    // The screen's corners turned back into the unturned copy; the copy's part within their box.
    double x0 = dst.x + dst.w, y0 = dst.y + dst.h, x1 = dst.x, y1 = dst.y;
    for (const auto& [qx, qy] : {std::pair<double, double>{screen.x, screen.y},
                                 {screen.x + screen.w, screen.y},
                                 {screen.x, screen.y + screen.h},
                                 {screen.x + screen.w, screen.y + screen.h}}) {
        const double dx = qx - cx, dy = qy - cy;
        // The inverse of the turn copy() applies to its corners, hence the swapped signs of s.
        const double lx = cx + c * dx + s * dy, ly = cy - s * dx + c * dy;
        x0 = std::min(x0, lx), x1 = std::max(x1, lx), y0 = std::min(y0, ly), y1 = std::max(y1, ly);
    }
    // A pixel more on each side, for the filtering at the edges.
    x0 = std::max<double>(x0 - 1, dst.x), x1 = std::min<double>(x1 + 1, dst.x + dst.w);
    y0 = std::max<double>(y0 - 1, dst.y), y1 = std::min<double>(y1 + 1, dst.y + dst.h);
    if (x0 >= x1 || y0 >= y1) return false;
    // From the picture's own first column and row, which a mirror puts at the other side.
    const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
    const double fromX = mirrorX ? dst.x + dst.w - x1 : x0 - dst.x;
    const double fromY = mirrorY ? dst.y + dst.h - y1 : y0 - dst.y;
    const double kx = src.w / double(dst.w), ky = src.h / double(dst.h); // texels per pixel
    // Rounded outwards to whole texels, as a source rectangle holds integers. The destination
    // below is worked out from these texels and not from the visible box, or the picture would be
    // stretched slightly and shift as it moves.
    const int tx0 = std::clamp(int(std::floor(fromX * kx)), 0, src.w);
    const int tx1 = std::clamp(int(std::ceil((fromX + x1 - x0) * kx)), tx0, src.w);
    const int ty0 = std::clamp(int(std::floor(fromY * ky)), 0, src.h);
    const int ty1 = std::clamp(int(std::ceil((fromY + y1 - y0) * ky)), ty0, src.h);
    if (tx1 <= tx0 || ty1 <= ty0) return false;
    part.src = {src.x + tx0, src.y + ty0, tx1 - tx0, ty1 - ty0};
    const double w = part.src.w / kx, h = part.src.h / ky;
    const double left = mirrorX ? dst.x + dst.w - tx1 / kx : dst.x + tx0 / kx;
    const double top = mirrorY ? dst.y + dst.h - ty1 / ky : dst.y + ty0 / ky;
    part.dst = {float(left), float(top), float(w), float(h)};
    // Measured from the part's own corner, so it still turns about the middle of the whole copy.
    // In the example above that is x = 100 on the screen, 104 from the part's left edge.
    part.centre = {float(cx - left), float(cy - top)};
    return true;
}

void SdlDrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, int flip,
                       double degrees) {
    Item item;
    item.kind = Kind::Copy;
    setTexture(item, texture);
    item.hasSrc = src != nullptr;
    if (src) item.src = *src;
    item.dst = mWholePixels ? whole(dst) : dst;
    item.flip = flip;
    item.degrees = degrees;
    item.bounds = around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= outW && dst.y + dst.h <= outH;
    // Both conditions are needed for a cut: the copy reaches past the output and has a larger area
    // than it. Others are recorded whole.
    if (texture && !inside && double(dst.w) * dst.h > double(outW) * outH) {
        // The software renderer scales a copy that crosses the screen's edge into a picture of its whole
        // size first, and turns a turned one whole, before anything is clipped: of a copy bigger than the
        // screen only the part that can show goes.
        SDL_Rect full{0, 0, 0, 0};
        if (src)
            full = *src;
        else
            SDL_QueryTexture(texture, nullptr, nullptr, &full.w, &full.h);
        Part part;
        // With nothing to show no item is recorded, so the items after it move up one place in the
        // comparison made by changes().
        if (!visiblePart(full, dst, flip, degrees, {0, 0, outW, outH}, part)) return;
        item.hasSrc = true;
        item.src = part.src;
        item.dst = mWholePixels ? whole(part.dst) : part.dst;
        item.hasCentre = true;
        // About the same point of the screen, from the corner as it is drawn.
        const float cx = part.dst.x + part.centre.x, cy = part.dst.y + part.centre.y;
        // With a part at -3.5 and its centre at 103.5, cutting to whole pixels draws the corner at
        // -3; the centre becomes 103 and the turning point stays at 100.
        item.centre = {cx - item.dst.x, cy - item.dst.y};
    }
    // A turned copy leaves its upright box: a strip 100 wide and 20 high, turned by 90 degrees, is
    // 20 wide and 100 high about the same middle. With the upright box its ends would be missed
    // when marking changes and when clipping.
    if (item.degrees != 0) {
        // The turned rectangle's corners, about the point it turns about.
        const double r = degrees * double(kDeg2Rad), c = std::cos(r), s = std::sin(r);
        const SDL_FRect& d = item.dst;
        const double cx = d.x + (item.hasCentre ? item.centre.x : d.w / 2);
        const double cy = d.y + (item.hasCentre ? item.centre.y : d.h / 2);
        double x0 = cx, x1 = cx, y0 = cy, y1 = cy;
        for (const auto& [px, py] : {std::pair<double, double>{d.x, d.y},
                                     {d.x + d.w, d.y},
                                     {d.x, d.y + d.h},
                                     {d.x + d.w, d.y + d.h}}) {
            const double x = cx + c * (px - cx) - s * (py - cy), y = cy + s * (px - cx) + c * (py - cy);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        item.bounds = around(float(x0), float(y0), float(x1), float(y1));
    } else if (item.hasCentre) {
        // Cut but not turned: only the part is drawn, so its box replaces that of the whole copy.
        const SDL_FRect& d = item.dst;
        item.bounds = around(d.x, d.y, d.x + d.w, d.y + d.h);
    }
    mItems.push_back(item);
}

void SdlDrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    if (count <= 0) return;
    Item item;
    item.kind = Kind::Geometry;
    setTexture(item, texture);
    // An index and not a pointer, because mVertices may move in memory as it grows. The vertices
    // are copied, so the caller's array is not needed after this call.
    item.first = mVertices.size();
    item.count = size_t(count);
    mVertices.insert(mVertices.end(), vertices, vertices + count);
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    item.bounds = around(x0, y0, x1, y1);
    mItems.push_back(item);
}

// Compares what would be drawn, exactly and without tolerance. The serial is checked beside the
// pointer to catch a new texture at an old address. `first` is left out, since equal vertices may
// start at different places in the two lists.
bool SdlDrawList::same(const Item& a, const SdlDrawList& other, const Item& b) const {
    auto colour = [](SDL_Color x, SDL_Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.hasSrc != b.hasSrc ||
        !colour(a.color, b.color) || a.texture != b.texture || a.serial != b.serial || a.count != b.count)
        return false;
    if (a.hasSrc && (a.src.x != b.src.x || a.src.y != b.src.y || a.src.w != b.src.w || a.src.h != b.src.h))
        return false;
    if (a.dst.x != b.dst.x || a.dst.y != b.dst.y || a.dst.w != b.dst.w || a.dst.h != b.dst.h) return false;
    if (a.degrees != b.degrees || a.hasCentre != b.hasCentre) return false;
    if (a.hasCentre && (a.centre.x != b.centre.x || a.centre.y != b.centre.y)) return false;
    // Without vertices the answer is settled before indexing, as the arrays may be empty.
    return a.count == 0 ||
           std::memcmp(&mVertices[a.first], &other.mVertices[b.first], a.count * sizeof(SDL_Vertex)) == 0;
}

// Items are paired by their place in the list, not by identity, so one inserted early shifts those
// behind it and they are compared with other neighbours. Equal lists give an empty result; a
// longer list's extra items count as changed.
std::vector<SDL_Rect> SdlDrawList::changes(const SdlDrawList& before, const SdlDrawList& now,
                                           SDL_Rect screen) {
    std::vector<SDL_Rect> rects;
    const size_t n = std::max(before.mItems.size(), now.mItems.size());
    for (size_t i = 0; i < n; ++i) {
        const Item* a = i < before.mItems.size() ? &before.mItems[i] : nullptr;
        const Item* b = i < now.mItems.size() ? &now.mItems[i] : nullptr;
        if (a && b && before.same(*a, now, *b)) continue;
        // The old place has to be repainted with what lies beneath, and the new place with the
        // item itself; a moved sprite marks both.
        if (a) add(rects, a->bounds, screen);
        if (b) add(rects, b->bounds, screen);
    }
    // Grown rectangles may overlap others now, and too many cost more in calls than they save.
    for (bool merged = true; merged;) {
        // Each merge starts the search afresh, because the united rectangle may now reach ones
        // already passed. It ends when a full pass finds no overlap, and each merge removes a
        // rectangle, so it does end.
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                }
    }
    while (rects.size() > kMaxRects) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // The cost of a merge is the area redrawn for nothing. Two 10x10 squares with a
                // gap of 10 between them unite to 30x10: 300 - 100 - 100 = 100 pixels wasted. The
                // cheapest pair is merged.
                const long grown = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || grown < best) best = grown, bi = i, bj = j;
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + long(bj));
    }
    long dirty = 0;
    for (const SDL_Rect& r : rects)
        dirty += area(r);
    // On a 1000x500 screen the limit is 300,000 pixels; above it the single screen rectangle
    // replaces the list.
    if (double(dirty) > kWholeShare * double(area(screen))) return {screen};
    return rects;
}

void SdlDrawList::draw(const Item& item) const {
    if (item.kind == Kind::Fill) {
        SDL_SetRenderDrawBlendMode(mRenderer, item.blend);
        SDL_SetRenderDrawColor(mRenderer, item.color.r, item.color.g, item.color.b, item.color.a);
        SDL_RenderFillRectF(mRenderer, &item.dst);
        return;
    }
    if (item.texture) {
        // Set before every use, since items that share a texture may have recorded different
        // colours.
        SDL_SetTextureColorMod(item.texture, item.color.r, item.color.g, item.color.b);
        SDL_SetTextureAlphaMod(item.texture, item.color.a);
        SDL_SetTextureBlendMode(item.texture, item.blend);
    }
    if (item.kind == Kind::Geometry) {
        // No index list is passed, so each three vertices in a row make a triangle.
        SDL_RenderGeometry(mRenderer, item.texture, &mVertices[item.first], int(item.count), nullptr, 0);
        return;
    }
    const SDL_Rect* src = item.hasSrc ? &item.src : nullptr;
    // Without a centre of its own the copy turns about the middle of its destination, SDL's
    // default for null, which is also what copy() assumed for the bounds.
    if (item.flip == SDL_FLIP_NONE && item.degrees == 0)
        SDL_RenderCopyF(mRenderer, item.texture, src, &item.dst);
    else
        SDL_RenderCopyExF(mRenderer, item.texture, src, &item.dst, item.degrees,
                          item.hasCentre ? &item.centre : nullptr, static_cast<SDL_RendererFlip>(item.flip));
}

// Plays in recorded order, as later items blend over earlier ones. A null clip draws everything;
// otherwise the boxes only save calls, and the renderer's clip does the exact cutting.
void SdlDrawList::play(const SDL_Rect* clip) const {
    SDL_RenderSetClipRect(mRenderer, clip);
    for (const Item& item : mItems)
        if (!clip || SDL_HasIntersection(&item.bounds, clip)) draw(item);
    // The clip is renderer state and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

} // namespace platform
