#pragma once
#include "tracing/TR_ShapeDocument.h"

#include <memory>

namespace platform {
class GameObject;
}

// Builds the object tree of a letter shape from its document: the pale outline, one path per stroke
// (fill image, start zone, numbers, body colliders), the demonstration hand and the state machine that
// moves it. A stroke that cannot be traced is left out with a log line; a shape left with no stroke is
// not built.
class TR_ShapeBuilder {
public:
    static std::unique_ptr<platform::GameObject> Build(const TR_ShapeDocument& doc);

    // The demonstration hand's fingertip sits this far from the centre of its picture.
    static constexpr platform::Vec2 kFingertip{-31, 39};
    static constexpr float kHandSize = 120;
};
