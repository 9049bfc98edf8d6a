/*
 * Registers one template per monster name under the key that path() builds, handing over a
 * callback that fills an empty root. The parts are children of equal size at the same place, so
 * only the order of their creation decides which covers which.
 */
#include "scene/SadMonsterTemplates.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "scene/SceneWidgets.h"

#include <array>

std::string SadMonsterTemplates::path(const std::string& monster) {
    return "UI/SadMonster/" + monster;
}

void SadMonsterTemplates::registerAll() {
    static constexpr std::array<const char*, 6> kMonsters = {"Magnet", "Ice",   "Hypnosis",
                                                             "Fire",   "Larva", "Knight"};
    for (const char* name : kMonsters) {
        // The callback captures its own copy of the folder, so it does not depend on this loop's
        // local.
        const std::string folder = std::string("Sprites/Monsters/") + name + "/4/";
        platform::Resources::registerTemplate(path(name), [folder](platform::GameObject& root) {
            root.transform.size = {250, 250};
            // The parts overlay exactly, bottom to top: body, resting arms, sad eyes, sad mouth.
            for (const char* part : {"body", "arms_rest", "eyes_sad", "mouth_sad"})
                SceneWidgets::image(root, part, folder + part, {}, {250, 250});
        });
    }
}
