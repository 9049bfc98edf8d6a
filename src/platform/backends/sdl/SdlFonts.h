#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace platform {

// Opened fonts by file, pixel size, outline and style. The game's two faces are Noto Sans Arabic for
// Arabic and Noto Sans (else DejaVu Sans) for the rest; a missing font file is logged once.
class SdlFonts {
public:
    enum class Face { Arabic, Latin };
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Null when no font file can be found. `file` overrides the face when set.
    TTF_Font* get(Face face, const std::string& file, int pixels, int outline, bool bold, bool italic);

    void endFrame();

    // Looks for a font file under the assets' Fonts folder, then the system fonts.
    static std::string find(const std::string& fileName);

private:
    std::string fileFor(Face face, const std::string& file);
    std::map<std::tuple<std::string, int, int, int>, TTF_Font*> mFonts;
    std::map<std::string, std::string> mFiles;
};

} // namespace platform
