/*
 * Turns booster names and types into booster content, reading an asset's text into a new object
 * and returning null after logging a missing or unreadable one.
 */
#include "content/Booster.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Xml.h"

Booster::BoosterType Booster::toEnum(std::string_view strValue) {
    for (const auto& entry : xmlEnumNames(BoosterType{}))
        if (entry.name == strValue) return entry.value;
    return BoosterType::NONE;
}

std::shared_ptr<Booster> Booster::load(BoosterType type) {
    const auto i = static_cast<size_t>(type);
    // The size test keeps the index inside the name table; a negative value becomes a huge size_t
    // and is refused too.
    if (type == BoosterType::NONE || i >= BoosterNames.size()) return nullptr;
    return platform::Resources::load<Booster>("Gameplay/Boosters/" + std::string(BoosterNames[i]));
}

std::shared_ptr<Booster> Booster::loadAsset(std::string_view path) {
    const auto text = platform::Resources::loadText(path);
    if (!text) {
        platform::Log::error("Booster is missing - '" + std::string(path) + "'");
        return nullptr;
    }
    auto booster = std::make_shared<Booster>();
    // A read error discards the half-filled object, so callers get a fully read booster or null.
    if (auto error = platform::xml::read(*text, path, "Booster", *booster)) {
        platform::Log::error(error->text());
        return nullptr;
    }
    return booster;
}
