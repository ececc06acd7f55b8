#pragma once
// The two aspect components of the title: AspectKeeper picks whether the canvas scaler matches
// the reference width or height, KeepAspect keeps the camera's viewport at a fixed aspect with
// bars. They sit in their own namespace because the platform's viewport function, which
// KeepAspect applies every frame, has the same name.

#include "platform/viewport_fit.h"
#include "platform/behaviour.h"

namespace bs::components {

class AspectKeeper : public Behaviour {
  public:
    AspectKeeper(float referenceWidth, float referenceHeight)
        : width(referenceWidth), height(referenceHeight) {}

    float width;
    float height;
    // The shown canvas's width / height, taken once before the first frame.
    float currentAspect = 0.0f;
    // The scaler matches the reference width (true) or height (false).
    bool matchWidth = true;

  protected:
    void Start() override;
};

class KeepAspect : public Behaviour {
  public:
    KeepAspect(float aspectX, float aspectY) : x(aspectX), y(aspectY) {}

    float x;
    float y;
    // The main camera's viewport, in fractions of the window.
    Viewport camera;

  protected:
    void Start() override { Apply(); }
    void Update(double) override { Apply(); }

  private:
    void Apply();
};

}  // namespace bs::components
