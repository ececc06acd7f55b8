/*
 * Links one command button to the place manager: Init wires the press and the first label, and a
 * press hands the button's id to OnClickCommand. The trap flags must be set before Init, which
 * reads them once.
 */
#include "battle/command_button.h"

#include <utility>

#include "tower/base_place.h"
#include "tower/place_manager.h"

namespace bs {

CommandButton::CommandButton(std::shared_ptr<ui::Button> button, int index)
    : button(std::move(button)), index_(index) {}

void CommandButton::Init() {
    if (!isTrapItem) {
        id = index_;
        if (button) {
            // Captures this and reads id at press time, so the object must outlive the handler and
            // stay at its address; a later change of id takes effect on the next press.
            button->onClick = [this] { OnClick(id); };
        }
    }
    if (!isTrap) {
        TextInit();
    }
}

void CommandButton::TextInit() {
    const PlaceManager* places = PlaceManager::Inst();
    if (places == nullptr || places->currentPlace == nullptr || !button) {
        return;
    }
    if (const auto label = places->currentPlace->CommandLabel(id)) {
        button->SetLabel(*label);
    }
}

void CommandButton::OnClick(int pressed) {
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->OnClickCommand(pressed);
    }
}

void CommandButton::ChangeText(const std::string& label) {
    if (button) {
        button->SetLabel(label);
    }
}

void CommandButton::ChangeColor(Color color) {
    if (button) {
        button->Label().color = color;
    }
}

void CommandButton::EnableButton() {
    if (button) {
        button->interactable = true;
    }
}

void CommandButton::DisableButton() {
    if (button) {
        button->interactable = false;
    }
}

}  // namespace bs
