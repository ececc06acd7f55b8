#pragma once
// Fitting the portrait canvas into a window of any shape.

#include "platform/geometry.h"

namespace bs {

// The camera viewport, in fractions of the window, that keeps the aspect x:y with bars at the
// sides (window too wide) or at the top and bottom (window too tall).
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};
Viewport KeepAspect(float aspectX, float aspectY, float screenWidth, float screenHeight);

// Whether a canvas scaler should match the reference width (true) or height (false), for a
// canvas of the given size against the reference size.
bool AspectKeeperMatchesWidth(float canvasWidth, float canvasHeight, float referenceWidth,
                              float referenceHeight);

// Maps between window pixels and canvas units through the letterbox.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(float windowWidth, float windowHeight, float canvasWidth = kCanvasWidth,
              float canvasHeight = kCanvasHeight);

    // The window pixels the canvas covers.
    Rect CanvasArea() const { return area_; }
    float Scale() const { return scale_; }
    Vec2 WindowToCanvas(Vec2 window) const;
    Vec2 CanvasToWindow(Vec2 canvas) const;
    Rect CanvasToWindow(const Rect& canvas) const;
    // True when the window point lies on the canvas rather than on a bar.
    bool OnCanvas(Vec2 window) const { return area_.Contains(window); }

  private:
    Rect area_{0, 0, kCanvasWidth, kCanvasHeight};
    float scale_ = 1.0f;
};

}  // namespace bs
