/*
 * Looks up the owning object's tag, or a shared empty string without one.
 */
#include "platform/physics/Collider2D.h"

#include "platform/GameObject.h"

namespace platform {

const std::string& Collider2D::tag() const {
    static const std::string none;
    return gameObject() ? gameObject()->tag : none;
}

} // namespace platform
