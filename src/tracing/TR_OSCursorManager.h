#pragma once
#include "platform/Component.h"

// Whether the system's own mouse cursor shows over the tracing area; the scene reads it.
class TR_OSCursorManager : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_OSCursorManager)
    enum class CursorStatus { ENABLED = 0, DISABLED = 1 };
    CursorStatus status = CursorStatus::ENABLED;
};
