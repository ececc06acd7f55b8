#pragma once
// One of the warehouse's three windows, `Storage`: handing carried pieces over, taking pieces
// back (by page), and buying back the relics of fallen knights for gems. The contents live in
// StorageManager; a window shows them, keeps the selection and the page, and previews the
// selected piece.

#include <memory>
#include <string>
#include <vector>

#include "character/list_pager.h"
#include "data/entity_equip_list.h"
#include "platform/ui/element.h"

namespace bs {

class ActionPreview;
class EquipPreview;
class StorageManager;

class Storage {
  public:
    enum class Kind { HandOver, Recieve, DeadItem };

    // `cells`: how many cells the window shows.
    Storage(StorageManager& manager, Kind kind, int cells);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    void Build(ui::Element& parent, const std::string& id);

    void OpenWindow();
    void CloseStorage();
    void LoadInventoryData();
    // Cell `id` was pressed.
    void SelectCell(int id);
    // The piece of the selection, or null.
    const Entity_EquipList::Param* SelectedPiece() const;
    static std::string FindEquipItemSprite(const Entity_EquipList::Param& piece);
    void EquipPreview();
    void ActionPreview();
    void ClosePreviews();

    void OnClickItemHandOver();
    // Whether the warehouse has room for one more piece.
    bool CapacityCheck() const;
    void OnClickRecieveButton();
    void OnClickRecieveDeadItemButton();
    void RecieveDeadItemButton(int price);
    void NextCharacter();
    void PrevCharacter();
    void NextReceivePage();
    void PrevReceivePage();
    void UpdateReceivePage();
    // The hand-over window's pages of the carried pieces (more than its cells may be carried).
    void NextHandOverPage();
    void PrevHandOverPage();

    bool IsOpen() const { return storageWindow != nullptr && storageWindow->active; }
    std::string Describe() const;

    bool isHandOver() const { return kind == Kind::HandOver; }
    bool isRecieve() const { return kind == Kind::Recieve; }
    bool isDeadItem() const { return kind == Kind::DeadItem; }

    StorageManager* manager;
    Kind kind;
    int currentButtonID = -1;
    int currentDeadCharacter = 0;
    int currentReceivePage = 0;
    std::shared_ptr<ui::Panel> storageWindow;
    std::shared_ptr<ui::Text> pageNumber;
    std::shared_ptr<ui::Text> nameText;

  private:
    struct Cell {
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Text> gems;
        std::shared_ptr<ui::Image> cursor;
        bool useSlot = false;
    };
    // What follows a successful move: no selection, cells refilled, previews closed, the
    // substitute bar back, saved.
    void AfterMove();
    // The list position cell `cell` shows: a carried piece, or a relic of the shown knight.
    int ListIndex(int cell) const;
    // The count the page buttons turn over, set into `pager_`.
    void CountPages();
    // "2 / 3" while the shown list takes more than one page, else nothing.
    std::string PageText() const;
    void AfterPageTurn();
    void SetDescription(const std::string& text);
    void Refused(const std::string& text);

    int cellCount_;
    // Pages of the carried pieces (hand-over) or of one fallen knight's relics.
    ListPager pager_;
    std::vector<Cell> cells_;
    std::shared_ptr<ui::Button> actionButton_;
    std::unique_ptr<bs::EquipPreview> equipPreview_;
    std::unique_ptr<bs::ActionPreview> actionPreview_;
};

}  // namespace bs
