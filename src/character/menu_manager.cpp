/*
 * Drives the menus over the main screen: it opens and closes their windows, keeps one shared
 * selection, and uses, discards, sells or changes equipment according to that selection. A press
 * on a grid button records the choice, and a command button later resolves it afresh to a data row
 * before any list is touched. Normal items and equipment are chosen through currentItemButton,
 * store entries through currentCell. Both lead to list positions, so a command that removes an
 * entry reads the position first and drops the selection before redrawing. Throwing away asks
 * first and finishes in a confirm callback, while selling acts at once.
 */
#include "character/menu_manager.h"

#include <string>

#include "battle/action_preview.h"
#include "battle/battle_manager.h"
#include "character/equip_preview.h"
#include "character/item_battle_link.h"
#include "character/item_button.h"
#include "character/item_effect.h"
#include "character/item_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "character/wear_best.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

// The player is reached through the battle manager, so the result is null while there is no
// manager; the callers here test for that.
PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

void PlaySE(Clip clip) {
    SoundManager::Inst().PlaySE(clip);
}

}  // namespace

MenuManager::MenuManager() = default;
MenuManager::~MenuManager() = default;

void MenuManager::SingletonAwake() {
    BuildView();
    Init();
}

// Item is only a resting value for currentMenu. Whether a menu is open is told by menuButtonState
// alone.
void MenuManager::Init() {
    Deselect();
    menuButtonState = false;
    currentMenu = MenuState::Item;
}

bool MenuManager::IsEquipMenu() const {
    return currentMenu == MenuState::Equip || currentMenu == MenuState::EquipShop;
}

bool MenuManager::IsItemMenu() const {
    return currentMenu == MenuState::Item || currentMenu == MenuState::ItemShop;
}

// Gives null for the normal item list as well as for an unknown index, because the normal items
// are a plain list in GameManager and not a NewInventory. Callers take null as "no store to work
// on". The pointer refers to the game manager's own member, so changes through it are changes to
// the game's data.
NewInventory* MenuManager::Store(int index) const {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return nullptr;
    }
    switch (index) {
        case kValuableStore:
            return &game->valuableItem;
        case kMaterialStore01:
            return &game->materialItem01;
        case kMaterialStore02:
            return &game->materialItem02;
        default:
            return nullptr;
    }
}

void MenuManager::SaveGame() const {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

// --- Opening and closing ---

void MenuManager::OnClickTab(MenuState menu) {
    // Recalculated before anything is shown, so the menu opens on current statistics. This also
    // runs when the press turns out to close the menu.
    if (PlayerUnit* player = Player()) {
        player->StatusCalc();
    }
    // A second press on the open menu's tab closes it, and the tutorial hook below is not told. A
    // press on a different tab falls through and switches menus.
    if (menuButtonState && currentMenu == menu) {
        CloseMenu();
        return;
    }
    OpenMenu(menu);
    if (onTutorialMenuOpen) {
        onTutorialMenuOpen(menu);
    }
}

void MenuManager::OpenMenu(MenuState menu) {
    reopenAfterSpent_.reset();
    const BattleManager* battle = BattleManager::Inst();
    // Runs at most once while the flag stays set: the first opening during a battle whose
    // isActable is still false initialises the battle commands before they are disabled below.
    if (!firstOpenMenuButton && battle != nullptr && !battle->isActable) {
        battle_link::BattleCommandInit();
        firstOpenMenuButton = true;
    }
    battle_link::DisableCommand();
    // Switching from one open menu to another has to tidy the old one before currentMenu is
    // overwritten, since both Menu(currentMenu) and CloseHostedPanels work from it. Going from
    // Config to Item, for example, currentMenu is still Config here, so the settings panel is
    // closed. After the assignment below it would stay open.
    if (menuButtonState && currentMenu != menu) {
        MenuButton& open = Menu(currentMenu);
        open.state = false;
        open.window->SetActive(false);
        CloseHostedPanels();
        Deselect();
        equipPreview->CloseEquipPreview();
        actionPreview->CloseEquipWindow();
        CloseItemDescription();
    }
    MenuButton& button = Menu(menu);
    currentMenu = menu;
    menuButtonState = true;
    button.state = true;
    root->SetActive(true);
    root->BringToFront();
    openButton->SetActive(false);
    button.window->SetActive(true);
    closeButton->SetActive(true);
    RelabelTabs();
    // Both selling windows are set on each opening, so a switch from ItemShop to EquipShop hides
    // the first and shows the second, and an ordinary menu hides both.
    sellItemWindow->SetActive(menu == MenuState::ItemShop);
    sellEquipWindow->SetActive(menu == MenuState::EquipShop);
    // The pages go back to the first before the refreshes below redraw the grids.
    itemPager.Reset();
    equipPager.Reset();
    // Item menus start on the normal list. If a store was still open from before, this also drops
    // its selection and description.
    if (IsItemMenu()) {
        NewInventoryOpen(kNormalItems);
    }
    RefreshItem();
    RefreshEquip();
    // Puts back the "equip" wording, which an earlier press on a worn slot or in the workshop may
    // have changed.
    if (IsEquipMenu()) {
        equipButton->SetLabel(CurrentTextForKnight(StringKey::EQUIP_BUTTON_EQUIP));
    }
    if (menu == MenuState::Status) {
        UpdateStatusView();
    }
    if (menu == MenuState::Config) {
        if (ConfigManager* config = ConfigManager::Inst()) {
            config->UpdateView();
            config->OpenPanel();
        }
    }
}

// Undoes what OpenMenu set up. currentMenu keeps its value throughout, because the shop test and
// CloseHostedPanels both need to know which menu is closing. menuButtonState drops last, so
// IsOpen() stays true until the teardown is done.
void MenuManager::CloseMenu() {
    PlaySE(Clip::AudioClipButtonPush);
    battle_link::SetGaugeCount();
    for (MenuButton& menu : menus) {
        menu.state = false;
        menu.window->SetActive(false);
    }
    closeButton->SetActive(false);
    if (currentMenu == MenuState::ItemShop || currentMenu == MenuState::EquipShop) {
        sellItemWindow->SetActive(false);
        sellEquipWindow->SetActive(false);
        if (ItemManager* items = ItemManager::Inst()) {
            items->isItemShop = false;
        }
    }
    CloseHostedPanels();
    equipPreview->CloseEquipPreview();
    actionPreview->CloseEquipWindow();
    Deselect();
    // OpenMenu disabled the battle commands. In combat they are checked again now that the
    // selection is gone.
    if (battle_link::InCombat()) {
        battle_link::CheckCommand();
    }
    // Returns to the normal item list, so the next opening does not find a store still chosen.
    NewInventoryClose();
    CloseItemDescription();
    // A throw-away question still waiting for its answer must not remain on screen without its
    // menu.
    confirmUI->Hide();
    root->SetActive(false);
    openButton->SetActive(true);
    menuButtonState = false;
}

// Decides by currentMenu, so it must be called before that changes. For menus other than Config
// and Status it does nothing.
void MenuManager::CloseHostedPanels() {
    if (currentMenu == MenuState::Config) {
        if (ConfigManager* config = ConfigManager::Inst()) {
            config->ClosePanel();
        }
    }
    if (currentMenu == MenuState::Status) {
        if (StatusManager* status = GetScene().Find<StatusManager>(); status && status->IsOpen()) {
            status->CloseStatusScreen();
        }
    }
}

// A selected cell and a page number mean something only within one store, so moving to another
// drops both. Pressing the tab of the store already open keeps them and only redraws.
void MenuManager::NewInventoryOpen(int index) {
    if (index != currentStore) {
        Deselect();
        CloseItemDescription();
        itemPager.Reset();
    }
    currentStore = index;
    ShowStoreCells();
}

void MenuManager::NewInventoryClose() {
    currentStore = kNormalItems;
    currentCell = -1;
    ShowStoreCells();
}

// --- The selection ---

void MenuManager::Select(ItemButton& button) {
    // The old button loses its cursor before the new one gains it, so the two are never marked
    // together. The pointers do not own the buttons; those live in the menu's lists.
    if (currentItemButton != nullptr) {
        currentItemButton->SetCursor(false);
    }
    prevItemButton = currentItemButton;
    currentItemButton = &button;
    button.SetCursor(true);
    isSelectedItem = true;
}

// Clears both kinds of selection: the item or equipment button, and the store cell. The store
// cells are swept one by one because their cursors are not tracked by currentItemButton. The open
// store, its page and the description box are left alone, so a "thrown away" message can stay
// visible afterwards.
void MenuManager::Deselect() {
    if (currentItemButton != nullptr) {
        currentItemButton->SetCursor(false);
    }
    for (auto& cell : storeCellList) {
        cell->SetCursor(false);
    }
    currentItemButton = nullptr;
    prevItemButton = nullptr;
    isSelectedItem = false;
    currentCell = -1;
}

// Resolves the selection to a row of the normal item list, or null. The button's id is a position
// in that list and is checked on each call, since the list may have shrunk: with 5 items, ids 0 to
// 4 resolve and 5 gives null. A selected piece of equipment also gives null, through the kind
// test.
const Entity_ItemData::Param* MenuManager::SelectedItem() const {
    const GameManager* game = GameManager::Inst();
    if (!isSelectedItem || currentItemButton == nullptr || game == nullptr ||
        currentItemButton->kind != ItemButton::Kind::Item) {
        return nullptr;
    }
    const int at = currentItemButton->id;
    if (at < 0 || at >= static_cast<int>(game->normalItemList.size())) {
        return nullptr;
    }
    return game->normalItemList[static_cast<std::size_t>(at)];
}

// A worn slot is looked up by slotID on the player, a carried piece by id in the game manager. The
// slot test comes first because the two numbers index different things.
const Entity_EquipList::Param* MenuManager::SelectedPiece() const {
    if (!isSelectedItem || currentItemButton == nullptr) {
        return nullptr;
    }
    if (currentItemButton->isEquipSlot) {
        const PlayerUnit* player = Player();
        return player != nullptr ? player->equipSlot.GetEquipItem(
                                       static_cast<EquipSlot::Type>(currentItemButton->slotID))
                                 : nullptr;
    }
    const GameManager* game = GameManager::Inst();
    return currentItemButton->kind == ItemButton::Kind::Equip && game != nullptr
               ? game->GetEquipItem(currentItemButton->id)
               : nullptr;
}

// A press on a cell past the end of the list, or on the button already selected, changes nothing.
// A store cell chosen earlier is forgotten, so that one selection remains.
void MenuManager::OnClickItemButton(ItemButton& button) {
    const GameManager* game = GameManager::Inst();
    if (game == nullptr || button.id >= static_cast<int>(game->normalItemList.size()) ||
        currentItemButton == &button) {
        return;
    }
    currentCell = -1;
    Select(button);
    ShowItemDescription();
}

void MenuManager::OnClickEquipButton(ItemButton& button) {
    if (currentItemButton == &button) {
        return;
    }
    // The piece is found before Select is called, so pressing an empty slot keeps the previous
    // selection and preview.
    const Entity_EquipList::Param* piece = nullptr;
    if (button.isEquipSlot) {
        const PlayerUnit* player = Player();
        piece = player != nullptr
                    ? player->equipSlot.GetEquipItem(static_cast<EquipSlot::Type>(button.slotID))
                    : nullptr;
    } else if (const GameManager* game = GameManager::Inst()) {
        piece = game->GetEquipItem(button.id);
    }
    if (piece == nullptr) {
        return;
    }
    Select(button);
    const bool workshop = isPowerUpOpen && isPowerUpOpen();
    // The open workshop outranks the rest: the button then offers the power-up even for a worn
    // piece. Otherwise a worn slot offers taking off and a carried piece putting on.
    equipButton->SetLabel(CurrentTextForKnight(workshop ? StringKey::SELECT_POWERUP
                                               : button.isEquipSlot
                                                   ? StringKey::EQUIP_BUTTON_TAKEOFF
                                                   : StringKey::EQUIP_BUTTON_EQUIP));
    equipPreview->ShowEquipPreview(*piece, button.isEquipSlot || workshop);
    // The row opens with its description box closed, as the battle's command panel would.
    actionPreview->ActionPreviewFromEquipID(piece->EquipID);
}

// Store cells are tracked by currentCell, not by currentItemButton. Clearing the button selection
// makes SelectedItem() return null, so the commands for the normal list cannot act on an item
// chosen earlier.
void MenuManager::OnClickStoreCell(ItemButton& button) {
    NewInventory* store = Store(currentStore);
    if (store == nullptr || button.id >= static_cast<int>(store->Entries().size())) {
        return;
    }
    if (currentItemButton != nullptr) {
        currentItemButton->SetCursor(false);
    }
    currentItemButton = nullptr;
    isSelectedItem = false;
    for (auto& cell : storeCellList) {
        cell->SetCursor(false);
    }
    currentCell = button.id;
    button.SetCursor(true);
    ShowCellDescription();
}

// --- The item menu ---

void MenuManager::UseItemButton() {
    // Only the valuable store is handed on. In a material store nothing from the normal list is
    // selected, so SelectedItem() below is null and the press has no effect.
    if (currentStore == kValuableStore) {
        UseValuableItemButton();
        return;
    }
    log::Info("item use pressed");
    const Entity_ItemData::Param* item = SelectedItem();
    if (item == nullptr) {
        return;
    }
    // The row is copied and the selection dropped before the use, which may change the item list
    // and so shift the positions the selection relies on.
    const Entity_ItemData::Param row = *item;
    Deselect();
    const bool used = ItemEffect::UseItem(row, static_cast<int>(ItemEffect::Inventory::Normal));
    RefreshItem();
    // A refused use does not move the tutorial on.
    if (used && onTutorialAdvance) {
        onTutorialAdvance();
    }
}

void MenuManager::UseValuableItemButton() {
    log::Info("valuable use pressed");
    NewInventory* store = Store(kValuableStore);
    const DataManager* data = DataManager::Inst();
    if (store == nullptr || data == nullptr || currentCell < 0) {
        return;
    }
    // The cell is checked against the entries as they are now, since the store may have changed
    // since it was chosen.
    const auto entries = store->Entries();
    if (currentCell >= static_cast<int>(entries.size())) {
        return;
    }
    const Entity_ItemData::Param* row =
        data->GetItemData(entries[static_cast<std::size_t>(currentCell)].first);
    if (row == nullptr) {
        return;
    }
    const Entity_ItemData::Param item = *row;
    // A refused use keeps the cell selected, and so does a successful one in combat. The cells are
    // redrawn in either case.
    if (ItemEffect::UseItem(item, static_cast<int>(ItemEffect::Inventory::Valuable)) &&
        !battle_link::InCombat()) {
        Deselect();
    }
    ShowStoreCells();
}

void MenuManager::DisposeItemButton() {
    // All three stores go to the other method, the material stores included, unlike using, which
    // forwards valuables alone.
    if (currentStore != kNormalItems) {
        DisposeValuableItemButton();
        return;
    }
    if (SelectedItem() == nullptr) {
        return;
    }
    ShowItemDescription(CurrentTextForKnight(StringKey::ITEM_DISPOSE_CONFIRM));
    // The selection stays in place while the question is open, because ExecuteDispose resolves it
    // again on confirmation. Cancelling puts the item's own description back over the question.
    confirmUI->SetMethod([this] { ExecuteDispose(); }, [this] { ShowItemDescription(); });
}

void MenuManager::ExecuteDispose() {
    GameManager* game = GameManager::Inst();
    const Entity_ItemData::Param* item = SelectedItem();
    if (game == nullptr || item == nullptr) {
        return;
    }
    const LanguageManager* language = LanguageManager::Inst();
    // The message needs the item's name, so it is composed while the selection still resolves.
    ShowItemDescription(
        LanguageManager::FillShownName(CurrentTextForKnight(StringKey::ITEM_DISPOSE), "Item",
                                       language != nullptr ? language->GetItemName(*item) : ""));
    // Throwing away takes the very entry chosen (selling and using take the first of its kind).
    game->normalItemList.erase(game->normalItemList.begin() + currentItemButton->id);
    // Must follow the erase, which reads the position from currentItemButton; this call sets that
    // pointer to null.
    Deselect();
    RefreshItem();
    SaveGame();
}

// Serves the valuable store and both material stores, whichever is open. On the normal list
// Store() gives null and nothing is asked.
void MenuManager::DisposeValuableItemButton() {
    NewInventory* store = Store(currentStore);
    if (store == nullptr || currentCell < 0 ||
        currentCell >= static_cast<int>(store->Entries().size())) {
        return;
    }
    ShowItemDescription(CurrentTextForKnight(StringKey::ITEM_DISPOSE_CONFIRM));
    const int cell = currentCell;
    confirmUI->SetMethod([this] { ExecuteDisposeForValuable(); },
                         [this, cell] {
                             currentCell = cell;
                             storeCellList[static_cast<std::size_t>(cell)]->SetCursor(true);
                             ShowCellDescription();
                         });
}

void MenuManager::ExecuteDisposeForValuable() {
    NewInventory* store = Store(currentStore);
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    // Everything is looked up again instead of being carried over from the question, because this
    // runs later, when the answer comes.
    if (store == nullptr || currentCell < 0) {
        return;
    }
    const auto entries = store->Entries();
    if (currentCell >= static_cast<int>(entries.size())) {
        return;
    }
    const int id = entries[static_cast<std::size_t>(currentCell)].first;
    std::string name;
    if (data != nullptr && language != nullptr) {
        // Stack mode decides which table the id belongs to: materials for a stacking store, items
        // otherwise. If the row is not found, the name stays empty and the disposal still goes
        // ahead.
        if (store->IsStackMode()) {
            if (const auto* row = data->GetMaterialData(id)) {
                name = language->GetMaterialName(*row);
            }
        } else if (const auto* row = data->GetItemData(id)) {
            name = language->GetItemName(*row);
        }
    }
    ShowItemDescription(LanguageManager::FillShownName(
        CurrentTextForKnight(StringKey::ITEM_DISPOSE), "Item", name));
    if (store->IsStackMode()) {
        store->RemoveItem(id);  // a stack goes whole
    } else {
        store->ReduceItemById(id);
    }
    Deselect();
    ShowStoreCells();
    SaveGame();
}

void MenuManager::SellItemButton() {
    GameManager* game = GameManager::Inst();
    ItemManager* items = ItemManager::Inst();
    const Entity_ItemData::Param* item = SelectedItem();
    if (game == nullptr || items == nullptr || item == nullptr) {
        return;
    }
    PlaySE(Clip::AudioClipButtonPush);
    // The price is taken from the row before the item leaves the list.
    game->GetBlood(ItemManager::SellPrice(*item), false);
    items->RemoveNormalItemById(item->ItemID);
    // After the removal the selected position may hold the next item, so the selection goes before
    // the redraw.
    Deselect();
    RefreshItem();
    SaveGame();
}

// --- The equipment menu ---

void MenuManager::SetEquipButton() {
    GameManager* game = GameManager::Inst();
    PlayerUnit* player = Player();
    const ItemManager* items = ItemManager::Inst();
    // Closed before the checks, so the action window disappears even when there is nothing to
    // equip.
    actionPreview->CloseEquipWindow();
    const Entity_EquipList::Param* piece = SelectedPiece();
    if (game == nullptr || player == nullptr || items == nullptr || piece == nullptr) {
        return;
    }
    // In the workshop the same button hands the piece over for powering up. Nothing is worn, taken
    // off or saved here, and the selection stays.
    if (isPowerUpOpen && isPowerUpOpen()) {
        if (onClickSelectEquip) {
            onClickSelectEquip(*piece);
        }
        return;
    }
    bool putOn = false;
    if (!currentItemButton->isEquipSlot) {
        const auto result = player->equipSlot.EquipFromCarried(*game, currentItemButton->id,
                                                               items->maxQuantityOfEquipItems);
        if (result != EquipSlot::EquipResult::Equipped) {
            return;  // refused: nothing changed, so nothing counts as the turn's change
        }
        // Only putting a piece on can advance the tutorial; taking one off leaves this false.
        putOn = true;
    } else {
        player->equipSlot.TakeOffToCarried(*game,
                                           static_cast<EquipSlot::Type>(currentItemButton->slotID));
    }
    PlaySE(Clip::AudioClipEquip);
    // Follows the equip call, which needed the button's id or slot. AfterEquipChange then redraws
    // with nothing selected.
    Deselect();
    equipPreview->CloseEquipPreview();
    AfterEquipChange(putOn);
}

void MenuManager::WearBestButton() {
    GameManager* game = GameManager::Inst();
    PlayerUnit* player = Player();
    const ItemManager* items = ItemManager::Inst();
    const BattleManager* battle = BattleManager::Inst();
    // Refused during combat, where changing equipment is tied to the turn through SetEquipButton.
    if (game == nullptr || player == nullptr || items == nullptr ||
        (battle != nullptr && battle->inCombat)) {
        return;
    }
    actionPreview->CloseEquipWindow();
    // Zero means no piece was put on, so there is no sound, no redraw and no save.
    if (WearBest(player->equipSlot, *game, items->maxQuantityOfEquipItems) == 0) {
        return;
    }
    PlaySE(Clip::AudioClipEquip);
    Deselect();
    equipPreview->CloseEquipPreview();
    AfterEquipChange(true);
}

// The common ending of an equipment change. The statistics are recalculated first, then the battle
// commands are initialised, and these are disabled again because the menu is still open over them.
// The save comes last, in or out of combat.
void MenuManager::AfterEquipChange(bool putOn) {
    PlayerUnit* player = Player();
    RefreshEquip();
    if (player != nullptr) {
        player->StatusCalc();
    }
    battle_link::BattleCommandInit();
    battle_link::DisableCommand();
    if (BattleManager* battle = BattleManager::Inst(); battle != nullptr && battle->inCombat) {
        // With changeEquipIsActed set, the change also uses up the player's action. Without it,
        // only onetimeChangeEquip below records that a change was made.
        if (battle->changeEquipIsActed) {
            battle->isActed = true;
        }
        // In combat a change closes the menu at once, which brings the command check in CloseMenu;
        // the equipment cover goes on after that.
        CloseMenu();
        battle_link::EquipCover(true);
        battle->onetimeChangeEquip = true;
        if (putOn && onTutorialAdvance) {
            onTutorialAdvance();
        }
    }
    SaveGame();
}

void MenuManager::DisposeEquipButton() {
    // While the workshop is open this button backs out of choosing a piece and throws nothing
    // away.
    if (isPowerUpOpen && isPowerUpOpen()) {
        if (closeSelectEquip) {
            closeSelectEquip();
        }
        PlaySE(Clip::AudioClipButtonPush);
        return;
    }
    if (SelectedPiece() == nullptr) {
        return;
    }
    ShowItemDescription(CurrentTextForKnight(StringKey::ITEM_DISPOSE_CONFIRM));
    // Cancelling simply closes the box, since selecting a piece shows a preview and not a
    // description line to return to.
    confirmUI->SetMethod([this] { ExecuteEquipDispose(); }, [this] { CloseItemDescription(); });
}

void MenuManager::ExecuteEquipDispose() {
    GameManager* game = GameManager::Inst();
    PlayerUnit* player = Player();
    const Entity_EquipList::Param* piece = SelectedPiece();
    if (game == nullptr || player == nullptr || piece == nullptr) {
        return;
    }
    const LanguageManager* language = LanguageManager::Inst();
    // The name is read before the piece is removed and the selection cleared.
    ShowItemDescription(
        LanguageManager::FillShownName(CurrentTextForKnight(StringKey::ITEM_DISPOSE), "Item",
                                       language != nullptr ? language->GetEquipName(*piece) : ""));
    equipPreview->CloseEquipPreview();
    actionPreview->CloseEquipWindow();
    // A worn piece is taken out of its slot without being added to the carried ones, so it is
    // gone. A carried piece is removed by its position.
    if (currentItemButton->isEquipSlot) {
        player->equipSlot.TakeEquipItem(static_cast<EquipSlot::Type>(currentItemButton->slotID));
        Deselect();
        RefreshEquip();
        // The statistics follow at once: a weapon thrown away must not keep striking.
        player->StatusCalc();
        battle_link::BattleCommandInit();
        battle_link::DisableCommand();
    } else {
        game->RemoveAtEquipItem(currentItemButton->id);
        Deselect();
        RefreshEquip();
    }
    SaveGame();
}

void MenuManager::SellEquipButton() {
    actionPreview->CloseEquipWindow();
    GameManager* game = GameManager::Inst();
    PlayerUnit* player = Player();
    const Entity_EquipList::Param* piece = SelectedPiece();
    if (game == nullptr || player == nullptr || piece == nullptr) {
        return;
    }
    PlaySE(Clip::AudioClipButtonPush);
    // Paid before the removal, while the piece still resolves. No confirmation is asked.
    game->GetBlood(ItemManager::SellPrice(*piece), false);
    if (currentItemButton->isEquipSlot) {
        player->equipSlot.TakeEquipItem(static_cast<EquipSlot::Type>(currentItemButton->slotID));
        Deselect();
        // As with throwing away, the statistics follow the slot at once.
        player->StatusCalc();
    } else {
        // Deselect sets currentItemButton to null, so the position is copied first. With id 4, the
        // copy still removes entry 4 afterwards.
        const int index = currentItemButton->id;
        Deselect();
        game->RemoveAtEquipItem(index);
    }
    equipPreview->CloseEquipPreview();
    RefreshEquip();
    SaveGame();
}

// --- The description box ---

void MenuManager::ShowItemDescriptionOnly() {
    // Shows the box with whatever text it last held.
    itemDescriptionBox->SetActive(true);
}

void MenuManager::ShowItemDescription(const std::string& text) {
    itemDescriptionBox->SetActive(true);
    itemDescriptionText->SetText(text);
    // The font is set with each text, so a change of language takes effect at the next
    // description.
    if (const LanguageManager* language = LanguageManager::Inst()) {
        itemDescriptionText->style.fontKey = language->GetFont();
    }
}

// With no normal item selected the box is left exactly as it is, neither opened nor closed.
void MenuManager::ShowItemDescription() {
    if (const Entity_ItemData::Param* item = SelectedItem()) {
        ShowItemDescription(ItemLine(*item));
    }
}

// Hides the box but keeps its text, which ShowItemDescriptionOnly can bring back.
void MenuManager::CloseItemDescription() {
    itemDescriptionBox->SetActive(false);
}

}  // namespace bs
