#pragma once
// The place contract: a place opens when it becomes the current place, closes when it stops
// being it, and handles the presses of its up to five commands.

#include <array>
#include <string>

namespace bs {

class PlaceManager;

class BasePlace {
  public:
    // Backgrounds, by index into the place manager's list.
    enum class BG { BaseCamp, TowerRoka1, TowerRoka2, TowerRoom, TowerRoka, Knight };

    static constexpr int kCommandCount = 5;

    BasePlace(PlaceManager& manager, std::string name) : manager_(&manager), name_(name) {}
    virtual ~BasePlace() = default;
    BasePlace(const BasePlace&) = delete;
    BasePlace& operator=(const BasePlace&) = delete;

    virtual void OpenPlace();
    virtual void ClosePlace() {}
    // Command `index` (0 to 4) was accepted.
    virtual void OnClick(int index) = 0;

    const std::string& Name() const { return name_; }
    // The command labels as shown; an empty label hides its button.
    const std::array<std::string, kCommandCount>& CommandLabels() const { return labels_; }
    int openCount() const { return openCount_; }

  protected:
    PlaceManager& Manager() const { return *manager_; }
    std::array<std::string, kCommandCount> labels_;

  private:
    PlaceManager* manager_;
    std::string name_;
    int openCount_ = 0;
};

}  // namespace bs
