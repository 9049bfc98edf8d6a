/*
 * Finds a booster asset by its type through a name table, and builds one from a path if a document
 * exists there.
 */
#include "standins/Booster.h"

#include "platform/Log.h"
#include "platform/Resources.h"

std::shared_ptr<Booster> Booster::load(BoosterType type) {
    int i = static_cast<int>(type);
    // NONE is -1 and ends here with null, as does a value past the table.
    if (i < 0 || i >= static_cast<int>(booster_names::kAssetNames.size())) return nullptr;
    auto asset = platform::Resources::load<Booster>("Gameplay/Boosters/" +
                                                    std::string(booster_names::kAssetNames[size_t(i)]));
    if (asset) asset->type = type;
    return asset;
}

std::shared_ptr<Booster> Booster::loadAsset(std::string_view path) {
    if (!platform::Resources::loadText(path)) {
        platform::Log::error("Booster is missing - '" + std::string(path) + "'");
        return nullptr;
    }
    auto b = std::make_shared<Booster>();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    b->name = std::string(path.substr(path.rfind('/') + 1));
    return b;
}
