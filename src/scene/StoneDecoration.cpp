/*
 * Copies the face's enabled state to the layers on each update, touching only those that differ; a
 * missing face counts as hidden. Cloning points the references at the copy's own parts.
 */
#include "scene/StoneDecoration.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

void StoneDecoration::Update() {
    const platform::Image* image = face.get();
    const bool shown = image && image->enabled();
    for (auto& layer : layers)
        if (platform::GameObject* o = layer.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void StoneDecoration::onCloned(const platform::CloneMap& map) {
    map.remap(face);
    for (auto& layer : layers)
        map.remap(layer);
}
