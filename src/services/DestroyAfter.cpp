/*
 * Schedules the destruction in `Start`, so `After` must be set before then.
 */
#include "services/DestroyAfter.h"

#include "platform/Scene.h"

void DestroyAfter::Start() {
    Invoke("Destroy", After, [this] { scene()->Destroy(gameObject()); });
}
