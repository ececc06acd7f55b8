#pragma once
// The in-screen yes/no box of the menus, the stores and the shop. The caller sets what each
// answer does; either answer hides the box first.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

class ConfirmUI {
  public:
    using Action = std::function<void()>;

    // Builds the hidden box under `parent` with ids "<id>", "<id>.yes" and "<id>.no".
    ConfirmUI(ui::Element& parent, const std::string& id, Rect rect);

    // Shows the box and keeps both actions.
    void SetMethod(Action yes, Action no);
    void OnClickYes();
    void OnClickNo();
    bool IsShown() const { return parent->active; }
    // Hides the box without answering.
    void Hide() { parent->SetActive(false); }
    // Relabels the buttons in the current language.
    void UpdateLabels();

    std::shared_ptr<ui::Panel> parent;
    std::shared_ptr<ui::Button> yesButton;
    std::shared_ptr<ui::Button> noButton;

  private:
    Action yes_;
    Action no_;
};

}  // namespace bs
