#pragma once
#include "widgets/UIZoom.h"

// Zooms in onto the monster: the camera slides down and the circle closes from wide open.
class UIZoomIn : public UIZoom {
public:
    UIZoomIn() : UIZoom(0, kCameraZoomedY, kCircleOpen, 1) {}
};
