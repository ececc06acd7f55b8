#pragma once
// A command button of the places ("place.command.0" to "4" and the treasure mini-game's panel
// and item buttons): its index among its siblings, its label from the current place, and a press
// that goes through the place manager's command lock, save and sound.

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/ui/element.h"

namespace bs {

class CommandButton {
  public:
    // Wraps `button`, the `index`-th of its siblings.
    CommandButton(std::shared_ptr<ui::Button> button, int index);

    // Once before the first frame: unless `isTrapItem`, `id` = the sibling index and a press
    // calls OnClick(id); unless `isTrap`, the label from the current place (TextInit).
    void Init();
    // The current place's label for `id`; a place without one leaves the label as it is.
    void TextInit();
    // The place command press: ignored while a menu is open or the run is not actable.
    void OnClick(int id);
    void ChangeText(const std::string& label);
    void ChangeColor(Color color);
    void EnableButton();
    void DisableButton();

    int id = 0;
    bool isTrap = false;      // a panel button of the treasure mini-game: its own label
    bool isTrapItem = false;  // an item button of that mini-game: its own id, no press handler
    std::shared_ptr<ui::Button> button;

  private:
    int index_;
};

}  // namespace bs
