#pragma once
// The knight's morale: an integer between its bounds, saved as PlayerMoral.

namespace bs {

class Moral {
  public:
    // Loads PlayerMoral, defaulting to defaultMoral.
    void Init();
    bool IsFullMoral() const { return currentMoral >= maxMoral; }
    void PlusMoral(int value);
    void ReduceMoral(int value);
    void ResetMoral() { currentMoral = defaultMoral; }

    int defaultMoral = 5;
    int maxMoral = 12;
    int minMoral = 0;
    int currentMoral = 5;
};

}  // namespace bs
