/*
 * Fits a canvas of fixed proportions into a window and converts points between the two. Letterbox
 * gets its fractions from KeepAspect, turns them once into a pixel rectangle and a scale, and its
 * conversions use only those two.
 */
#include "platform/viewport_fit.h"

namespace bs {

Viewport KeepAspect(float aspectX, float aspectY, float screenWidth, float screenHeight) {
    Viewport viewport;
    if (aspectY <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
        return viewport;
    }
    // Canvas aspect over window aspect: 1:2 in a square window gives r = 0.5, so width 0.5 and x
    // 0.25.
    const float r = (aspectX / aspectY) / (screenWidth / screenHeight);
    if (r < 1.0f) {
        viewport.width = r;
        viewport.x = 0.5f - r / 2.0f;
    } else {
        viewport.height = 1.0f / r;
        viewport.y = 0.5f - 1.0f / (2.0f * r);
    }
    return viewport;
}

bool AspectKeeperMatchesWidth(float canvasWidth, float canvasHeight, float referenceWidth,
                              float referenceHeight) {
    if (canvasHeight <= 0.0f || referenceHeight <= 0.0f) {
        return true;
    }
    return canvasWidth / canvasHeight < referenceWidth / referenceHeight;
}

Letterbox::Letterbox(float windowWidth, float windowHeight, float canvasWidth, float canvasHeight) {
    const Viewport viewport = KeepAspect(canvasWidth, canvasHeight, windowWidth, windowHeight);
    area_ = {viewport.x * windowWidth, viewport.y * windowHeight, viewport.width * windowWidth,
             viewport.height * windowHeight};
    // One scale serves both axes because the area keeps the canvas's aspect.
    scale_ = canvasWidth > 0.0f ? area_.w / canvasWidth : 1.0f;
}

// A point on a bar maps outside the canvas, for example to a negative x.
Vec2 Letterbox::WindowToCanvas(Vec2 window) const {
    return {(window.x - area_.x) / scale_, (window.y - area_.y) / scale_};
}

Vec2 Letterbox::CanvasToWindow(Vec2 canvas) const {
    return {area_.x + canvas.x * scale_, area_.y + canvas.y * scale_};
}

Rect Letterbox::CanvasToWindow(const Rect& canvas) const {
    const Vec2 topLeft = CanvasToWindow(Vec2{canvas.x, canvas.y});
    return {topLeft.x, topLeft.y, canvas.w * scale_, canvas.h * scale_};
}

}  // namespace bs
