#pragma once
// The exploration screen, laid out for a phone held upright: the place's background with its
// character picture, the tower's exterior and the knight's figures in the side column, the
// speaker name over the message window, and the five command buttons with their blocker.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui/element.h"
#include "tower/base_place.h"
#include "tower/floor_text.h"
#include "tower/outside_view.h"

namespace bs {

class ExplorationScreen {
  public:
    // `onCommand` receives the index of a pressed command button; `onStatus` the status
    // button.
    void Build(Scene& scene, std::function<void(int)> onCommand, std::function<void()> onStatus);
    // Every frame: the floor, the level, the commands hidden while a battle is shown, and the
    // level button held while the menu is.
    void Update(bool inCombat, int level, bool statusOpenable);

    void SetBackground(int index);
    // A backdrop of a place's own, outside BasePlace::BG (the smith's forge).
    void SetBackgroundPicture(const std::string& picture);
    void SetSpeaker(const std::string& name);
    const std::string& Speaker() const { return speaker_->GetText(); }
    void ShowNpc(const std::string& picture);
    void HideNpc();
    void FadeNpc(float seconds);
    // An empty label hides its button.
    void SetCommandLabel(int id, const std::string& label);
    void CommandCover(bool trigger);
    bool IsCovered() const;

    // The pictures of BasePlace::BG, in its order.
    static const std::array<std::string, BasePlace::kBackgroundCount>& backgroundImageList();

    OutsideView outsideView;
    FloorText floorText;
    std::shared_ptr<ui::Panel> commandCover;
    std::shared_ptr<ui::Panel> deadGreyout;

  private:
    Scene* scene_ = nullptr;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Image> npc_;
    std::shared_ptr<ui::Panel> speakerPlate_;
    std::shared_ptr<ui::Text> speaker_;
    std::shared_ptr<ui::Group> commandParent_;
    std::array<std::shared_ptr<ui::Button>, BasePlace::kCommandCount> commands_{};
    std::shared_ptr<ui::Button> status_;
    int statusLevel_ = -1;  // the level the status button's label shows (-1: none yet)
};

}  // namespace bs
