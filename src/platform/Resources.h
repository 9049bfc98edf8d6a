#pragma once
#include "platform/GameObject.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

// Packaged resources by path relative to the asset folder ("Gameplay/Levels/level0", "Sounds/Voice/...").
// Paths come from content and level documents may come from a server, so a path that would leave the
// asset folder is refused with a log line and never opened. The asset folder and the templates are the
// same for the whole run; the cache of loaded assets belongs to the current engine.
class Resources {
public:
    static void setRoot(std::filesystem::path root);
    // Until setRoot is called: findRoot over $ALIFBA_ASSETS, the executable's folder and the compiled-in
    // source folder.
    static const std::filesystem::path& root();
    // The asset folder of a run: the folder named explicitly when there is one, else the installed one
    // beside the executable (<exeDir>/../share/alifba), else the one the build was made from. The same
    // binary so runs from its build folder, from an install prefix and from the package.
    static std::filesystem::path findRoot(const char* explicitDir, const std::filesystem::path& exeDir,
                                          const std::filesystem::path& builtIn);

    // No "..", no absolute path, no backslash, no NUL, no empty parts.
    static bool isSafePath(std::string_view path);
    // The file behind a resource path: the path itself, or with one of the extensions tried in order.
    static std::optional<std::filesystem::path> locate(std::string_view path,
                                                       const std::vector<std::string>& extensions);
    // A text document (".xml", ".txt", ".json" are tried when the path has no extension).
    static std::optional<std::string> loadText(std::string_view path);

    // Templates: code that builds an object tree, registered under a resource path.
    using TemplateBuilder = std::function<void(GameObject& root)>;
    static void registerTemplate(const std::string& path, TemplateBuilder builder);
    static bool hasTemplate(const std::string& path);
    // Builds a detached tree (named after the last part of the path); null and a log line when missing.
    static std::unique_ptr<GameObject> buildTemplate(const std::string& path);

    // Content assets parsed from data files, one shared object per type and path. T provides
    //   static std::shared_ptr<T> loadAsset(std::string_view path);
    // which returns null (after logging why) when the asset cannot be read.
    template <class T> static std::shared_ptr<T> load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = assetCache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        if (!isSafePath(path)) {
            refuse(path);
            return nullptr;
        }
        std::shared_ptr<T> asset = T::loadAsset(path);
        if (asset) cache[key] = asset;
        return asset;
    }
    // Empties the current engine's cache; setting another asset folder does so too.
    static void clearCache();
    static void unregisterTemplate(const std::string& path);

private:
    static void refuse(std::string_view path);
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& assetCache();
};

} // namespace platform
