/*
 * Schedules the destruction of its own object, After seconds after Start.
 */
#include "levelplay/DestroyAfter.h"

#include "platform/Scene.h"

void DestroyAfter::Start() {
    Invoke("DestroyObject", After, [this] { scene()->Destroy(gameObject()); });
}
