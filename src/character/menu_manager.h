#pragma once
// The menus over the main screen, in and out of battle: items (use, throw away, and the
// valuable and material stores), equipment (put on, take off, throw away), the status screen,
// the settings, and the merchant's two selling menus. One tab button per menu; the shared
// selection and the item and equipment commands live here. The element tree is built and
// redrawn in menu_view.cpp.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/confirm_ui.h"
#include "character/equip_slot.h"
#include "character/list_pager.h"
#include "data/entity_item_data.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class ActionPreview;
class EquipPreview;
class ItemButton;
class NewInventory;

// Which menu a tab button opens.
enum class MenuState { Item = 0, Equip = 1, Status = 2, Config = 3, ItemShop = 4, EquipShop = 5 };

// A tab button and its menu's window.
struct MenuButton {
    MenuState menuState = MenuState::Item;
    std::shared_ptr<ui::Button> tab;  // none for the selling menus (the merchant opens them)
    std::shared_ptr<ui::Panel> window;
    bool state = false;  // the menu is open
};

class MenuManager : public Singleton<MenuManager>, public StateReporter {
  public:
    // The stores of the item menu, in tab order.
    static constexpr int kNormalItems = 0;
    static constexpr int kValuableStore = 1;
    static constexpr int kMaterialStore01 = 2;
    static constexpr int kMaterialStore02 = 3;
    static constexpr int kStoreCount = 4;

    MenuManager();
    ~MenuManager() override;

    // No selection, no current menu.
    void Init();
    // A tab button was pressed (MenuButton.OnClick).
    void OnClickTab(MenuState menu);
    void OpenMenu(MenuState menu);
    // Closes the current menu and shows the main screen's text areas again.
    void CloseMenu();
    bool IsOpen() const { return menuButtonState; }
    MenuState CurrentMenu() const { return currentMenu; }

    void RefreshItem();
    void RefreshEquip();
    // Opens the store at this tab position (0 is the normal item list) and closes the others.
    void NewInventoryOpen(int index);
    void NewInventoryClose();

    // --- The item menu ---
    void UseItemButton();
    void UseValuableItemButton();
    void DisposeItemButton();
    void DisposeValuableItemButton();
    void SellItemButton();

    // --- The equipment menu ---
    // Put on, take off (or, in the workshop, power up) the selection.
    void SetEquipButton();
    void DisposeEquipButton();
    void SellEquipButton();
    // Fills every empty worn slot with the best fitting carried piece (outside battle).
    void WearBestButton();

    // --- The description box ---
    void ShowItemDescriptionOnly();
    void ShowItemDescription(const std::string& text);
    void ShowItemDescription();
    void CloseItemDescription();

    void ReportState(StateBlock& block) const override;

    // The page buttons under a grid that its list has outgrown.
    struct PagerRow {
        std::shared_ptr<ui::Button> prev;
        std::shared_ptr<ui::Button> next;
        std::shared_ptr<ui::Text> page;
    };

    // The selection.
    bool isSelectedItem = false;
    ItemButton* currentItemButton = nullptr;
    ItemButton* prevItemButton = nullptr;
    int currentStore = kNormalItems;
    int currentCell = -1;  // the selected store cell, -1 for none

    bool menuButtonState = false;
    MenuState currentMenu = MenuState::Item;
    bool firstOpenMenuButton = false;

    // The power-up workshop's part (it sets these while it is open).
    std::function<bool()> isPowerUpOpen;
    std::function<void(const Entity_EquipList::Param&)> onClickSelectEquip;
    std::function<void()> closeSelectEquip;
    // Told which menu opened during the battle tutorial, and of an item used or a piece put on.
    std::function<void(MenuState)> onTutorialMenuOpen;
    std::function<void()> onTutorialAdvance;

    // Elements (menu_view.cpp).
    std::shared_ptr<ui::Button> openButton;
    std::shared_ptr<ui::Panel> root;
    std::array<MenuButton, 6> menus;
    std::shared_ptr<ui::Button> closeButton;
    std::array<std::shared_ptr<ui::Button>, kStoreCount> storeTabs;
    std::vector<std::unique_ptr<ItemButton>> itemButtonList;
    std::vector<std::unique_ptr<ItemButton>> storeCellList;
    std::array<std::unique_ptr<ItemButton>, EquipSlot::kSlotCount> equipSlotList;
    std::vector<std::unique_ptr<ItemButton>> equipButtonList;
    // Pages of the item window (the normal list or the open store) and of the carried pieces.
    ListPager itemPager{1, 1};  // sized with the grids (menu_view.cpp)
    ListPager equipPager{1, 1};
    PagerRow itemPagerRow;
    PagerRow equipPagerRow;
    std::shared_ptr<ui::Panel> itemDescriptionBox;
    std::shared_ptr<ui::Text> itemDescriptionText;
    std::shared_ptr<ui::Button> useButton;
    std::shared_ptr<ui::Button> disposeButton;
    std::shared_ptr<ui::Button> sellItemButton;
    std::shared_ptr<ui::Button> equipButton;
    std::shared_ptr<ui::Button> equipDisposeButton;
    std::shared_ptr<ui::Button> sellEquipButton;
    std::shared_ptr<ui::Button> wearBestButton;
    std::shared_ptr<ui::Panel> wearMark;  // on the open button while more could be worn
    std::shared_ptr<ui::Panel> sellItemWindow;
    std::shared_ptr<ui::Panel> sellEquipWindow;
    std::shared_ptr<ui::Text> statusText;
    std::unique_ptr<EquipPreview> equipPreview;
    // The selected piece's actions under the comparison; pressing one describes it.
    std::unique_ptr<ActionPreview> actionPreview;
    std::unique_ptr<ConfirmUI> confirmUI;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;
    void Update(double deltaSeconds) override;

  private:
    // menu_view.cpp
    void BuildView();
    void BuildItemWindow(ui::Panel& window);
    void BuildEquipWindow(ui::Panel& window);
    void RelabelTabs();
    void UpdateStatusView();
    void UpdateCovers();
    void ShowStoreCells();
    void ShowCellDescription();
    // Entries of the item window's open list (the normal items or the open store).
    int ItemWindowCount() const;
    void TurnItemPage(bool forward);
    void TurnEquipPage(bool forward);
    std::string ItemLine(const Entity_ItemData::Param& item) const;

    // menu_manager.cpp
    MenuButton& Menu(MenuState state) { return menus[static_cast<std::size_t>(state)]; }
    bool IsEquipMenu() const;
    bool IsItemMenu() const;
    void OnClickItemButton(ItemButton& button);
    void OnClickEquipButton(ItemButton& button);
    void OnClickStoreCell(ItemButton& button);
    void Select(ItemButton& button);
    void Deselect();
    const Entity_ItemData::Param* SelectedItem() const;
    const Entity_EquipList::Param* SelectedPiece() const;
    NewInventory* Store(int index) const;
    void AfterEquipChange(bool putOn);
    void ExecuteDispose();
    void ExecuteDisposeForValuable();
    void ExecuteEquipDispose();
    void SaveGame() const;
    // The settings panel and the status screen belong to their owners; the menu shows them.
    void CloseHostedPanels();

    // The window the menu button would have shown when it showed another because the turn's
    // use of that one was spent; the button offers it again later. Any other opening forgets it.
    std::optional<MenuState> reopenAfterSpent_;
};

}  // namespace bs
