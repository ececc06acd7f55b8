/*
 * Runs one numbered entry of the monster book: its label, its look and its cursor. Build creates
 * the elements, and Init has to run again for each page change, since it ties the button to an
 * entry. A press goes to the book to show the monster, then the cursor moves here from the book's
 * currentButton.
 */
#include "collection/monster_collection_button.h"

#include <cstdio>

#include "collection/monster_collection.h"

namespace bs {

void MonsterCollectionButton::Build(ui::Element& parent, Rect rect) {
    text = parent.Add<ui::Button>("book.entry." + std::to_string(id), rect);
    text->picture = "Images/UI/Button";
    text->Label().style.size = 28;
    text->onClick = [this] { OnClick(); };
    cursor = text->Add<ui::Image>("book.entry." + std::to_string(id) + ".cursor",
                                  Rect{-6, -4, rect.w + 12, rect.h + 8});
    cursor->picture = "Images/UI/Cursor";
    cursor->SetActive(false);
}

void MonsterCollectionButton::Init(int page) {
    // With ten buttons, button 3 on page 2 gets index 23 and the label No.024.
    const int index = id + page * book->ButtonCount();
    char label[16];
    std::snprintf(label, sizeof(label), "No.%03d", index + 1);
    text->SetLabel(label);
    if (index < book->GetMaxMonsterCollections()) {
        text->SetActive(true);
        if (book->IsRegisteredMonster(index)) {
            EnableButton();
        } else {
            DisableButton();
        }
        Deselect();
    } else {
        text->SetActive(false);
    }
}

void MonsterCollectionButton::OnClick() {
    // Checks the book's present list rather than isActive, which dates from the last Init; an
    // unregistered entry ignores the press.
    if (!book->IsRegisteredMonster(id + book->pageNumber * book->ButtonCount())) {
        return;
    }
    book->OnClick(id);
    if (isActive && book->currentButton != this) {
        if (book->currentButton != nullptr) {
            book->currentButton->Deselect();
        }
        book->currentButton = this;
        Select();
    }
}

void MonsterCollectionButton::Select() {
    cursor->SetActive(true);
}

void MonsterCollectionButton::Deselect() {
    cursor->SetActive(false);
}

void MonsterCollectionButton::EnableButton() {
    text->picture = "Images/UI/Button";
    text->Label().color = activeColor;
    isActive = true;
}

void MonsterCollectionButton::DisableButton() {
    // A monster not yet met: the greyed button says so; its number stays readable.
    text->picture = "Images/UI/ButtonDisabled";
    text->Label().color = inactiveColor;
    isActive = false;
}

}  // namespace bs
