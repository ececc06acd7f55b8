/*
 * Builds and runs one warehouse window, whose kind decides which list it shows and what its
 * buttons do. OpenWindow resets the page and selection, LoadInventoryData fills the cells,
 * SelectCell marks a piece and shows its previews, and the action button moves that piece between
 * the carried list and StorageManager. A cell number is not a list index: hand-over and relics go
 * through the pager, the receive window through currentReceivePage. Each successful move ends in
 * AfterMove, which clears the selection, refills the cells and saves. Build must run before
 * anything else, since the other methods use the elements it creates.
 */
#include "character/storage_window.h"

#include "battle/action_preview.h"
#include "character/equip_preview.h"
#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "character/storage_manager.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"
#include "store/add_gem_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// Six cells at a 116 step end within the 720 wide panel. The row count below the grid is worked
// out from this as well.
constexpr int kColumns = 6;

// A missing manager or an empty translation yields the key's own name, so a label is not left
// blank.
std::string Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, as an empty string is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The shown name carries the power-up level already ("Knight's Sword+2").
std::string PieceName(const Entity_EquipList::Param& piece) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetEquipName(piece) : std::to_string(piece.EquipID);
}

// "{Item}" and its forms filled with the piece's name.
std::string PieceText(std::string text, const Entity_EquipList::Param& piece) {
    if (const LanguageManager* language = LanguageManager::Inst()) {
        return language->FillName(std::move(text), "Item", language->GetEquipNameForms(piece));
    }
    return LanguageManager::FillShownName(std::move(text), "Item", PieceName(piece));
}

void SaveGame() {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

// Sets the flag and the object together. They go on when a window opens or a piece has moved, and
// off when a cell is selected or the window closes.
void SetDummyCommand(bool shown) {
    if (GameManager* game = GameManager::Inst()) {
        game->showDummyCommand = shown;
        if (game->dummyCommand) {
            game->dummyCommand->SetActive(shown);
        }
    }
}

// OpenWindow locks for every kind, but the receive and relic windows unlock again at once. Only
// hand-over keeps the lock until CloseStorage.
void LockMenuButton(bool locked) {
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = locked;
    }
}

}  // namespace

// At least one cell, so the pager is not given a page size of zero.
Storage::Storage(StorageManager& owner, Kind kind, int cells)
    : manager(&owner), kind(kind), cellCount_(std::max(1, cells)), pager_(cellCount_, cellCount_) {}

Storage::~Storage() = default;

// Meant to run once for each window: cells_ is appended to, and the handlers keep `this`, so the
// Storage has to outlive its buttons' use.
void Storage::Build(ui::Element& parent, const std::string& id) {
    storageWindow = parent.Add<ui::Panel>(id, Rect{0, 100, 720, 1020});
    storageWindow->picture = "Images/UI/Frame";
    storageWindow->color = Color::Hex(0x1a1418, 0.96f);
    storageWindow->raycastTarget = true;
    nameText = storageWindow->Add<ui::Text>(id + ".name", Rect{20, 12, 420, 44});
    nameText->style.size = 28;
    pageNumber = storageWindow->Add<ui::Text>(id + ".page", Rect{460, 12, 240, 44});
    pageNumber->style.size = 28;
    for (int i = 0; i < cellCount_; ++i) {
        Cell cell;
        // Column from the remainder, row from the quotient: cell 7 is column 1, row 1, at x 128
        // and y 148.
        const float x = 12.0f + static_cast<float>(i % kColumns) * 116.0f;
        const float y = 64.0f + static_cast<float>(i / kColumns) * 84.0f;
        cell.button =
            storageWindow->Add<ui::Button>(id + ".cell." + std::to_string(i), Rect{x, y, 108, 78});
        cell.icon = cell.button->Add<ui::Image>(id + ".cell." + std::to_string(i) + ".icon",
                                                Rect{20, 4, 68, 56});
        cell.icon->preserveAspect = true;
        cell.gems = cell.button->Add<ui::Text>(id + ".cell." + std::to_string(i) + ".gems",
                                               Rect{4, 56, 100, 22});
        cell.gems->style.size = 18;
        cell.cursor = cell.button->Add<ui::Image>(id + ".cell." + std::to_string(i) + ".cursor",
                                                  Rect{-4, -4, 116, 86});
        cell.cursor->picture = "Images/UI/Cursor";
        // `i` is captured by value, so each button keeps its own cell number after the loop has
        // moved on.
        cell.button->onClick = [this, i] { SelectCell(i); };
        cells_.push_back(cell);
    }
    // The bottom edge of the grid, with the row count rounded up. 38 cells make (38 + 5) / 6 = 7
    // rows, so the edge is at 652 and the equip preview runs from 660 to 910, above the buttons at
    // 940. An eighth row would push it into them.
    const float below = 64.0f + static_cast<float>((cellCount_ + kColumns - 1) / kColumns) * 84.0f;
    equipPreview_ = std::make_unique<bs::EquipPreview>(*storageWindow, id + ".preview",
                                                       Rect{12, below + 8, 340, 250});
    actionPreview_ = std::make_unique<bs::ActionPreview>(
        *storageWindow, id + ".actions",
        Rect{364, below + 8, bs::layout::kWarehouseActionRowWidth,
             bs::layout::kWarehouseActionRowHeight},
        Rect{364, below + 76, 344, 180});
    auto addButton = [&](const std::string& name, Rect rect, std::string label) {
        auto button = storageWindow->Add<ui::Button>(id + "." + name, rect, std::move(label));
        button->picture = "Images/UI/Button";
        button->Label().style.size = 26;
        button->Label().minSize = 10;
        button->Label().maxSize = 26;
        return button;
    };
    // The take and close labels stay empty here because OpenWindow sets them in the current
    // language each time.
    actionButton_ = addButton("take", Rect{12, 940, 220, 64}, "");
    auto prev = addButton("prev", Rect{244, 940, 100, 64}, "◀");
    auto next = addButton("next", Rect{356, 940, 100, 64}, "▶");
    auto close = addButton("close", Rect{488, 940, 220, 64}, "");
    // The kind is settled at construction, so the shared buttons are wired once and need no test
    // of the kind when clicked.
    switch (kind) {
        case Kind::HandOver:
            actionButton_->onClick = [this] { OnClickItemHandOver(); };
            prev->onClick = [this] { PrevHandOverPage(); };
            next->onClick = [this] { NextHandOverPage(); };
            break;
        case Kind::Recieve:
            actionButton_->onClick = [this] { OnClickRecieveButton(); };
            prev->onClick = [this] { PrevReceivePage(); };
            next->onClick = [this] { NextReceivePage(); };
            break;
        case Kind::DeadItem:
            actionButton_->onClick = [this] { OnClickRecieveDeadItemButton(); };
            prev->onClick = [this] { PrevCharacter(); };
            next->onClick = [this] { NextCharacter(); };
            break;
    }
    close->onClick = [this] { CloseStorage(); };
    storageWindow->SetActive(false);
}

// --- Opening, filling, closing ---

void Storage::OpenWindow() {
    SetDummyCommand(true);
    LockMenuButton(true);
    nameText->SetText("");
    // Back to the first page before any count or page text is worked out below.
    pager_.Reset();
    if (isDeadItem()) {
        // Set before UpdateReceivePage, which reads it for the relic count, the number in the
        // title and the knight's name.
        currentDeadCharacter = 0;
        UpdateReceivePage();
        LockMenuButton(false);
    } else if (isRecieve()) {
        currentReceivePage = 0;
        UpdateReceivePage();
        LockMenuButton(false);
    } else {
        CountPages();
        pageNumber->SetText(PageText());
    }
    actionButton_->SetLabel(
        Text(isHandOver() ? StringKey::WAREHOUSE_SELECT_1W : StringKey::WAREHOUSE_SELECT_2));
    // Found by its id, since no member keeps this button; the name "close" given in Build must
    // stay the same.
    if (auto* close = storageWindow->FindAs<ui::Button>(storageWindow->Id() + ".close")) {
        close->SetLabel(Text(StringKey::SELECT_CLOSE));
    }
    // A selection from an earlier opening would point into a list that may have changed since.
    // LoadInventoryData below also hides its cursor.
    currentButtonID = -1;
    storageWindow->BringToFront();
    storageWindow->SetActive(true);
    LoadInventoryData();
}

// Empties every cell first and then fills those that have a piece, so nothing of the previous page
// remains. useSlot is what SelectCell and Describe go by to tell a filled cell from an empty one.
void Storage::LoadInventoryData() {
    for (Cell& cell : cells_) {
        cell.icon->picture.clear();
        cell.icon->SetActive(false);
        cell.gems->SetText("");
        cell.cursor->SetActive(false);
        cell.useSlot = false;
    }
    // Fills one cell. The figure below the icon is EquipRare, which is the gem price of a relic,
    // so only the relic window asks for it.
    auto show = [this](int i, const Entity_EquipList::Param& piece, bool price) {
        Cell& cell = cells_[static_cast<std::size_t>(i)];
        cell.icon->picture = FindEquipItemSprite(piece);
        cell.icon->SetActive(true);
        if (price) {
            cell.gems->SetText(std::to_string(piece.EquipRare));
        }
        cell.useSlot = true;
    };
    const GameManager* game = GameManager::Inst();
    // The list may have grown or shrunk since the last fill, so the pager gets the new count
    // before IndexOf and ListIndex are used.
    CountPages();
    if (isHandOver()) {
        for (int i = 0; i < cellCount_ && pager_.IndexOf(i) >= 0; ++i) {
            if (const auto* piece = game->GetEquipItem(ListIndex(i))) {
                show(i, *piece, false);
            }
        }
        pageNumber->SetText(PageText());
    } else if (isRecieve()) {
        // Warehouse pages are fixed blocks of inventoryCapacity: with 20 a page, cell 3 of the
        // third page is 20 x 2 + 3 = 43. The list has no gaps, so the first null ends the page.
        for (int i = 0; i < manager->inventoryCapacity && i < cellCount_; ++i) {
            const auto* piece =
                manager->GetStorageItem(manager->inventoryCapacity * currentReceivePage + i);
            if (piece == nullptr) {
                break;
            }
            show(i, *piece, false);
        }
    } else {
        for (int i = 0; i < cellCount_ && pager_.IndexOf(i) >= 0; ++i) {
            if (const auto* piece = manager->GetDeadItem(currentDeadCharacter, ListIndex(i))) {
                show(i, *piece, true);
            }
        }
    }
}

// For the hand-over and relic windows only: with the page starting at index 30, cell 4 is entry
// 34. The receive window works out its own index from currentReceivePage.
int Storage::ListIndex(int cell) const {
    return pager_.FirstIndex() + cell;
}

// Does nothing for the receive window, whose number of pages comes from expandLevel and not from
// the number of pieces.
void Storage::CountPages() {
    if (isHandOver()) {
        const GameManager* game = GameManager::Inst();
        pager_.SetCount(game != nullptr ? game->GetEquipItemCount() : 0);
    } else if (isDeadItem()) {
        pager_.SetCount(manager->GetCountDeadItem(currentDeadCharacter));
    }
}

std::string Storage::PageText() const {
    // A single page needs no number. UpdateReceivePage relies on the empty string to leave out its
    // brackets.
    if (pager_.PageCount() <= 1) {
        return "";
    }
    return std::to_string(pager_.Page() + 1) + " / " + std::to_string(pager_.PageCount());
}

std::string Storage::FindEquipItemSprite(const Entity_EquipList::Param& piece) {
    return "Images/Equip/" + piece.EquipImage;
}

// Undoes what OpenWindow set up: the selection and previews go, and both the dummy command and the
// menu lock are released whatever the kind.
void Storage::CloseStorage() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    ClosePreviews();
    storageWindow->SetActive(false);
    currentButtonID = -1;
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseItemDescription();
    }
    SetDummyCommand(false);
    LockMenuButton(false);
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->SetDeadGreyOut();
    }
}

// --- The selection and its previews ---

void Storage::SelectCell(int id) {
    // Clicks on an empty cell are ignored and leave the current selection as it was.
    if (id < 0 || id >= cellCount_ || !cells_[static_cast<std::size_t>(id)].useSlot) {
        return;
    }
    // Only a change of cell removes the old cursor and closes the preview box; a second click on
    // the same cell skips this.
    if (currentButtonID >= 0 && currentButtonID != id) {
        cells_[static_cast<std::size_t>(currentButtonID)].cursor->SetActive(false);
        actionPreview_->ClosePreviewBox();
    }
    // Has to be set before the two preview calls, which find their piece through SelectedPiece.
    currentButtonID = id;
    cells_[static_cast<std::size_t>(id)].cursor->SetActive(true);
    EquipPreview();
    ActionPreview();
    SetDummyCommand(false);
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseItemDescription();
    }
}

// Turns the selected cell into its piece, using the index rule of the window's kind. Null without
// a selection or when the list has no such entry. The pointer is only lent, so it must not be kept
// past a move of the piece.
const Entity_EquipList::Param* Storage::SelectedPiece() const {
    if (currentButtonID < 0) {
        return nullptr;
    }
    if (isDeadItem()) {
        return manager->GetDeadItem(currentDeadCharacter, ListIndex(currentButtonID));
    }
    if (isHandOver()) {
        const GameManager* game = GameManager::Inst();
        return game != nullptr ? game->GetEquipItem(ListIndex(currentButtonID)) : nullptr;
    }
    return manager->GetStorageItem(manager->inventoryCapacity * currentReceivePage +
                                   currentButtonID);
}

void Storage::EquipPreview() {
    if (const auto* piece = SelectedPiece()) {
        equipPreview_->ShowEquipPreview(*piece, false);
    }
}

void Storage::ActionPreview() {
    // Null is passed on here, whereas EquipPreview leaves its panel alone when there is no piece.
    actionPreview_->ShowPiece(SelectedPiece());
}

void Storage::ClosePreviews() {
    equipPreview_->CloseEquipPreview();
    actionPreview_->ClosePreviewBox();
    actionPreview_->ShowPiece(nullptr);
}

// The common end of every move. The selection goes first, because after the removal the same cell
// stands for another piece. The save comes last, when the piece has left one list and joined the
// other.
void Storage::AfterMove() {
    currentButtonID = -1;
    LoadInventoryData();
    ClosePreviews();
    SetDummyCommand(true);
    SaveGame();
}

void Storage::SetDescription(const std::string& text) {
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->ShowItemDescription(text);
    }
}

// A refusal is told in a dialog: the menu's description box it used to go to is hidden while the
// warehouse window is open, so the player heard only the miss sound.
void Storage::Refused(const std::string& text) {
    SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
    if (DialogManager* dialogs = DialogManager::Inst()) {
        dialogs->ShowDialogClose(text, nullptr);
    } else {
        SetDescription(text);
    }
}

// --- Moving pieces ---

bool Storage::CapacityCheck() const {
    // Strictly less, as one more piece must still fit: with room for 60, 59 pieces pass and 60 are
    // refused.
    return manager->GetCountStorageItem() < manager->Capacity();
}

void Storage::OnClickItemHandOver() {
    GameManager* game = GameManager::Inst();
    if (currentButtonID < 0 || game == nullptr) {
        return;
    }
    // Tested before the piece is taken, so a refusal has nothing to put back.
    if (!CapacityCheck()) {
        Refused(Text(StringKey::WAREHOUSE_FULL));
        return;
    }
    auto piece = game->TakeEquipItem(ListIndex(currentButtonID));
    // Nothing came out, for instance because the index is past the list. There is then no sound,
    // no refill and no save.
    if (!piece) {
        return;
    }
    // Added at the end, so it shows up on the last page in use and not necessarily on the one the
    // receive window opens with.
    manager->AddStorageItem(std::move(piece));
    SoundManager::Inst().PlaySE(Clip::AudioClipEquip);
    AfterMove();
}

void Storage::OnClickRecieveButton() {
    const int index = manager->inventoryCapacity * currentReceivePage + currentButtonID;
    // The test for -1 is needed besides the null check: on the second page of 20 cells, no
    // selection gives 20 - 1 = 19, which is a real piece of the first page.
    if (currentButtonID < 0 || manager->GetStorageItem(index) == nullptr) {
        return;
    }
    ItemManager* items = ItemManager::Inst();
    // Refused before the warehouse is touched. The call below can still decline, which is why the
    // index is kept.
    if (items == nullptr || items->isEquipFull()) {
        Refused(Text(StringKey::STRAGEFULL_TEXT01));
        return;
    }
    auto piece = manager->TakeStorageItem(index);
    // The piece is not moved into the call, so when it is declined this method still holds it and
    // can put it back.
    if (!items->RecieveEquipFromStorage(piece)) {
        // Not taken after all: the piece goes back where it was.
        manager->storageItemList.insert(manager->storageItemList.begin() + index, std::move(piece));
        Refused(Text(StringKey::STRAGEFULL_TEXT01));
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipEquip);
    AfterMove();
}

// The first half of buying back a relic: checks the selection and the room, then asks. The payment
// and the move are left to RecieveDeadItemButton, reached directly when the setting turns the
// question off, or from the yes answer.
void Storage::OnClickRecieveDeadItemButton() {
    const auto* piece = SelectedPiece();
    if (piece == nullptr) {
        return;
    }
    const ItemManager* items = ItemManager::Inst();
    if (items == nullptr || items->isEquipFull()) {
        Refused(Text(StringKey::STRAGEFULL_TEXT01));
        return;
    }
    // Kept as a number, so the answer handler does not have to hold a pointer to a piece that
    // could be gone by then.
    const int price = piece->EquipRare;
    if (SaveDataManager::GetKeyBool(SaveKey::ConfigIsNoDialogUseGemInStorage, false)) {
        RecieveDeadItemButton(price);
        return;
    }
    DialogManager* dialogs = DialogManager::Inst();
    if (dialogs == nullptr) {
        return;
    }
    const std::string message = Replace(PieceText(Text(StringKey::WAREHOUSE_TEXT), *piece),
                                        "{stone}", std::to_string(price));
    // The dialog gets the same key that was read above for skipping the question. Answering no
    // changes nothing.
    dialogs->ShowDialogYesNo(
        message, [this, price] { RecieveDeadItemButton(price); }, [] {}, true,
        Text(StringKey::DIALOG_HIDE), SaveKey::ConfigIsNoDialogUseGemInStorage);
}

// Looks up the managers and the relic afresh, because with a dialog in between this runs later
// than the click. `price` is the one the player was shown.
void Storage::RecieveDeadItemButton(int price) {
    GameManager* game = GameManager::Inst();
    ItemManager* items = ItemManager::Inst();
    const int knight = currentDeadCharacter;
    const int index = ListIndex(currentButtonID);
    if (game == nullptr || items == nullptr || manager->GetDeadItem(knight, index) == nullptr) {
        return;
    }
    // The carried list may have filled while the question was open.
    if (items->isEquipFull()) {
        Refused(Text(StringKey::STRAGEFULL_TEXT01));
        return;
    }
    // Payment comes after every other check, so a missing relic or a full list costs no gems. When
    // it fails, nothing has been moved and the player is offered the gem shop.
    if (!game->ReduceGem(price)) {
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        if (DialogManager* dialogs = DialogManager::Inst()) {
            dialogs->ShowDialogYesNo(
                StringKey::ERROR_NOT_ENOUGH_GEM_AND_BUY,
                [] {
                    if (AddGemManager* shop = AddGemManager::Inst()) {
                        shop->Show();
                    }
                },
                [] {});
        }
        return;
    }
    // Taken out only once it is paid for. `knight` and `index` were read at the top, before
    // AfterMove clears the selection.
    auto piece = manager->TakeDeadItem(knight, index);
    items->RecieveEquipFromStorage(piece);
    AfterMove();
}

// --- Pages and fallen knights ---

void Storage::AfterPageTurn() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    currentButtonID = -1;
    ClosePreviews();
    // Hand-over gets its page text in LoadInventoryData, while the relic title has to be rewritten
    // here.
    if (!isHandOver()) {
        UpdateReceivePage();
    }
    LoadInventoryData();
}

void Storage::NextHandOverPage() {
    // Counted first, so the limit for turning is that of the current list. At the end the page
    // stays and the miss sound plays; only the receive window goes round.
    CountPages();
    if (!pager_.Next()) {
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    AfterPageTurn();
}

void Storage::PrevHandOverPage() {
    CountPages();
    if (!pager_.Prev()) {
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    AfterPageTurn();
}

// A knight whose relics take more than one page shows them all before the next knight's.
void Storage::NextCharacter() {
    CountPages();
    // With 38 cells and 40 relics there are two pages: the first press turns the page (0 + 1 < 2),
    // and the second goes on to the next knight.
    if (pager_.Page() + 1 < pager_.PageCount()) {
        pager_.Next();
        AfterPageTurn();
        return;
    }
    if (currentDeadCharacter + 1 >= manager->GetCountDeadChara()) {
        log::Info("next");
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    ++currentDeadCharacter;
    // The next knight begins at his first page. His relic count reaches the pager through
    // UpdateReceivePage.
    pager_.Reset();
    currentButtonID = -1;
    ClosePreviews();
    UpdateReceivePage();
    LoadInventoryData();
}

void Storage::PrevCharacter() {
    // Mirrors NextCharacter: earlier pages of this knight come before the previous knight.
    if (pager_.Page() > 0) {
        pager_.Prev();
        AfterPageTurn();
        return;
    }
    if (currentDeadCharacter <= 0) {
        log::Info("prev");
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    --currentDeadCharacter;
    // The previous knight's last page.
    pager_.SetCount(manager->GetCountDeadItem(currentDeadCharacter));
    // The pager needs this knight's count before it can find the page. With 40 relics and 38
    // cells, index 39 lies on the second page, so going back continues where going forward left
    // off. A knight without relics gives -1.
    pager_.ShowIndex(manager->GetCountDeadItem(currentDeadCharacter) - 1);
    currentButtonID = -1;
    ClosePreviews();
    UpdateReceivePage();
    LoadInventoryData();
}

void Storage::NextReceivePage() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    // Goes round after the last page: with expandLevel 2 the order is 0, 1, 2, 0. With no page
    // bought it stays on 0.
    currentReceivePage = currentReceivePage >= manager->expandLevel ? 0 : currentReceivePage + 1;
    currentButtonID = -1;
    ClosePreviews();
    UpdateReceivePage();
    LoadInventoryData();
}

void Storage::PrevReceivePage() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    // Back from page 0 leads to the last page, whose number is expandLevel.
    currentReceivePage = currentReceivePage <= 0 ? manager->expandLevel : currentReceivePage - 1;
    currentButtonID = -1;
    ClosePreviews();
    UpdateReceivePage();
    LoadInventoryData();
}

// Writes the title only; the cells are filled by LoadInventoryData, which callers run afterwards.
void Storage::UpdateReceivePage() {
    if (isDeadItem()) {
        CountPages();
        const std::string pages = PageText();
        // Knights are counted from 1 for the player, so index 0 shows as 1. The page part is added
        // in brackets only when the relics need more than one page.
        pageNumber->SetText(
            Replace(Text(StringKey::RELICS_TEXT), "{0}", std::to_string(currentDeadCharacter + 1)) +
            (pages.empty() ? "" : " (" + pages + ")"));
        const LanguageManager* language = LanguageManager::Inst();
        const int id = manager->GetDeadCharacterId(currentDeadCharacter);
        // GetDeadCharacterId gives -1 when no knight is recorded at this index, and the name is
        // then left empty.
        nameText->SetText(language != nullptr && id >= 0 ? language->GetName(id) : "");
        return;
    }
    pageNumber->SetText(std::to_string(currentReceivePage + 1) + " / " +
                        std::to_string(manager->expandLevel + 1));
}

// One line for the state report: kind, page text, the knight's name for relics, then the id of
// each piece shown. The selected one is marked with a star, as in "receive | 1 / 3 | 12, 40 *".
std::string Storage::Describe() const {
    static const char* const kKinds[] = {"handover", "receive", "relics"};
    // Indexed by the value of `kind`, so the names must stay in the order of the enum.
    std::string text = kKinds[static_cast<int>(kind)];
    text += " | " + pageNumber->GetText();
    if (isDeadItem()) {
        text += " | " + nameText->GetText();
    }
    std::string shown;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Goes by the cells filled at the last load, so the report follows the screen.
        if (!cells_[i].useSlot) {
            continue;
        }
        const Entity_EquipList::Param* piece = nullptr;
        const int at = static_cast<int>(i);
        if (isDeadItem()) {
            piece = manager->GetDeadItem(currentDeadCharacter, ListIndex(at));
        } else if (isHandOver()) {
            const GameManager* game = GameManager::Inst();
            piece = game != nullptr ? game->GetEquipItem(ListIndex(at)) : nullptr;
        } else {
            piece = manager->GetStorageItem(manager->inventoryCapacity * currentReceivePage + at);
        }
        // The piece is looked up again, and one that has left the list since the cells were filled
        // is passed over.
        if (piece == nullptr) {
            continue;
        }
        shown += (shown.empty() ? "" : ", ") + std::to_string(piece->EquipID);
        if (isDeadItem()) {
            shown += " (" + std::to_string(piece->EquipRare) + " gems)";
        }
        if (at == currentButtonID) {
            shown += " *";
        }
    }
    return text + " | " + (shown.empty() ? "empty" : shown);
}

}  // namespace bs
