#include "platform/backends/sdl/SdlSceneRenderer.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/FillGeometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {
Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
// The unit square as two triangles: a picture over its whole quad.
const std::vector<Vec2>& wholeQuad() {
    static const std::vector<Vec2> whole = FillGeometry::triangles(Image::Type::Simple, {}, 0, true, 1);
    return whole;
}
int pixels(Vec2 edge) {
    return std::max(1, int(std::lround(edge.length())));
}
SDL_FRect toF(const SDL_Rect& r) {
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}
} // namespace

// Screen points count up from the bottom and output pixels down from the top: in a viewport at y =
// 40 and 720 high, s.y = 0 lands at 760.
SDL_FPoint SdlSceneRenderer::toOutput(Vec2 s) const {
    return {mViewport.x + s.x, mViewport.y + (mViewport.h - s.y)};
}

// Each corner goes from the object to the world, into the root canvas and then to the screen, so
// the root's own place in the world cancels out. Three corners are enough, as the fourth follows
// from the two edges; rotation and skew survive.
SdlSceneRenderer::Quad SdlSceneRenderer::canvasQuad(const GameObject& o, const Canvas& root, Rect r) const {
    const Transform& t = o.transform;
    const Transform& rt = root.transform();
    auto screen = [&](float x, float y) {
        Vec3 c = rt.inverseTransformPoint(t.transformPoint({x, y, 0}));
        return Canvas::canvasToScreen(c.xy(), root.referenceSize);
    };
    Vec2 o0 = screen(r.x, r.y);
    return {o0, screen(r.x + r.width, r.y) - o0, screen(r.x, r.y + r.height) - o0};
}

void SdlSceneRenderer::fill(SDL_Texture* texture, const Quad& q, const std::vector<Vec2>& tris, Color color,
                            bool flipX, bool flipY) {
    if (tris.empty() || color.a <= 0) return;
    if (texture != mBatchTexture) flush();
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    // A whole upright rectangle is a plain copy: much cheaper in the software renderer than textured
    // triangles (and than its rotated copy, which is why turned quads stay triangles).
    float w = q.right.length(), h = q.up.length();
    bool whole = tris.size() == 6 && tris[0] == Vec2{0, 0} && tris[2] == Vec2{1, 1} && w > 0 && h > 0;
    bool rectangular = std::fabs(Vec2::dot(q.right, q.up)) < 0.01f * w * h;
    bool mirrored = q.right.x * q.up.y - q.right.y * q.up.x < 0;
    float degrees = std::atan2(q.right.y, q.right.x) / kDeg2Rad;
    bool upright = std::fabs(degrees) < 0.01f;
    if (whole && rectangular && !mirrored && upright) {
        flush();
        SDL_FPoint centre = toOutput(q.origin + (q.right + q.up) * 0.5f);
        SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        if (!texture) {
            mFrame.fillRect(dst, c, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (!flipX && !flipY && std::fabs(w - tw) < 0.5f && std::fabs(h - th) < 0.5f) {
            copy(texture,
                 {int(std::lround(centre.x - tw / 2.f)), int(std::lround(centre.y - th / 2.f)), tw, th},
                 c.a == 255);
            return;
        }
        bool solid = c.a == 255 && mSprites.isOpaque(texture);
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        mFrame.copy(texture, nullptr, dst, flip);
        return;
    }
    // The whole quarters of a ring filling round, or a bar filling along, are copied rather than
    // rasterised: the software renderer works out textured triangles with divisions at every pixel of
    // each triangle's bounding box. Only a picture drawn at its own size: it is then put on whole pixels,
    // as a whole picture at rest is, texel for pixel, so that no gap opens between the copies and the
    // triangles beside them.
    std::vector<Vec2> rest;
    const std::vector<Vec2>* left = &tris;
    Quad place = q;
    if (!whole && rectangular && !mirrored && upright && !flipX && !flipY && texture) {
        if (tw > 0 && th > 0 && std::fabs(w - tw) < 0.5f && std::fabs(h - th) < 0.5f) {
            const SDL_FPoint top = toOutput(q.origin + q.up);
            const float x = std::round(top.x), y = std::round(top.y);
            place = {{x - mViewport.x, mViewport.h - (y - mViewport.y) - th}, {float(tw), 0}, {0, float(th)}};
            rest = copyRectangles(texture, {tw, th}, place, tris, c);
            left = &rest;
            if (rest.empty()) return;
        }
    }
    // A big picture turned (a monster tilting on a large screen) goes as a turned copy in the software
    // renderer: its textured triangles can crash that renderer once picture and screen span several
    // hundred pixels.
    const bool big = std::max({tw, th, int(w), int(h)}) >= kBigTurned;
    if (mKeepsPicture && whole && rectangular && !mirrored && texture && big && w > 0 && h > 0) {
        flush();
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FPoint centre = toOutput(q.origin + (q.right + q.up) * 0.5f);
        SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        mFrame.copy(texture, nullptr, dst, flip, -degrees);
        return;
    }
    // Neighbouring draws of one texture go out as one batch of triangles.
    mBatchTexture = texture;
    for (Vec2 uv : *left) {
        float u = flipX ? 1 - uv.x : uv.x, v = flipY ? 1 - uv.y : uv.y;
        mVertices.push_back({toOutput(place.at(uv)), c, {u, 1 - v}});
    }
}

std::vector<Vec2> SdlSceneRenderer::copyRectangles(SDL_Texture* texture, SDL_Point size, const Quad& q,
                                                   const std::vector<Vec2>& tris, SDL_Color c) {
    const int tw = size.x, th = size.y;
    // Triangles (a, b, d) and (a, d, e) with a and d opposite corners, b and e the other two.
    auto rectangle = [](Vec2 a, Vec2 b, Vec2 d, Vec2 e) {
        if (a.x == d.x || a.y == d.y) return false;
        Vec2 one{a.x, d.y}, other{d.x, a.y};
        return (b == one && e == other) || (b == other && e == one);
    };
    // A side between two texels would leave the triangles beside it half a pixel apart.
    auto texel = [](float at, int size, int& out) {
        const float t = at * float(size);
        out = int(std::lround(t));
        return std::fabs(t - float(out)) < 1e-3f;
    };
    std::vector<Vec2> rest;
    bool flushed = false;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec2 a = tris[i], b = tris[i + 1], d = tris[i + 2];
        const bool pair = i + 5 < tris.size() && tris[i + 3] == a && tris[i + 4] == d;
        const Vec2 lo{std::min(a.x, d.x), std::min(a.y, d.y)}, hi{std::max(a.x, d.x), std::max(a.y, d.y)};
        // The picture's rows run from its top; the unit square's from its bottom.
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (!pair || !rectangle(a, b, d, tris[i + 5]) || !texel(lo.x, tw, x0) || !texel(hi.x, tw, x1) ||
            !texel(1 - hi.y, th, y0) || !texel(1 - lo.y, th, y1)) {
            rest.insert(rest.end(), {a, b, d});
            continue;
        }
        i += 3;
        if (!flushed) {
            flush();
            flushed = true;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
        }
        const SDL_FPoint top = toOutput(q.at({lo.x, hi.y}));
        const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
        if (src.w > 0 && src.h > 0) mFrame.copy(texture, &src, {top.x, top.y, float(src.w), float(src.h)});
    }
    return rest;
}

// dst must have the texture's own size, because the same offsets cut the source and place the
// result.
void SdlSceneRenderer::copy(SDL_Texture* texture, SDL_Rect dst, bool opaqueDraw) {
    SDL_Rect core = opaqueDraw ? mSprites.opaqueCore(texture) : SDL_Rect{};
    // The opaque middle of a sprite is copied row by row without blending; only the rim around it is
    // blended. Small middles are not worth the four extra copies.
    bool all = core.w == dst.w && core.h == dst.h;
    // For a 100 by 100 sprite the limit is max(2048, 2500) = 2500 pixels: a 40 by 40 core (1600)
    // gives one blended copy, an 80 by 80 core (6400) is split. A see-through draw has an empty
    // core and is blended in one piece.
    if (!all && core.w * core.h < std::max(2048, dst.w * dst.h / 4)) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        mFrame.copy(texture, nullptr, toF(dst));
        return;
    }
    auto part = [&](SDL_Rect src) {
        if (src.w <= 0 || src.h <= 0) return;
        SDL_Rect to{dst.x + src.x, dst.y + src.y, src.w, src.h};
        mFrame.copy(texture, &src, toF(to));
    };
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    part(core);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int right = core.x + core.w, bottom = core.y + core.h;
    // With dst 100 by 100 and a core of 80 by 80 at (10, 10), the rim is 100 by 10 above and below
    // and 10 by 80 on each side, so no pixel is drawn twice. When the core is the whole sprite,
    // these strips are empty and part skips them.
    part({0, 0, dst.w, core.y});
    part({0, bottom, dst.w, dst.h - bottom});
    part({0, core.y, core.x, core.h});
    part({right, core.y, dst.w - right, core.h});
}

void SdlSceneRenderer::flush() {
    if (mVertices.empty()) return;
    if (mBatchTexture) {
        // The vertices carry the tint. Mods left over from an earlier copy would be recorded with
        // the item and make an unchanged batch look changed.
        SDL_SetTextureBlendMode(mBatchTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(mBatchTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(mBatchTexture, 255);
    }
    mFrame.geometry(mBatchTexture, mVertices.data(), int(mVertices.size()));
    mVertices.clear();
    mBatchTexture = nullptr;
}

void SdlSceneRenderer::drawImage(const Image& image, const Canvas& root) {
    Color color = image.drawColor();
    if (color.a <= 0) return;
    Rect r = image.transform().localRect();
    if (image.preserveAspect && !image.sprite.empty()) {
        if (auto natural = mSprites.naturalSize(image.sprite); natural && natural->x > 0 && natural->y > 0) {
            // The smaller ratio fits both ways: a 50 by 50 picture in 200 by 100 gets k = 2, so
            // 100 by 100 with 50 free on either side.
            float k = std::min(r.width / natural->x, r.height / natural->y);
            Vec2 fit = *natural * k;
            r = {r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
        }
    }
    Quad q = canvasQuad(*image.gameObject(), root, r);
    SDL_Texture* texture = nullptr;
    if (!image.sprite.empty()) {
        // The picture is asked for at its size on the screen, so that fill can copy it unscaled
        // when the sizes agree. Without a sprite the texture stays null and fill paints plain
        // colour.
        texture = mSprites.get(image.sprite, pixels(q.right), pixels(q.up));
        if (!texture) return; // logged once by the cache
    }
    fill(texture, q, FillGeometry::triangles(image), color, false, false);
}

void SdlSceneRenderer::drawLabel(const Label& label, const Canvas& root) {
    float alpha = label.color.a * label.tint.a * CanvasGroup::effectiveAlpha(*label.gameObject());
    if (alpha <= 0 || label.text.empty()) return;
    Rect r = label.transform().localRect();
    Quad box = canvasQuad(*label.gameObject(), root, r);
    float scale = r.width > 0 ? box.right.length() / r.width : Canvas::scaleFor(root.referenceSize);
    if (scale <= 0) return;
    SdlTextCache::Text text = mTexts.get(label, scale, box.right.length());
    if (!text.texture) return;
    // The text block placed in the rectangle by the alignment, in the label's own units.
    float w = text.width / scale, h = text.height / scale;
    int a = static_cast<int>(label.alignment), col = a % 3, row = a / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Only the inked part of the block has a texture; `ink` counts from the top.
    const SDL_Rect& ink = text.ink;
    Rect part{x + ink.x / scale, y + (text.height - ink.y - ink.h) / scale, ink.w / scale, ink.h / scale};
    Quad q = canvasQuad(*label.gameObject(), root, part);
    Color mod{label.tint.r, label.tint.g, label.tint.b, alpha};
    fill(text.texture, q, wholeQuad(), mod, false, false);
}

std::optional<SdlSceneRenderer::Quad> SdlSceneRenderer::spriteQuad(const SpriteRenderer& s) const {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Transform& t = s.transform();
    auto screen = [&](float x, float y) { return cam->WorldToScreenPoint(t.transformPoint({x, y, 0})).xy(); };
    Vec2 o0 = screen(-s.size.x / 2, -s.size.y / 2);
    return Quad{o0, screen(s.size.x / 2, -s.size.y / 2) - o0, screen(-s.size.x / 2, s.size.y / 2) - o0};
}

size_t SdlSceneRenderer::drawSprites(const std::vector<DrawOrder::Layer>& layers, size_t first) {
    const SpriteRenderer& base = *layers[first].sprite;
    if (base.sprite.empty() || base.color.a <= 0) return 1;
    const std::optional<Quad> q = spriteQuad(base);
    if (!q) return 1;
    // Opaque sprites of one tint, one flip and one place: drawn over each other or as one picture of them
    // all, the screen shows the same (a faded part would not).
    auto samePlace = [&](const SpriteRenderer& s) {
        const std::optional<Quad> o = spriteQuad(s);
        return o && o->samePlace(*q);
    };
    std::vector<std::string> paths{base.sprite};
    for (size_t next = first + 1; base.color.a >= 1 && next < layers.size() && layers[next].sprite; ++next) {
        const SpriteRenderer& s = *layers[next].sprite;
        if (s.sprite.empty() || !(s.color == base.color) || s.flipX != base.flipX || s.flipY != base.flipY ||
            !samePlace(s))
            break;
        paths.push_back(s.sprite);
    }
    if (const size_t stacked = drawStack(paths, *q, base.color, base.flipX, base.flipY)) return stacked;
    if (SDL_Texture* texture = mSprites.get(base.sprite, pixels(q->right), pixels(q->up)))
        fill(texture, *q, wholeQuad(), base.color, base.flipX, base.flipY);
    return 1;
}

size_t SdlSceneRenderer::drawStack(const std::vector<std::string>& paths, const Quad& q, Color color,
                                   bool flipX, bool flipY) {
    if (paths.size() < 2) return 0;
    SDL_Texture* texture = mSprites.getStack(paths, pixels(q.right), pixels(q.up));
    if (!texture) return 0;
    fill(texture, q, wholeQuad(), color, flipX, flipY);
    return paths.size();
}

size_t SdlSceneRenderer::drawImageStack(const std::vector<const GameObject*>& objects, size_t first,
                                        const Canvas& root) {
    // The object's one drawing: a plain picture over its whole rectangle, opaque (its fade would not
    // show the same on one picture of them all).
    auto plainImage = [](const GameObject& o) -> const Image* {
        const Image* image = nullptr;
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* i = dynamic_cast<const Image*>(c.get())) {
                if (image) return nullptr;
                image = i;
            } else if (dynamic_cast<const Label*>(c.get()) || dynamic_cast<const ParticleSystem*>(c.get())) {
                return nullptr;
            }
        }
        const bool plain = image && !image->sprite.empty() && image->type == Image::Type::Simple &&
                           !image->preserveAspect && image->drawColor().a >= 1;
        return plain ? image : nullptr;
    };
    const Image* base = plainImage(*objects[first]);
    if (!base || first + 1 >= objects.size()) return 0;
    const Color color = base->drawColor();
    // Most pictures stand alone: the next object tells so before any place is worked out.
    if (const Image* second = plainImage(*objects[first + 1]); !second || !(second->drawColor() == color))
        return 0;
    const Quad q = canvasQuad(*objects[first], root, base->transform().localRect());
    std::vector<std::string> paths{base->sprite};
    for (size_t next = first + 1; next < objects.size(); ++next) {
        const Image* image = plainImage(*objects[next]);
        if (!image || !(image->drawColor() == color)) break;
        if (!canvasQuad(*objects[next], root, image->transform().localRect()).samePlace(q)) break;
        paths.push_back(image->sprite);
    }
    return drawStack(paths, q, color, false, false);
}

// True means that the sprite is dealt with, also when it lies out of view; false sends the caller
// on to fill. The cache takes one size and an angle, so only unmirrored quads with edges within 2
// percent of each other qualify.
bool SdlSceneRenderer::drawTurned(const std::string& sprite, const Quad& q, SDL_Color c) {
    float w = q.right.length(), h = q.up.length();
    bool square = std::fabs(w - h) < 0.02f * w && std::fabs(Vec2::dot(q.right, q.up)) < 0.02f * w * h;
    bool mirrored = q.right.x * q.up.y - q.right.y * q.up.x < 0;
    if (!square || mirrored) return false;
    SDL_FPoint centre = toOutput(q.origin + (q.right + q.up) * 0.5f);
    // Wholly outside the viewport: nothing to draw (a turned square reaches at most 0.71 w out).
    float reach = 0.71f * w + 1;
    if (centre.x + reach < mViewport.x || centre.x - reach > mViewport.x + mViewport.w ||
        centre.y + reach < mViewport.y || centre.y - reach > mViewport.y + mViewport.h)
        return true;
    SdlTurnedCache::Turned t =
        mTurned.get(sprite, int(std::lround(w)), std::atan2(q.right.y, q.right.x) / kDeg2Rad);
    if (!t.texture) return false;
    flush();
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_Rect dst{int(std::lround(centre.x + t.left)), int(std::lround(centre.y + t.top)), t.width, t.height};
    mFrame.copy(t.texture, nullptr, toF(dst));
    return true;
}

void SdlSceneRenderer::drawParticles(const ParticleSystem& ps, const Canvas* root) {
    if (ps.particles().empty()) return;
    const Transform& t = ps.transform();
    Camera* cam = root ? nullptr : Camera::main();
    if (!root && !cam) return;
    float alpha = root ? CanvasGroup::effectiveAlpha(*ps.gameObject()) : 1;
    // Particle space to the game's screen.
    auto screen = [&](Vec2 p) {
        Vec3 world = ps.simulateInWorld ? Vec3(p) : t.transformPoint(p);
        if (!root) return cam->WorldToScreenPoint(world).xy();
        Vec3 c = root->transform().inverseTransformPoint(world);
        return Canvas::canvasToScreen(c.xy(), root->referenceSize);
    };
    // For particles that go as triangles: one texture for the whole system, at the largest start size,
    // so shrinking particles share it. Made only when one needs it.
    SDL_Texture* texture = nullptr;
    bool looked = false;
    for (const ParticleSystem::Particle& p : ps.particles()) {
        Color c = p.color;
        c.a *= alpha;
        SDL_Color mod{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        if (mod.a == 0) continue;
        float r = p.rotation * kDeg2Rad, h = p.size / 2;
        Vec2 ax{std::cos(r) * h, std::sin(r) * h}, ay{-ax.y, ax.x};
        Vec2 o0 = screen(p.position - ax - ay);
        Quad q{o0, screen(p.position + ax - ay) - o0, screen(p.position - ax + ay) - o0};
        if (drawTurned(ps.sprite, q, mod)) continue;
        if (!looked && !ps.sprite.empty()) {
            Vec2 o = screen({0, 0});
            int px = pixels(screen({std::max(ps.startSize.max, ps.startSize.min), 0}) - o);
            texture = mSprites.get(ps.sprite, px, px);
        }
        looked = true;
        if (!ps.sprite.empty() && !texture) return; // missing, logged once by the cache
        fill(texture, q, wholeQuad(), c, false, false);
    }
}

bool SdlSceneRenderer::draw(Scene& scene, SDL_Rect viewport) {
    mViewport = viewport;
    Canvas::ForceUpdateCanvases();
    mFrame.clear();
    Color bg = Camera::main() ? Camera::main()->backgroundColor : Color::rgb255(0xbf, 0xe6, 0xf2);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    const SDL_Rect output{0, 0, outW, outH};
    // Four screens' worth of a picture hold a background or map that scrolls; of a picture drawn bigger
    // still only a part shows.
    mSprites.setMostPixels(4L * outW * outH);
    // Letterbox bars only where the viewport leaves some: each full-screen fill costs. Opaque fills need
    // no blending.
    if (viewport.x > 0 || viewport.y > 0 || viewport.w < outW || viewport.h < outH)
        mFrame.fillRect(toF(output), {0, 0, 0, 255}, SDL_BLENDMODE_NONE);
    mFrame.fillRect(toF(viewport), {byte(bg.r), byte(bg.g), byte(bg.b), 255}, SDL_BLENDMODE_NONE);

    const std::vector<DrawOrder::Layer> layers = DrawOrder::collect(scene);
    for (size_t i = 0; i < layers.size(); ++i) {
        const DrawOrder::Layer& layer = layers[i];
        if (layer.sprite) {
            // Sprites stacked on one spot (a monster's arms, eyes and mouth) go as one picture.
            i += drawSprites(layers, i) - 1;
            continue;
        }
        if (layer.particles) {
            drawParticles(*layer.particles, nullptr);
            continue;
        }
        const Canvas* root = Canvas::rootOf(*layer.canvas->gameObject());
        for (size_t k = 0; k < layer.objects.size(); ++k) {
            // Pictures stacked in one rectangle (a stone's face, rim and sparkle) go as one picture.
            if (const size_t stacked = drawImageStack(layer.objects, k, *root)) {
                k += stacked - 1;
                continue;
            }
            for (auto& c : layer.objects[k]->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const Image*>(c.get()))
                    drawImage(*image, *root);
                else if (auto* label = dynamic_cast<const Label*>(c.get()))
                    drawLabel(*label, *root);
                else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get()))
                    drawParticles(*ps, root);
            }
        }
    }
    flush();
    const bool sameOutput = output.w == mLastOutput.w && output.h == mLastOutput.h;
    const bool whole = mWhole || !sameOutput;
    mChanged.clear();
    if (!whole) mChanged = SdlDrawList::changes(mLast, mFrame, output);
    const bool drawn = whole || !mChanged.empty();
    if (whole || !mKeepsPicture || (mChanged.size() == 1 && mChanged[0].w == outW && mChanged[0].h == outH)) {
        if (drawn) mFrame.play(nullptr);
        mChanged.clear();
    } else {
        for (const SDL_Rect& r : mChanged)
            mFrame.play(&r);
    }
    mWhole = false;
    mLastOutput = output;
    std::swap(mFrame, mLast);
    mSprites.endFrame();
    mTexts.endFrame();
    mTurned.endFrame();
    return drawn;
}

} // namespace platform
