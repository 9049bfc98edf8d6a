#include "platform/backends/sdl/SdlTextCache.h"

#include "platform/backends/sdl/SdlSurfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr size_t kKeepTexts = 300;
constexpr long kIdleFrames = 120;

bool isArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
// The Arabic-Indic digits (٠ to ٩, and the Persian ۰ to ۹): drawn with the Arabic face, but a number
// reads left to right inside right-to-left text.
bool isArabicDigit(char32_t c) {
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}
// Spaces and punctuation take the script of the letters around them.
bool isNeutral(char32_t c) {
    return c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
}

// Decodes one UTF-8 character; broken bytes come back one at a time as U+FFFD.
char32_t next(const std::string& s, size_t& i) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

// A stretch of one run in one script, ending at a space or a line break (the places lines may break).
struct Piece {
    std::string text;
    size_t run = 0;
    bool arabic = false;
    bool digits = false;    // Arabic-Indic digits: the Arabic face, left to right
    bool lineBreak = false; // a '\n' after this piece
    int width = 0;
};

std::vector<Piece> split(const std::vector<RichText::Run>& runs, bool& rtl) {
    std::vector<Piece> out;
    bool sawStrong = false;
    rtl = false;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        Piece cur{"", r, false};
        bool curHasStrong = false;
        auto flush = [&] {
            if (!cur.text.empty() || cur.lineBreak) out.push_back(cur);
            cur = Piece{"", r, cur.arabic};
            curHasStrong = false;
        };
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t c = next(s, i);
            if (c == '\n') {
                cur.lineBreak = true;
                flush();
                continue;
            }
            if (!isNeutral(c)) {
                bool ar = isArabic(c);
                bool dg = isArabicDigit(c);
                if (!sawStrong) {
                    rtl = ar;
                    sawStrong = true;
                }
                if (curHasStrong && (ar != cur.arabic || dg != cur.digits)) flush();
                if (!curHasStrong) cur.arabic = ar, cur.digits = dg;
                curHasStrong = true;
            }
            cur.text.append(s, start, i - start);
            if (c == ' ') flush();
        }
        flush();
    }
    // Neutral-only pieces (a lone space) follow the paragraph.
    for (Piece& p : out)
        if (p.text.find_first_not_of(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~") == std::string::npos)
            p.arabic = rtl;
    return out;
}

// How a run shaped right to left sits on its pen: `lead` is how far its ink reaches left of where the
// pen starts, `advance` how far the pen moves. Joined Arabic letters reach into their neighbour, so
// runs placed side by side by their drawn width would leave a gap at every join between two colours.
// Taken from the glyphs' own metrics, and only when these give the width SDL_ttf drew.
struct Pen {
    int lead = 0, advance = 0;
};
std::optional<Pen> penOfRightToLeft(TTF_Font* f, const std::string& text, int drawnWidth) {
    std::vector<char32_t> chars;
    for (size_t i = 0; i < text.size();)
        chars.push_back(next(text, i));
    int pen = 0, minInk = 0, maxInk = 0;
    // Glyphs are laid out from the left, so from the last character read to the first.
    for (auto c = chars.rbegin(); c != chars.rend(); ++c) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, *c, &minx, &maxx, &miny, &maxy, &advance) != 0) return std::nullopt;
        if (advance == 0) continue; // a mark, placed on its letter
        minInk = std::min(minInk, pen + minx);
        maxInk = std::max(maxInk, pen + maxx);
        pen += advance;
    }
    if (std::abs(std::max(pen, maxInk) - minInk - drawnWidth) > 1) return std::nullopt;
    return Pen{-minInk, pen};
}

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

} // namespace

SdlTextCache::~SdlTextCache() {
    for (auto& [k, e] : mCache)
        if (e.text.texture) SDL_DestroyTexture(e.text.texture);
}

SdlTextCache::Text SdlTextCache::get(const Label& label, float scale, float boxWidth) {
    scale = std::max(1.f / 64, std::round(scale * 64) / 64);
    if (!label.wrap) boxWidth = 0;
    boxWidth = std::round(boxWidth);
    std::string key = label.text;
    key += '\x1f' + std::to_string(label.fontSize) + ',' + std::to_string(scale) + ',' +
           std::to_string(boxWidth) + ',' + std::to_string(int(label.alignment)) + ',' +
           std::to_string(label.richText) + ',' + std::to_string(label.outline) + ',' +
           std::to_string(label.outlineWidth) + ',' + std::to_string(label.lineSpacing) + ',' + label.font;
    for (float v : {label.color.r, label.color.g, label.color.b, label.outlineColor.r, label.outlineColor.g,
                    label.outlineColor.b, label.outlineColor.a})
        key += ',' + std::to_string(int(v * 255));
    if (auto it = mCache.find(key); it != mCache.end()) {
        it->second.lastUsed = mFrame;
        return it->second.text;
    }
    Text t;
    if (SDL_Surface* s = render(label, scale, boxWidth)) {
        t.width = s->w;
        t.height = s->h;
        // Only the inked part is kept: clear pixels between and around letters still cost a blend.
        t.ink = inkBounds(s);
        if (SDL_Surface* ink = cropped(s, t.ink)) {
            t.texture = SDL_CreateTextureFromSurface(mRenderer, ink);
            SDL_FreeSurface(ink);
        }
        SDL_FreeSurface(s);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    mCache[key] = {t, mFrame};
    return t;
}

SDL_Surface* SdlTextCache::render(const Label& label, float scale, float boxWidth) {
    Label base = label;
    base.color.a = 1; // the label's alpha is applied when drawing
    std::vector<RichText::Run> runs = base.runs();
    if (runs.empty()) return nullptr;
    bool rtl = false;
    std::vector<Piece> pieces = split(runs, rtl);
    int outline = label.outline ? std::max(1, int(std::lround(label.outlineWidth * scale))) : 0;

    auto fontOf = [&](const Piece& p, int outlinePx) {
        const RichText::Run& r = runs[p.run];
        int px = std::max(1, int(std::lround(r.size * scale)));
        TTF_Font* f = mFonts.get(p.arabic ? SdlFonts::Face::Arabic : SdlFonts::Face::Latin, label.font, px,
                                 outlinePx, r.bold, r.italic);
        if (f) {
            TTF_SetFontDirection(f, p.arabic && !p.digits ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(f, p.arabic ? "Arab" : "Latn");
        }
        return f;
    };

    // Lines: pieces in reading order, broken where they no longer fit.
    std::vector<std::vector<Piece>> lines(1);
    int lineWidth = 0;
    for (Piece& p : pieces) {
        if (TTF_Font* f = fontOf(p, 0)) TTF_SizeUTF8(f, p.text.c_str(), &p.width, nullptr);
        p.width += 2 * outline;
        if (boxWidth > 0 && lineWidth > 0 && lineWidth + p.width > boxWidth + 0.5f) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lines.back().push_back(p);
        lineWidth += p.width;
        if (p.lineBreak) {
            lines.emplace_back();
            lineWidth = 0;
        }
    }

    struct Drawn {
        SDL_Surface* surface;
        int ascent;
        int lead = 0;    // ink left of the pen's start
        int advance = 0; // how far the pen moves
        int x = 0;       // left edge in the line
    };
    struct Line {
        std::vector<Drawn> parts;
        int width = 0, ascent = 0, height = 0;
    };
    std::vector<Line> laid;
    for (auto& pieceLine : lines) {
        // Neighbouring pieces of one run and script are drawn together, so the shaper sees whole words.
        std::vector<Piece> merged;
        for (const Piece& p : pieceLine) {
            if (!merged.empty() && merged.back().run == p.run && merged.back().arabic == p.arabic &&
                merged.back().digits == p.digits)
                merged.back().text += p.text;
            else
                merged.push_back(p);
        }
        if (rtl) {
            std::reverse(merged.begin(), merged.end());
            // What reads left to right inside right-to-left text (a number, a Latin word) keeps the order
            // of its pieces: a number in two colours still reads ١٠.
            const auto leftToRight = [](const Piece& p) { return !p.arabic || p.digits; };
            for (size_t i = 0; i < merged.size();) {
                size_t j = i;
                while (j < merged.size() && leftToRight(merged[j]))
                    ++j;
                std::reverse(merged.begin() + static_cast<std::ptrdiff_t>(i),
                             merged.begin() + static_cast<std::ptrdiff_t>(j));
                i = j > i ? j : i + 1;
            }
        }
        Line line;
        int fallbackHeight = 0;
        for (const Piece& p : merged) {
            TTF_Font* f = fontOf(p, 0);
            if (!f) continue;
            fallbackHeight = std::max(fallbackHeight, TTF_FontLineSkip(f));
            std::string text = p.text;
            if (text.empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), sdlColor(runs[p.run].color));
            if (!glyphs) continue;
            const std::optional<Pen> pen =
                p.arabic && !p.digits ? penOfRightToLeft(f, text, glyphs->w) : std::nullopt;
            SDL_Surface* part = glyphs;
            if (outline > 0) {
                TTF_Font* of = fontOf(p, outline);
                SDL_Surface* ring =
                    of ? TTF_RenderUTF8_Blended(of, text.c_str(), sdlColor(label.outlineColor)) : nullptr;
                if (ring) {
                    SDL_Rect at{outline, outline, glyphs->w, glyphs->h};
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(glyphs, nullptr, ring, &at);
                    SDL_FreeSurface(glyphs);
                    part = ring;
                }
            }
            const int ring = part != glyphs ? outline : 0;
            Drawn drawn{part, TTF_FontAscent(f) + ring};
            drawn.lead = pen ? pen->lead + ring : 0;
            drawn.advance = pen ? pen->advance : part->w;
            line.parts.push_back(drawn);
            line.ascent = std::max(line.ascent, drawn.ascent);
        }
        // The pen moves on by each part's advance; the line spans from its leftmost to its rightmost ink.
        int penX = 0, left = 0, right = 0;
        for (auto& d : line.parts) {
            d.x = penX - d.lead;
            left = std::min(left, d.x);
            right = std::max(right, d.x + d.surface->w);
            penX += d.advance;
        }
        for (auto& d : line.parts)
            d.x -= left;
        line.width = right - left;
        int below = 0;
        for (auto& d : line.parts)
            below = std::max(below, d.surface->h - d.ascent);
        line.height = std::max(int(std::lround((line.ascent + below) * label.lineSpacing)), fallbackHeight);
        laid.push_back(std::move(line));
    }

    int width = 1, height = 0;
    for (auto& l : laid) {
        width = std::max(width, l.width);
        height += l.height;
    }
    if (height <= 0) height = 1;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, 0);
    int col = static_cast<int>(label.alignment) % 3;
    int y = 0;
    for (auto& l : laid) {
        int x = col == 0 ? 0 : col == 1 ? (width - l.width) / 2 : width - l.width;
        for (auto& d : l.parts) {
            // Joined letters of two parts overlap: each is laid over the other, keeping its soft edges.
            if (out) paintOver(d.surface, out, x + d.x, y + l.ascent - d.ascent);
            SDL_FreeSurface(d.surface);
        }
        y += l.height;
    }
    return out;
}

void SdlTextCache::endFrame() {
    ++mFrame;
    mFonts.endFrame();
    if (mCache.size() <= kKeepTexts) return;
    for (auto it = mCache.begin(); it != mCache.end();) {
        if (mFrame - it->second.lastUsed > kIdleFrames) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = mCache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
