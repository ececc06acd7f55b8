#pragma once
// The knight's morale: an integer between its bounds, saved as PlayerMoral, shown by one
// picture per value ("Images/UI/Moral/<n>").

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

class Moral {
  public:
    // Loads PlayerMoral (defaulting to defaultMoral), kept within the bounds, and shows it.
    void Init();
    void SetMoralImage();
    bool IsFullMoral() const { return currentMoral >= maxMoral; }
    void PlusMoral(int value);
    void ReduceMoral(int value);
    void ResetMoral();
    // The picture of a morale value.
    static std::string MoralPicture(int value);

    int defaultMoral = 5;
    int maxMoral = 12;
    int minMoral = 0;
    int currentMoral = 5;
    // The morale picture of the run's bar (the run's element, which also tints it for a
    // deadman); none in a scene without it.
    std::shared_ptr<ui::Image> moralImage;
};

}  // namespace bs
