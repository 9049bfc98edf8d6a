/*
 * Finds font files by name and opens them through SDL_ttf, keeping the results in maps. A request
 * enters through get, which asks fileFor for a path, with find doing the search, and then opens
 * the font for that size and look. The object owns the opened fonts, so a pointer from get must
 * not be kept past endFrame, which may close it.
 */
#include "platform/backends/sdl/SdlFonts.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <filesystem>

namespace platform {

namespace {
constexpr size_t kMaxOpenFonts = 96;
}

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) Log::error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // Fonts must be closed while SDL_ttf is still running. A null entry is a file that failed to
    // open.
    for (auto& [key, font] : mFonts)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

std::string SdlFonts::find(const std::string& fileName) {
    namespace fs = std::filesystem;
    // The system fonts do not move while the game runs; walk them once per name.
    static std::map<std::string, std::string> found;
    if (auto it = found.find(fileName); it != found.end() && !it->second.empty()) return it->second;
    std::error_code ec;
    if (Resources::isSafePath(fileName)) {
        fs::path own = Resources::root() / "Fonts" / fileName;
        if (fs::is_regular_file(own, ec)) return own.string();
    }
    for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(dir, ec)) continue;
        // With an error code a failed step ends the walk instead of throwing, as the iterator then
        // equals the end.
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->path().filename() == fileName) return found[fileName] = it->path().string();
    }
    return found[fileName] = "";
}

std::string SdlFonts::fileFor(Face face, const std::string& file) {
    std::string key = file.empty() ? (face == Face::Arabic ? "<arabic>" : "<latin>") : file;
    if (auto it = mFiles.find(key); it != mFiles.end()) return it->second;
    std::string found;
    if (!file.empty())
        found = find(file);
    else if (face == Face::Arabic)
        found = find("NotoSansArabic-Regular.ttf");
    // With no file named, Arabic text falls back to Noto Sans too, then to DejaVu Sans.
    if (found.empty() && (face == Face::Latin || file.empty())) found = find("NotoSans-Regular.ttf");
    if (found.empty()) found = find("DejaVuSans.ttf");
    if (found.empty())
        Log::error("Font is missing - '" + (file.empty() ? std::string("NotoSansArabic-Regular.ttf") : file) +
                   "'");
    else if (!file.empty() && found.find(file) == std::string::npos)
        Log::error("Font is missing - '" + file + "'");
    // An empty path is kept as well, so a missing font costs one search and one log line per key.
    return mFiles[key] = found;
}

void SdlFonts::endFrame() {
    // Scale animations open a font per size; close them all now and then, between frames.
    if (mFonts.size() < kMaxOpenFonts) return;
    for (auto& [k, f] : mFonts)
        if (f) TTF_CloseFont(f);
    // Failed opens are forgotten too, so they are tried and logged again after this.
    mFonts.clear();
}

TTF_Font* SdlFonts::get(Face face, const std::string& file, int pixels, int outline, bool bold, bool italic) {
    std::string path = fileFor(face, file);
    if (path.empty()) return nullptr;
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // Style and outline are set on the font itself, so each combination needs its own opened font.
    auto key = std::make_tuple(path, pixels, outline, style);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) {
        Log::error("Font cannot be opened - '" + path + "': " + TTF_GetError());
        return mFonts[key] = nullptr;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return mFonts[key] = font;
}

} // namespace platform
