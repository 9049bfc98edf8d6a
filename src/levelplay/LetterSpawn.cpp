/*
 * Strips a spawn point of its design aids at start: the picture is only switched off, the label's
 * object is destroyed.
 */
#include "levelplay/LetterSpawn.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void LetterSpawn::Start() {
    if (auto* image = GetComponent<platform::Image>()) image->setEnabled(false);
    if (auto* label = gameObject()->GetComponentInChildren<platform::Label>(true))
        scene()->Destroy(label->gameObject());
}
