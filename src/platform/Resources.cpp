/*
 * Turns resource paths into files, texts, assets and object trees. The asset folder is chosen once
 * by findRoot, or set by setRoot, and locate joins it to a path that isSafePath has accepted, so
 * every file lookup here goes through that check. loadText reads what locate finds. Templates are
 * builder functions kept in a map for the whole process, while loaded assets are cached in the
 * current engine's context, so switching engines switches the cache but neither the folder nor the
 * templates.
 */
#include "platform/Resources.h"

#include "platform/EngineContext.h"
#include "platform/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace platform {

namespace {
#ifdef ALIFBA_ASSETS_DIR
constexpr const char* kBuiltInAssets = ALIFBA_ASSETS_DIR;
#else
constexpr const char* kBuiltInAssets = "assets";
#endif

// On Linux this link names the running binary. When it cannot be read the path is empty, and
// findRoot then skips the installed folder.
std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path& rootPath() {
    // findRoot runs at the first use only, so a later change to ALIFBA_ASSETS has no effect.
    static std::filesystem::path root =
        Resources::findRoot(std::getenv("ALIFBA_ASSETS"), executableDir(), kBuiltInAssets);
    return root;
}
std::unordered_map<std::string, Resources::TemplateBuilder>& templates() {
    static std::unordered_map<std::string, Resources::TemplateBuilder> t;
    return t;
}
std::string printable(std::string_view path) {
    std::string out;
    for (char c : path)
        out += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return out;
}
} // namespace

void Resources::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
    // What was read from the old folder does not belong to the new one.
    clearCache();
}
const std::filesystem::path& Resources::root() {
    return rootPath();
}

std::filesystem::path Resources::findRoot(const char* explicitDir, const std::filesystem::path& exeDir,
                                          const std::filesystem::path& builtIn) {
    std::error_code ec;
    // A wrong explicit folder is logged but does not stop the search; the folders below still get
    // their turn.
    if (explicitDir && *explicitDir) {
        if (std::filesystem::is_directory(explicitDir, ec)) return explicitDir;
        Log::error(std::string("The asset folder ALIFBA_ASSETS names is not a folder: '") + explicitDir +
                   "'");
    }
    if (!exeDir.empty()) {
        // The ".." is folded as text, without touching the disk: /opt/game/bin gives
        // /opt/game/share/alifba.
        auto installed = (exeDir / ".." / "share" / "alifba").lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    if (!std::filesystem::is_directory(builtIn, ec))
        Log::error("No asset folder: neither beside the game nor at '" + builtIn.string() + "'");
    // Returned even when it does not exist, so a caller gets a path in any case and locate then
    // simply finds nothing.
    return builtIn;
}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '~') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false; // a drive letter
    size_t start = 0;
    // The test is <= so that the empty part after a closing slash is seen too: for "Sounds/" the
    // second round starts at 7, the size, finds an empty part and refuses the path.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

void Resources::refuse(std::string_view path) {
    Log::error("Refused resource path '" + printable(path) + "': it leaves the asset folder");
}

std::optional<std::filesystem::path> Resources::locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
    if (!isSafePath(path)) {
        refuse(path);
        return std::nullopt;
    }
    std::filesystem::path base = root() / std::filesystem::path(std::string(path));
    std::error_code ec;
    // Only a regular file counts: with a folder "level0" beside "level0.xml", the folder is passed
    // over and the file found.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const auto& ext : extensions) {
        std::filesystem::path p = base;
        // The extension is appended, not swapped, so "stage.1" is tried as "stage.1.xml".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = locate(path, {".xml", ".txt", ".json"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file gives an empty string; only a missing, refused or unreadable one gives
    // nullopt.
    ss << in.rdbuf();
    return ss.str();
}

void Resources::registerTemplate(const std::string& path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    templates()[path] = std::move(builder);
}

bool Resources::hasTemplate(const std::string& path) {
    return templates().count(path) != 0;
}

std::unique_ptr<GameObject> Resources::buildTemplate(const std::string& path) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        Log::error("Template is missing - '" + path + "'");
        return nullptr;
    }
    size_t slash = path.rfind('/');
    auto root = GameObject::create(slash == std::string::npos ? path : path.substr(slash + 1));
    // The builder is called in place in the map, so it must not replace or unregister its own path
    // while it runs.
    it->second(*root);
    return root;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::assetCache() {
    return EngineContext::current().assets;
}

void Resources::clearCache() {
    // Assets are shared, so those still held elsewhere live on; the next load of the same path
    // reads a new object.
    assetCache().clear();
}
void Resources::unregisterTemplate(const std::string& path) {
    templates().erase(path);
}

} // namespace platform
