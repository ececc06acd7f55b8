// The menus' element tree, how it is redrawn from the knight's possessions, and what the menus
// tell the state block.

#include <cstdio>
#include <string>

#include "battle/action_preview.h"
#include "battle/battle_manager.h"
#include "character/equip_action.h"
#include "character/equip_preview.h"
#include "character/item_button.h"
#include "character/item_manager.h"
#include "character/list_pager.h"
#include "character/menu_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "character/wear_best.h"
#include "data/data_manager.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"

namespace bs {
namespace {

// The menu window sits between the top bar and the item message field.
constexpr Rect kRoot{10, 100, 700, 680};
// Positions inside the window count from its own corner: the child windows are laid at 0, 0 with
// the root's width and height.
constexpr float kTabY = 8;
constexpr float kContentY = 70;
constexpr int kItemCells = 30;  // 5 x 6
constexpr int kItemColumns = 5;
constexpr float kItemCellW = 136;
// Six rows from y 120 put the last cell's foot at 120 + 350 + 66 = 536, which leaves room for the
// description box at 548 and the buttons at 620. A taller cell or another row would run into them.
constexpr float kItemCellH = 70;
constexpr int kCarriedCells = 32;  // 4 x 8
constexpr int kCarriedColumns = 4;
constexpr float kCarriedCellW = 86;
// One row height serves both the worn slots on the left and the carried grid on the right, so
// their rows line up.
constexpr float kSlotH = 40;
// Once a list outgrows its grid, the grid's last row holds the page buttons.
constexpr float kItemPagerY = 120 + kItemCellH * (kItemCells / kItemColumns - 1);
// The divisions are between whole numbers, so the cell counts must be multiples of their columns.
// Here the carried page row lands at 70 + 40 * 7 = 350 and the item one at 120 + 70 * 5 = 470.
constexpr float kCarriedPagerY = kContentY + kSlotH * (kCarriedCells / kCarriedColumns - 1);
// Under the slots and the carried pieces: the comparison, the action row, the command row.
constexpr Rect kEquipPreview{8, 394, 684, 160};
// The command row ends at 620 + 52 = 672, just inside the window's height of 680.
constexpr float kButtonY = 620;
constexpr float kButtonH = 52;

const Color kWindowColor = Color::Hex(0x1e1820);
const Color kTextColor = Color::Hex(0xe8dcc8);

// Null while there is no battle manager or it holds no player, so callers test the result before
// they read from it.
PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

const LanguageManager* Lang() {
    return LanguageManager::Inst();
}

// Gives an empty string while no language manager exists, so a label built that early is blank
// until it is set again.
std::string Text(StringKey key) {
    const LanguageManager* language = Lang();
    return language != nullptr ? language->GetString(key) : std::string();
}

std::string Font() {
    const LanguageManager* language = Lang();
    return language != nullptr ? language->GetFont() : "en";
}

// The length passed to snprintf keeps the text inside the buffer: a number too long for it is cut
// short.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The cast drops the fraction instead of rounding, so 12.9 shows as 12 and 0.6 hit points show as
// 0.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

// The button starts with an empty label and no click handler; the caller supplies both. The label
// is inset by 6 at the sides and 4 above and below, stays on one line, and shrinks from size 22
// down to the smallest readable size to fit long translations.
std::shared_ptr<ui::Button> AddButton(ui::Element& parent, const std::string& id, Rect rect) {
    auto button = parent.Add<ui::Button>(id, rect, "");
    button->picture = "Images/UI/Button";
    button->Label().rect = Rect{6, 4, rect.w - 12, rect.h - 8};
    button->Label().style.size = 22;
    button->Label().style.wrap = false;
    button->Label().style.hAlign = HAlign::Center;
    button->Label().style.vAlign = VAlign::Middle;
    button->Label().color = kTextColor;
    button->Label().bestFit = true;
    button->Label().minSize = layout::kMinReadableSize;
    button->Label().maxSize = 22;
    return button;
}

// A tab of the menu window or of the item stores: open at its foot, brighter and gold-rimmed
// when it is the one shown.
std::shared_ptr<ui::Button> AddTab(ui::Element& parent, const std::string& id, Rect rect) {
    auto tab = AddButton(parent, id, rect);
    tab->picture = "Images/UI/Tab";
    return tab;
}

// Sets picture and colour for both cases, so the same call also undoes an earlier selection and
// can be repeated freely.
void MarkTab(ui::Button& tab, bool selected) {
    tab.picture = selected ? "Images/UI/TabSelected" : "Images/UI/Tab";
    tab.Label().color = selected ? Color::Hex(0xfff0c8) : kTextColor;
}

// The previous/next buttons and the "2 / 3" between them, hidden while one page holds the list.
MenuManager::PagerRow AddPagerRow(ui::Element& parent, const std::string& id, Rect row) {
    MenuManager::PagerRow pager;
    // Each button takes a quarter of the row and the page text the middle half, with gaps of 4.
    // For the item row, x 8 and width 676, side is 169: the previous button spans 8 to 173, the
    // text 177 to 515, the next button 519 to 684.
    const float side = row.w / 4;
    pager.prev = AddButton(parent, id + ".prev", Rect{row.x, row.y, side - 4, row.h});
    pager.prev->SetLabel("◀");
    pager.next =
        AddButton(parent, id + ".next", Rect{row.x + row.w - side + 4, row.y, side - 4, row.h});
    pager.next->SetLabel("▶");
    pager.page =
        parent.Add<ui::Text>(id + ".page", Rect{row.x + side, row.y, row.w - 2 * side, row.h});
    pager.page->style.size = 22;
    pager.page->style.hAlign = HAlign::Center;
    pager.page->style.vAlign = VAlign::Middle;
    pager.page->color = kTextColor;
    return pager;
}

// Reads the pager as it stands, so the caller must give the pager its current count before drawing
// the row.
void ShowPagerRow(const MenuManager::PagerRow& row, const ListPager& pager) {
    const bool paged = pager.IsPaged();
    row.prev->SetActive(paged);
    row.next->SetActive(paged);
    row.page->SetActive(paged);
    // Page() counts from 0 and the reader from 1: page 1 of 3 is written "2 / 3".
    row.page->SetText(std::to_string(pager.Page() + 1) + " / " + std::to_string(pager.PageCount()));
}

// Text and font are set together, since a label that changes language may need another font to
// draw its letters.
void Label(ui::Button& button, StringKey key) {
    button.SetLabel(Text(key));
    button.Label().style.fontKey = Font();
}

std::string ItemPicture(const Entity_ItemData::Param& item) {
    return "Images/Item/" + item.ItemImage;
}

std::string EquipPicture(const Entity_EquipList::Param& piece) {
    return "Images/Equip/" + piece.EquipImage;
}

// Without a language manager the English name from the equipment table stands in.
std::string EquipName(const Entity_EquipList::Param& piece) {
    const LanguageManager* language = Lang();
    return language != nullptr ? language->GetEquipName(piece) : piece.EquipNameEn;
}

// The price a list button shows: the sale price while the merchant buys, the workshop's while it
// is open and the piece can still be raised.
void ShowPrice(ItemButton& button, int salePrice, const Entity_EquipList::Param* piece) {
    // Without an item manager there is neither a price nor a price colour, so any price left from
    // an earlier drawing is cleared.
    const ItemManager* items = ItemManager::Inst();
    if (items == nullptr) {
        button.SetPrice("", Color::White());
        return;
    }
    // The workshop is tested before the merchant, so its price wins for equipment. Plain items
    // pass a null piece and skip this branch. The callback itself is tested first because it may
    // not be set.
    if (piece != nullptr && items->isPowerUpOpen && items->isPowerUpOpen()) {
        if (piece->CanLevelUpPower() && items->powerUpPrice) {
            button.SetPrice(std::to_string(items->powerUpPrice(*piece)), items->GetPriceColor(),
                            ItemButton::Currency::Gem);
        } else {
            // A piece that cannot be raised further shows no price at all while the workshop is
            // open; the return below keeps it from falling through to the sale price.
            button.SetPrice("", Color::White());
        }
        return;
    }
    button.SetPrice(items->isItemShop ? std::to_string(salePrice) : "", items->GetPriceColor());
}

// In battle the item and equipment windows serve once a turn each.
bool SpentThisTurn(MenuState menu) {
    const BattleManager* battle = BattleManager::Inst();
    // Outside combat the two once-a-turn flags are not looked at, so nothing counts as spent
    // there.
    if (battle == nullptr || !battle->inCombat) {
        return false;
    }
    // Status and Config match neither test and so are always free. The open button's search for a
    // free window relies on that.
    return (menu == MenuState::Item && battle->onetimeUseItem) ||
           (menu == MenuState::Equip && battle->onetimeChangeEquip);
}

}  // namespace

// Creates the whole element tree once, hidden. The other methods use these elements without
// testing for null, so this has to run before any of them. Most labels stay empty until
// RelabelTabs fills them.
void MenuManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    openButton = AddButton(canvas, "menu.open", Rect{546, 20, 92, 56});
    // A red badge on the button while the knight could wear more than he does.
    wearMark = openButton->Add<ui::Panel>("menu.open.mark", Rect{70, -6, 28, 28});
    // The badge is 28 wide and starts at x 70 and y -6 on a button 92 wide, so it juts out by 6
    // over the top right corner. UpdateCovers switches it on and off.
    wearMark->color = Color::Hex(0xc0302a);
    auto markText = wearMark->Add<ui::Text>("menu.open.mark.text", Rect{0, 0, 28, 28}, "!");
    markText->style.size = 22;
    markText->style.hAlign = HAlign::Center;
    markText->style.vAlign = VAlign::Middle;
    markText->color = Color::White();
    wearMark->SetActive(false);
    openButton->onClick = [this] {
        // Picks the window to return to. A window remembered from an earlier detour comes first; a
        // selling menu maps back to the plain window it borrows, so the open button does not bring
        // a selling menu back.
        const MenuState last = reopenAfterSpent_                     ? *reopenAfterSpent_
                               : currentMenu == MenuState::ItemShop  ? MenuState::Item
                               : currentMenu == MenuState::EquipShop ? MenuState::Equip
                                                                     : currentMenu;
        // The last window opened is not reopened once its turn's use is spent (its tab is
        // covered): the first window still free is shown instead, and the last one again once
        // it is free.
        MenuState shown = last;
        // For example, after a change of equipment in battle the last window is Equip, which is
        // spent: Item is shown and Equip remembered. Once the flag is down again, the next press
        // finds Equip free and opens it.
        if (SpentThisTurn(last)) {
            // Status is last in the list and is never spent, so the search always ends with a
            // window to show.
            for (MenuState free : {MenuState::Item, MenuState::Equip, MenuState::Status}) {
                if (!SpentThisTurn(free)) {
                    shown = free;
                    break;
                }
            }
        }
        OnClickTab(shown);
        if (shown != last) {
            // Written after OnClickTab has run, so the remembered window stands whatever the tab
            // switch does to this field.
            reopenAfterSpent_ = last;
        }
    };

    root = canvas.Add<ui::Panel>("menu.window", kRoot);
    root->color = kWindowColor;
    // The window takes the pointer over its empty parts too, so a click there does not reach what
    // lies behind it.
    root->raycastTarget = true;

    static constexpr const char* kTabIds[4] = {"menu.tab.item", "menu.tab.equip", "menu.tab.status",
                                               "menu.tab.config"};
    // The loop number is cast to MenuState, so the values 0 to 5 must keep the order of the id
    // lists: item, equipment, status, config, selling items, selling equipment. ReportState's
    // names depend on the same order.
    for (int i = 0; i < 6; ++i) {
        MenuButton& menu = menus[static_cast<std::size_t>(i)];
        menu.menuState = static_cast<MenuState>(i);
        static constexpr const char* kWindowIds[6] = {"menu.items",      "menu.equipment",
                                                      "menu.status",     "menu.config",
                                                      "menu.sell.items", "menu.sell.equipment"};
        menu.window = root->Add<ui::Panel>(kWindowIds[i], Rect{0, 0, kRoot.w, kRoot.h});
        // Fully transparent, so the root's colour shows through and each window acts only as a
        // container that can be switched on or off.
        menu.window->color = Color::Black().WithAlpha(0.0f);
        menu.window->SetActive(false);
        // Only the first four states have a tab; for the two selling states menu.tab stays unset
        // and must not be dereferenced. The tabs start at 8, 146, 284 and 422, and the close
        // button takes the next step, 560.
        if (i < 4) {
            menu.tab = AddTab(*root, kTabIds[i], Rect{8 + 138.0f * i, kTabY, 132, 56});
            const MenuState state = menu.menuState;
            // The state is captured by value because the handler runs long after the loop's
            // variables are gone.
            menu.tab->onClick = [this, state] { OnClickTab(state); };
        }
    }
    closeButton = AddButton(*root, "menu.close", Rect{560, kTabY, 132, 56});
    closeButton->onClick = [this] { CloseMenu(); };

    // The selling menus show the item and equipment windows with a selling bar.
    BuildItemWindow(*Menu(MenuState::Item).window);
    // Both builders hang their elements on windows made in the loop above, so they cannot be moved
    // before it.
    BuildEquipWindow(*Menu(MenuState::Equip).window);
    sellItemWindow = root->Add<ui::Panel>("menu.sell.items.bar", Rect{0, 0, 0, 0});
    sellItemWindow->SetActive(false);
    sellEquipWindow = root->Add<ui::Panel>("menu.sell.equipment.bar", Rect{0, 0, 0, 0});
    sellEquipWindow->SetActive(false);

    // This plain text is used when the scene has no StatusManager; otherwise UpdateStatusView
    // empties it and opens the full status screen.
    statusText = Menu(MenuState::Status)
                     .window->Add<ui::Text>("menu.status.text", Rect{24, kContentY + 8, 652, 590});
    statusText->style.size = 26;
    statusText->style.lineSpacing = 1.2f;
    statusText->color = kTextColor;

    // The box hangs from the root and not from the item window, so it can be shown whichever
    // window is open. It fills the gap between the item grid's foot and the command row.
    itemDescriptionBox = root->Add<ui::Panel>("menu.desc", Rect{8, 548, 684, 66});
    itemDescriptionBox->color = Color::Hex(0x100c10);
    itemDescriptionText = itemDescriptionBox->Add<ui::Text>("menu.desc.text", Rect{10, 4, 664, 58});
    itemDescriptionText->style.size = 20;
    itemDescriptionText->color = kTextColor;
    itemDescriptionBox->SetActive(false);

    confirmUI = std::make_unique<ConfirmUI>(*root, "menu.confirm", Rect{150, 540, 400, 76});
    root->SetActive(false);
}

void MenuManager::BuildItemWindow(ui::Panel& window) {
    static constexpr StringKey kStoreKeys[kStoreCount] = {
        StringKey::SELECT_NORMAL_ITEM, StringKey::SELECT_VALUABLE_ITEM, StringKey::SELECT_MATERIAL1,
        StringKey::SELECT_MATERIAL2};
    (void)kStoreKeys;
    // Tab i opens store i, so the tab order is the store numbering that currentStore uses. The
    // number is captured by value for the later click.
    for (int i = 0; i < kStoreCount; ++i) {
        storeTabs[static_cast<std::size_t>(i)] = AddTab(window, "menu.store." + std::to_string(i),
                                                        Rect{8 + 171.0f * i, kContentY, 165, 44});
        storeTabs[static_cast<std::size_t>(i)]->onClick = [this, i] { NewInventoryOpen(i); };
    }
    // Up to 30 entries fill the whole grid. A longer list gets 25 cells a page, because the last
    // row of 5 gives way to the page buttons.
    itemPager = ListPager(kItemCells, kItemCells - kItemColumns);
    // Two buttons are made for each cell, in the same place: one for ordinary items, one for the
    // other stores. ShowStoreCells must hide one set whenever it shows the other, or they would
    // overlap.
    for (int n = 0; n < kItemCells; ++n) {
        // Cells fill row by row: cell 7 is column 2 of row 1, so x is 8 + 2 * 136 = 280 and y is
        // 120 + 70 = 190.
        const Rect rect{8 + kItemCellW * static_cast<float>(n % kItemColumns),
                        120 + kItemCellH * static_cast<float>(n / kItemColumns), kItemCellW - 4,
                        kItemCellH - 4};
        auto button = std::make_unique<ItemButton>(window, "menu.item." + std::to_string(n), rect,
                                                   ItemButton::Kind::Item, n);
        button->onClick = [this](ItemButton& b) { OnClickItemButton(b); };
        button->closeDescription = [this] { CloseItemDescription(); };
        itemButtonList.push_back(std::move(button));
        auto cell = std::make_unique<ItemButton>(window, "menu.store.cell." + std::to_string(n),
                                                 rect, ItemButton::Kind::Item, n);
        cell->onClick = [this](ItemButton& b) { OnClickStoreCell(b); };
        cell->closeDescription = [this] { CloseItemDescription(); };
        storeCellList.push_back(std::move(cell));
    }
    // Lies exactly over the grid's last row, which is why the pager keeps that row free of entries
    // once the list is paged.
    itemPagerRow = AddPagerRow(window, "menu.item.pages",
                               Rect{8, kItemPagerY, kItemCellW * kItemColumns - 4, kItemCellH - 4});
    itemPagerRow.prev->onClick = [this] { TurnItemPage(false); };
    itemPagerRow.next->onClick = [this] { TurnItemPage(true); };
    useButton = AddButton(window, "menu.item.use", Rect{8, kButtonY, 220, kButtonH});
    useButton->onClick = [this] { UseItemButton(); };
    disposeButton = AddButton(window, "menu.item.dispose", Rect{240, kButtonY, 220, kButtonH});
    disposeButton->onClick = [this] { DisposeItemButton(); };
    // Selling has its own button beside the other two; RelabelTabs shows either use and dispose or
    // this one.
    sellItemButton = AddButton(window, "menu.item.sell", Rect{472, kButtonY, 220, kButtonH});
    sellItemButton->onClick = [this] { SellItemButton(); };
}

void MenuManager::BuildEquipWindow(ui::Panel& window) {
    // The loop number becomes the button's slot number, which RefreshEquip casts to
    // EquipSlot::Type, so buttons and slots must stay in the same order.
    for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
        auto slot = std::make_unique<ItemButton>(
            window, "menu.equip.slot." + std::to_string(i),
            Rect{8, kContentY + kSlotH * static_cast<float>(i), 328, kSlotH - 4},
            ItemButton::Kind::EquipSlot, i);
        slot->onClick = [this](ItemButton& b) { OnClickEquipButton(b); };
        slot->closeDescription = [this] { CloseItemDescription(); };
        equipSlotList[static_cast<std::size_t>(i)] = std::move(slot);
    }
    // Up to 32 carried pieces fit without pages; beyond that a page holds 28 and the last row of 4
    // carries the page buttons.
    equipPager = ListPager(kCarriedCells, kCarriedCells - kCarriedColumns);
    // Same row-by-row filling as the item grid, starting at x 344 to the right of the slots: piece
    // 6 is column 2 of row 1, at x 516 and y 110.
    for (int n = 0; n < kCarriedCells; ++n) {
        auto button = std::make_unique<ItemButton>(
            window, "menu.equip." + std::to_string(n),
            Rect{344 + kCarriedCellW * static_cast<float>(n % kCarriedColumns),
                 kContentY + kSlotH * static_cast<float>(n / kCarriedColumns), kCarriedCellW - 4,
                 kSlotH - 4},
            ItemButton::Kind::Equip, n);
        button->button->Label().SetAlpha(0.0f);  // too small for a name: the preview names it
        button->onClick = [this](ItemButton& b) { OnClickEquipButton(b); };
        button->closeDescription = [this] { CloseItemDescription(); };
        equipButtonList.push_back(std::move(button));
    }
    equipPagerRow =
        AddPagerRow(window, "menu.equip.pages",
                    Rect{344, kCarriedPagerY, kCarriedCellW * kCarriedColumns - 4, kSlotH - 4});
    equipPagerRow.prev->onClick = [this] { TurnEquipPage(false); };
    equipPagerRow.next->onClick = [this] { TurnEquipPage(true); };
    equipPreview = std::make_unique<EquipPreview>(window, "menu.preview", kEquipPreview);
    // The action row under the comparison names the actions, so the comparison's own action line
    // stays hidden; a pressed action's box covers the figures.
    equipPreview->actionText->SetActive(false);
    actionPreview = std::make_unique<ActionPreview>(window, "menu.preview", layout::kMenuActionRow,
                                                    kEquipPreview);
    equipButton = AddButton(window, "menu.equip.main", Rect{8, kButtonY, 220, kButtonH});
    equipButton->onClick = [this] { SetEquipButton(); };
    equipDisposeButton =
        AddButton(window, "menu.equip.dispose", Rect{240, kButtonY, 220, kButtonH});
    equipDisposeButton->onClick = [this] { DisposeEquipButton(); };
    sellEquipButton = AddButton(window, "menu.equip.sell", Rect{472, kButtonY, 220, kButtonH});
    sellEquipButton->onClick = [this] { SellEquipButton(); };
    // Takes the same place as the sell button. The two do not clash because this one is shown only
    // when not selling and the other only when selling.
    wearBestButton = AddButton(window, "menu.equip.best", Rect{472, kButtonY, 220, kButtonH});
    wearBestButton->onClick = [this] { WearBestButton(); };
}

// Reads each text and the font afresh and sets which buttons belong to the current menu, so it has
// to run again after a change of language or of currentMenu.
void MenuManager::RelabelTabs() {
    Label(*Menu(MenuState::Item).tab, StringKey::ITEM_SELECT_1);
    Label(*Menu(MenuState::Equip).tab, StringKey::ITEM_SELECT_2);
    Label(*Menu(MenuState::Status).tab, StringKey::ITEM_SELECT_3);
    Label(*Menu(MenuState::Config).tab, StringKey::CONFIG_TITLE);
    Label(*closeButton, StringKey::SELECT_CLOSE);
    Label(*storeTabs[0], StringKey::SELECT_NORMAL_ITEM);
    Label(*storeTabs[1], StringKey::SELECT_VALUABLE_ITEM);
    Label(*storeTabs[2], StringKey::SELECT_MATERIAL1);
    Label(*storeTabs[3], StringKey::SELECT_MATERIAL2);
    Label(*useButton, StringKey::ITEM_BUTTON_USE);
    Label(*disposeButton, StringKey::ITEM_BUTTON_DISPOSE);
    Label(*sellItemButton, StringKey::SELECT_SELL);
    Label(*equipDisposeButton, StringKey::ITEM_BUTTON_DISPOSE);
    Label(*sellEquipButton, StringKey::SELECT_SELL);
    Label(*wearBestButton, StringKey::EQUIP_BUTTON_WEAR_BEST);
    confirmUI->UpdateLabels();
    // The selling menus borrow the item and equipment windows.
    const bool sellItems = currentMenu == MenuState::ItemShop;
    const bool sellEquip = currentMenu == MenuState::EquipShop;
    // These two steps only switch a borrowed window on. Hiding the windows of other menus is not
    // done here.
    if (sellItems) {
        Menu(MenuState::Item).window->SetActive(true);
    }
    if (sellEquip) {
        Menu(MenuState::Equip).window->SetActive(true);
    }
    useButton->SetActive(!sellItems);
    disposeButton->SetActive(!sellItems);
    sellItemButton->SetActive(sellItems);
    equipButton->SetActive(!sellEquip);
    equipDisposeButton->SetActive(!sellEquip);
    sellEquipButton->SetActive(sellEquip);
    // Starts at 1, so the ordinary items' tab stays visible while selling and the three other
    // stores cannot be chosen.
    for (int i = 1; i < kStoreCount; ++i) {
        storeTabs[static_cast<std::size_t>(i)]->SetActive(!sellItems);
    }
}

// Name on the first line and comment on the second; without a language manager only the English
// name is given.
std::string MenuManager::ItemLine(const Entity_ItemData::Param& item) const {
    const LanguageManager* language = Lang();
    if (language == nullptr) {
        return item.ItemNameEn;
    }
    return language->GetItemName(item) + "\n" + language->GetItemComment1(item);
}

// The one source of the item pager's count, whichever store is open. A missing store or game
// counts as 0, so the pager hands out no index and the drawing loops never touch the missing
// object. Materials with a count of 0 are still entries and are counted.
int MenuManager::ItemWindowCount() const {
    if (currentStore != kNormalItems) {
        const NewInventory* store = Store(currentStore);
        return store != nullptr ? static_cast<int>(store->Entries().size()) : 0;
    }
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? static_cast<int>(game->normalItemList.size()) : 0;
}

void MenuManager::TurnItemPage(bool forward) {
    // The list may have grown or shrunk since it was last drawn, so the pager learns the current
    // count before it tries to move. If there is no page that way, nothing is redrawn and the
    // selection is kept.
    itemPager.SetCount(ItemWindowCount());
    if (!(forward ? itemPager.Next() : itemPager.Prev())) {
        return;
    }
    // The buttons now show other entries: a selection would point at another one.
    Deselect();
    CloseItemDescription();
    // Redraws both sets of buttons and the page row, since it calls RefreshItem itself.
    ShowStoreCells();
}

void MenuManager::TurnEquipPage(bool forward) {
    const GameManager* game = GameManager::Inst();
    equipPager.SetCount(game != nullptr ? game->GetEquipItemCount() : 0);
    if (!(forward ? equipPager.Next() : equipPager.Prev())) {
        return;
    }
    // Only a selected carried piece is dropped, because its button is about to show another one. A
    // selected worn slot does not move with the pages, so its comparison stays open.
    if (currentItemButton != nullptr && currentItemButton->kind == ItemButton::Kind::Equip) {
        Deselect();
        equipPreview->CloseEquipPreview();
        actionPreview->CloseEquipWindow();
        CloseItemDescription();
    }
    RefreshEquip();
}

// Draws the ordinary items, or hides all their buttons when another store is open. The pager gets
// its count first in either case, because ShowStoreCells uses the same pager right afterwards.
void MenuManager::RefreshItem() {
    const GameManager* game = GameManager::Inst();
    const bool shown = currentStore == kNormalItems;
    itemPager.SetCount(ItemWindowCount());
    ShowPagerRow(itemPagerRow, itemPager);
    const LanguageManager* language = Lang();
    for (std::size_t cell = 0; cell < itemButtonList.size(); ++cell) {
        auto& button = itemButtonList[cell];
        // Turns a cell into a place in the whole list; a negative result means the cell has no
        // entry. With 25 cells a page, cell 3 of the second page stands for entry 28.
        const int index = itemPager.IndexOf(static_cast<int>(cell));
        if (!shown || index < 0) {
            button->Hide();
            continue;
        }
        // The id is the place in the list, not the cell, and changes with the page. A valid index
        // also means the count was above 0, so game is not null in the lines below.
        button->id = index;
        const Entity_ItemData::Param& item =
            *game->normalItemList[static_cast<std::size_t>(button->id)];
        button->Show(ItemPicture(item),
                     language != nullptr ? language->GetItemName(item) : item.ItemNameEn);
        ShowPrice(*button, ItemManager::SellPrice(item), nullptr);
        // The cursor follows the button and not the entry, which is why a page turn has to
        // deselect first.
        button->SetCursor(currentItemButton == button.get());
    }
}

void MenuManager::RefreshEquip() {
    PlayerUnit* player = Player();
    const GameManager* game = GameManager::Inst();
    if (player != nullptr) {
        // Brings the slots' own list up to date before the pieces are read from it below.
        player->equipSlot.RefreshEquipList();
    }
    for (auto& slot : equipSlotList) {
        const Entity_EquipList::Param* piece =
            player != nullptr
                ? player->equipSlot.GetEquipItem(static_cast<EquipSlot::Type>(slot->slotID))
                : nullptr;
        // The part names are found by adding the slot number to EQUIP_PART_MAIN, so those string
        // keys must stay consecutive and in slot order.
        const LanguageManager* language = Lang();
        const std::string part =
            language != nullptr ? language->GetString(static_cast<StringKey>(
                                      static_cast<int>(StringKey::EQUIP_PART_MAIN) + slot->slotID))
                                : "";
        // An empty slot still shows, with its slot's name.
        if (piece != nullptr) {
            slot->Show(EquipPicture(*piece), EquipName(*piece));
            ShowPrice(*slot, ItemManager::SellPrice(*piece), piece);
        } else {
            slot->Show("", "- " + (slot->slotID == 0 ? Text(StringKey::EQUIP_PART_MAIN) : part));
            // Clears the price that a piece worn here earlier may have left on the button.
            slot->SetPrice("", Color::White());
        }
        slot->SetCursor(currentItemButton == slot.get());
    }
    // Without a game the count is 0, every index is negative and each button is hidden, so game is
    // dereferenced below only when it exists.
    equipPager.SetCount(game != nullptr ? game->GetEquipItemCount() : 0);
    ShowPagerRow(equipPagerRow, equipPager);
    for (std::size_t cell = 0; cell < equipButtonList.size(); ++cell) {
        auto& button = equipButtonList[cell];
        const int index = equipPager.IndexOf(static_cast<int>(cell));
        if (index < 0) {
            button->Hide();
            continue;
        }
        button->id = index;
        const Entity_EquipList::Param& piece = *game->GetEquipItem(button->id);
        button->Show(EquipPicture(piece), EquipName(piece));
        // Passes the piece itself, unlike the item list, so that the workshop's price can replace
        // the sale price.
        ShowPrice(*button, ItemManager::SellPrice(piece), &piece);
        button->SetCursor(currentItemButton == button.get());
    }
}

void MenuManager::ShowStoreCells() {
    const bool normal = currentStore == kNormalItems;
    for (int i = 0; i < kStoreCount; ++i) {
        MarkTab(*storeTabs[static_cast<std::size_t>(i)], i == currentStore);
    }
    // Must come before the loop below: it sets the shared pager to the current store's count,
    // which IndexOf needs.
    RefreshItem();
    NewInventory* store = Store(currentStore);
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = Lang();
    // Empty when there is no such store. An index that passes the size test below therefore also
    // proves that store is not null.
    const auto entries = store != nullptr ? store->Entries() : std::vector<std::pair<int, int>>{};
    for (std::size_t at = 0; at < storeCellList.size(); ++at) {
        auto& cell = storeCellList[at];
        const int index = itemPager.IndexOf(static_cast<int>(at));
        if (normal || index < 0 || index >= static_cast<int>(entries.size())) {
            cell->Hide();
            continue;
        }
        cell->id = index;
        const auto [id, count] = entries[static_cast<std::size_t>(cell->id)];
        std::string picture;
        std::string name;
        // Stacked stores hold material ids with a count, the others hold item ids, so the mode
        // decides which table the id is looked up in.
        if (store->IsStackMode()) {
            if (const auto* row = data != nullptr ? data->GetMaterialData(id) : nullptr) {
                picture = "Images/Material/" + row->Image;
                name = language != nullptr ? language->GetMaterialName(*row) : row->NameEn;
            }
        } else if (const auto* row = data != nullptr ? data->GetItemData(id) : nullptr) {
            picture = ItemPicture(*row);
            name = language != nullptr ? language->GetItemName(*row) : row->ItemNameEn;
        }
        // A stack shows its count after the name, so three of a material named Ore read "Ore x3".
        // An id without a table row still gets its cell, with an empty name and picture.
        cell->Show(picture, store->IsStackMode() ? name + " x" + std::to_string(count) : name);
        // A material at 0 stays in its place, greyed out.
        cell->itemImage->color =
            store->IsStackMode() && count <= 0 ? Color::Hex(0x505050) : Color::White();
        // Compares list places, so the cursor belongs to the entry and not to the button.
        cell->SetCursor(cell->id == currentCell);
    }
}

// Shows the text for the chosen store cell. When nothing is chosen or a manager is missing it
// returns early and leaves the description box as it was.
void MenuManager::ShowCellDescription() {
    NewInventory* store = Store(currentStore);
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = Lang();
    if (store == nullptr || data == nullptr || language == nullptr || currentCell < 0) {
        return;
    }
    const auto entries = store->Entries();
    // The store may have lost entries since the cell was chosen, so the stored place is tested
    // against the present size.
    if (currentCell >= static_cast<int>(entries.size())) {
        return;
    }
    const int id = entries[static_cast<std::size_t>(currentCell)].first;
    if (store->IsStackMode()) {
        if (const auto* row = data->GetMaterialData(id)) {
            ShowItemDescription(language->GetMaterialName(*row) + "\n" +
                                language->GetMaterialComment(*row));
        }
    } else if (const auto* row = data->GetItemData(id)) {
        ShowItemDescription(ItemLine(*row));
    }
}

void MenuManager::UpdateStatusView() {
    if (StatusManager* status = GetScene().Find<StatusManager>()) {
        // The knight's own status screen, with its raise rows, over the menu's window.
        statusText->SetText({});
        // With a StatusManager in the scene its screen replaces the plain text, which has just
        // been emptied so the two do not show through each other.
        status->OpenStatusScreen();
        if (auto* panel = GetScene().Canvas().Find("status.panel")) {
            panel->BringToFront();
        }
        return;
    }
    PlayerUnit* player = Player();
    if (player == nullptr) {
        statusText->SetText({});
        return;
    }
    // Recomputes the figures before they are read; s is a reference into the player, so it sees
    // the result.
    player->StatusCalc();
    const Status& s = player->status;
    const LanguageManager* language = Lang();
    std::string text;
    if (language != nullptr) {
        text += language->GetName(player->nameID) + "\n";
    }
    text += "HP " + Whole(player->currentHp) + "/" + Whole(player->maxHp) + "\n";
    // The order here is the order on screen. The figure shown under PS_LBL_CHA is MEN.
    const std::pair<StringKey, float> base[] = {
        {StringKey::PS_LBL_VIT, s.VIT}, {StringKey::PS_LBL_STR, s.STR},
        {StringKey::PS_LBL_DEX, s.DEX}, {StringKey::PS_LBL_INT, s.INT},
        {StringKey::PS_LBL_CHA, s.MEN}, {StringKey::PS_LBL_AGI, s.AGI}};
    for (const auto& [key, value] : base) {
        text += Text(key) + " " + Whole(value) + "\n";
    }
    const std::pair<StringKey, float> derived[] = {{StringKey::PS_LBL_PHYSICAL_ATK, s.ATK},
                                                   {StringKey::PS_LBL_PHYSICAL_DEF, s.DEF},
                                                   {StringKey::PS_LBL_MAGIC_ATK, s.MATK},
                                                   {StringKey::PS_LBLMAGIC_DEF, s.MDEF}};
    for (const auto& [key, value] : derived) {
        text += Text(key) + " " + Whole(value) + "\n";
    }
    text += Text(StringKey::STATUS_AVOID) + " " + Whole(s.EVA) + "%\n";
    // Weight keeps one decimal where the other figures are cut to whole numbers, for example "12.5
    // / 40.0".
    text += Text(StringKey::STATUS_WEIGHT) + " " + OneDecimal(s.currentWEIGHT) + " / " +
            OneDecimal(s.WEIGHT);
    statusText->SetText(text);
    statusText->style.fontKey = Font();
}

void MenuManager::SingletonStart() {
    // Over the top bar and the place's panels, which are built after the menus.
    openButton->BringToFront();
    // The root is raised after the open button, so the window ends up above it.
    root->BringToFront();
}

void MenuManager::Update(double) {
    // An instance that is not the registered one leaves the shared screen alone.
    if (!IsRegisteredInstance()) {
        return;
    }
    UpdateCovers();
}

// Works out from the current state, at each update, what is shown and what can be pressed. No
// other code has to report a change here, and a value set elsewhere on these elements lasts only
// until the next update.
void MenuManager::UpdateCovers() {
    const GameManager* game = GameManager::Inst();
    const BattleManager* battle = BattleManager::Inst();
    const ItemManager* items = ItemManager::Inst();
    const bool inCombat = battle != nullptr && battle->inCombat;
    const bool adjusting = items != nullptr && items->isAdjustmentNow;
    const bool shopOpen = items != nullptr && items->IsShopOpen();
    Label(*openButton, StringKey::ITEM_SELECT_1);
    // Hidden while the menu or a shop is open, so a second window cannot be opened over it.
    openButton->SetActive(!menuButtonState && !shopOpen);
    // A missing manager raises no objection: the button is blocked only by one that exists and
    // forbids it, or while room is being made for loot.
    openButton->interactable = (game == nullptr || !game->isMenuButtonNotActable) &&
                               (battle == nullptr || battle->isActable) && !adjusting;
    // In battle one item use and one equipment change a turn; while making room for loot, only
    // the window the flow opened (its own cancel button closes it).
    const bool selling = currentMenu == MenuState::ItemShop || currentMenu == MenuState::EquipShop;
    Menu(MenuState::Item).tab->interactable =
        !adjusting && !selling && !SpentThisTurn(MenuState::Item);
    Menu(MenuState::Equip).tab->interactable =
        !adjusting && !selling && !SpentThisTurn(MenuState::Equip);
    Menu(MenuState::Status).tab->interactable = !adjusting && !selling;
    // Config has one more lock than the others: it cannot be opened in combat.
    Menu(MenuState::Config).tab->interactable = !adjusting && !selling && !inCombat;
    // The selling windows are the item and equipment windows with a selling bar.
    const MenuState shown = currentMenu == MenuState::ItemShop    ? MenuState::Item
                            : currentMenu == MenuState::EquipShop ? MenuState::Equip
                                                                  : currentMenu;
    for (MenuState tab :
         {MenuState::Item, MenuState::Equip, MenuState::Status, MenuState::Config}) {
        // With the menu closed no tab is marked, even though currentMenu still holds the last
        // window.
        MarkTab(*Menu(tab).tab, menuButtonState && shown == tab);
    }
    closeButton->interactable = !adjusting;
    // Outside battle only: in battle a change of equipment is the turn's one change.
    const PlayerUnit* player = Player();
    // The null tests come first because CanWearMore takes both objects by reference; the combat
    // test also spares the search during a battle.
    const bool canWearMore =
        game != nullptr && player != nullptr && !inCombat && CanWearMore(player->equipSlot, *game);
    wearMark->SetActive(canWearMore);
    // Follows the badge but also gives way while selling, when the sell button stands in its
    // place, and while the workshop is open.
    wearBestButton->SetActive(canWearMore && !selling && !(isPowerUpOpen && isPowerUpOpen()));
    // The panel belongs to ConfigManager and not to this window, so it is raised again at each
    // update to stay above the root.
    if (currentMenu == MenuState::Config && menuButtonState) {
        if (ConfigManager* config = ConfigManager::Inst(); config != nullptr && config->panel) {
            config->panel->BringToFront();
        }
    }
}

// Writes what can be seen of the menus first, testing that each element is really shown, and then
// the knight's possessions, which are reported whether or not a menu is open.
void MenuManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance()) {
        return;
    }
    static constexpr const char* kNames[6] = {"item",   "equip",      "status",
                                              "config", "sell items", "sell equipment"};
    if (menuButtonState) {
        std::string line = kNames[static_cast<int>(currentMenu)];
        if (currentMenu == MenuState::Item && currentStore != kNormalItems) {
            static constexpr const char* kStores[kStoreCount] = {"", "valuables", "materials 1",
                                                                 "materials 2"};
            // The first name is empty because the ordinary store is ruled out by the condition
            // above and never reaches this lookup.
            line += std::string(" | ") + kStores[currentStore];
        }
        // Adds a page only when its row is on screen, so a line can read "item | materials 1 |
        // item page 2 / 3".
        for (const PagerRow* row : {&itemPagerRow, &equipPagerRow}) {
            if (row->page->IsShownInTree()) {
                line += std::string(row == &itemPagerRow ? " | item page " : " | carried page ") +
                        row->page->GetText();
            }
        }
        block.Add("menu", line);
    }
    if (wearMark->IsShownInTree()) {
        block.Add("menu.mark", "more could be worn");
    }
    if (itemDescriptionBox->IsShownInTree()) {
        block.Add(StateSection::Message, "description", itemDescriptionText->GetText());
    }
    if (actionPreview->actionPreviewCommandParent->IsShownInTree()) {
        std::string ids;
        // The ids are joined by commas, with the separator put before every id but the first; an
        // empty list is written "none".
        for (int id : actionPreview->actionList) {
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
        block.Add("preview.actions", ids.empty() ? "none" : ids);
    }
    if (actionPreview->previewBox->IsShownInTree()) {
        block.Add(StateSection::Message, "preview.action", actionPreview->actionName->GetText());
    }
    const PlayerUnit* player = Player();
    if (player == nullptr) {
        return;
    }
    std::string worn;
    // One field for each slot, in slot order: id and raise level, or "-" when empty. "12:3,-,7:0"
    // means piece 12 at level 3, an empty slot, then piece 7 unraised. Empty slots are kept so
    // that a field's place tells its slot.
    for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
        const auto* piece = player->equipSlot.GetEquipItem(static_cast<EquipSlot::Type>(i));
        worn += (i == 0 ? "" : ",") + (piece != nullptr ? std::to_string(piece->EquipID) + ":" +
                                                              std::to_string(piece->PowerUpLevel())
                                                        : std::string("-"));
    }
    block.Add(StateSection::Tail, "worn", worn);
    // EquipAction wants a slot set it may change, while this method is const, hence the cast.
    // LoadEquipData has to run before the four action slots are read.
    EquipAction actions(const_cast<EquipSlot&>(player->equipSlot));
    actions.LoadEquipData();
    block.Add(StateSection::Tail, "actions",
              std::to_string(actions.slot01) + "," + std::to_string(actions.slot02) + "," +
                  std::to_string(actions.slot03) + "," + std::to_string(actions.slot04));
    if (const GameManager* game = GameManager::Inst()) {
        std::string valuables;
        for (int id : game->valuableItem.inventoryList()) {
            valuables += (valuables.empty() ? "" : ",") + std::to_string(id);
        }
        block.Add(StateSection::Tail, "valuables", valuables.empty() ? "none" : valuables);
        std::string materials;
        // Both material stores go into one list, the first store's entries ahead of the second's.
        for (const NewInventory* store : {&game->materialItem01, &game->materialItem02}) {
            for (const auto& [id, count] : store->Entries()) {
                // Materials at 0 are left out here, though the menu still shows them greyed. Three
                // of material 5 and one of material 8 give "5x3,8x1".
                if (count > 0) {
                    materials += (materials.empty() ? "" : ",") + std::to_string(id) + "x" +
                                 std::to_string(count);
                }
            }
        }
        block.Add(StateSection::Tail, "materials", materials.empty() ? "none" : materials);
    }
}

}  // namespace bs
