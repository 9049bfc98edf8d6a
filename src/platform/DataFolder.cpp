#include "platform/DataFolder.h"

#include "platform/Log.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {
std::string gOverride;

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // A service started without HOME still has a home in the password database.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

} // namespace

std::string userDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/alifba";
    return homeFolder() + "/.local/share/alifba";
}

std::string dataFolder() {
    std::string folder = gOverride.empty() ? userDataFolder() : gOverride;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::error("Cannot create the data folder '" + folder + "': " + ec.message());
    return folder;
}

void setDataFolderOverride(std::string path) {
    gOverride = std::move(path);
}

} // namespace platform
