#pragma once
#include "widgets/UIZoom.h"

// Zooms back out: the camera slides up to the middle and the circle opens wide.
class UIZoomOut : public UIZoom {
public:
    UIZoomOut() : UIZoom(kCameraZoomedY, 0, 1, kCircleOpen) {}
};
