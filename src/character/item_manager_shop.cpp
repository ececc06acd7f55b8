// The trader's shop window of ItemManager: the stock, buying for blood, the advert discount and
// leaving.

#include <string>

#include "character/equip_preview.h"
#include "character/item_button.h"
#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "store/ad_manager.h"

namespace bs {
namespace {

// Both the grid and the pager are sized by this; the 5 columns are also written into the position
// formula in BuildShopView.
constexpr int kShopCells = 20;  // 5 x 4
constexpr float kCellW = 136;
constexpr float kCellH = 84;
const Color kTextColor = Color::Hex(0xe8dcc8);

std::string Font() {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetFont() : "en";
}

// The label is inset by 6 at the sides and 4 above and below, so a 220 x 52 button gets a 208 x 44
// label. The text starts empty: RefreshShopLabels fills in the command buttons, and the page
// buttons get their arrows where they are built.
std::shared_ptr<ui::Button> AddButton(ui::Element& parent, const std::string& id, Rect rect) {
    auto button = parent.Add<ui::Button>(id, rect, "");
    button->picture = "Images/UI/Button";
    button->Label().rect = Rect{6, 4, rect.w - 12, rect.h - 8};
    button->Label().style.size = 22;
    button->Label().style.wrap = false;
    button->Label().style.hAlign = HAlign::Center;
    button->Label().style.vAlign = VAlign::Middle;
    button->Label().color = kTextColor;
    return button;
}

void PlaySE(Clip clip) {
    SoundManager::Inst().PlaySE(clip);
}

}  // namespace

// Builds the window once and leaves it hidden. Both shops share the cells, the description and the
// comparison, and differ only in which command bar is shown.
void ItemManager::BuildShopView() {
    ui::Canvas& canvas = GetScene().Canvas();
    shopWindow = canvas.Add<ui::Panel>("shop.window", Rect{10, 100, 700, 680});
    shopWindow->color = Color::Hex(0x1e1820);
    shopWindow->raycastTarget = true;
    for (int n = 0; n < kShopCells; ++n) {
        // Cells run row by row: cell 7 is column 2, row 1, so it sits at x = 8 + 136 * 2 = 280 and
        // y = 12 + 84 = 96, and measures 132 x 80. The last row ends at y = 344, just above the
        // description at 356.
        auto button = std::make_shared<ItemButton>(
            *shopWindow, "shop.item." + std::to_string(n),
            Rect{8 + kCellW * static_cast<float>(n % 5), 12 + kCellH * static_cast<float>(n / 5),
                 kCellW - 4, kCellH - 4},
            ItemButton::Kind::Shop, n);
        // The id is read from the button at the press, not captured from n, because ShowShopPage
        // rewrites it whenever the cells point at other stock entries.
        button->onClick = [this](ItemButton& b) { SelectShopEntry(b.id); };
        button->closeDescription = [this] { CloseShopDescription(); };
        itemButtonList.push_back(std::move(button));
    }
    // Replaces the 1, 1 placeholder from the header, now that the number of cells is known.
    shopPager = ListPager(kShopCells, kShopCells);
    // Under the description and the comparison, over the commands.
    shopPrevPage = AddButton(*shopWindow, "shop.pages.prev", Rect{8, 556, 168, 52});
    shopPrevPage->SetLabel("◀");
    shopPrevPage->onClick = [this] { TurnShopPage(false); };
    shopNextPage = AddButton(*shopWindow, "shop.pages.next", Rect{524, 556, 168, 52});
    shopNextPage->SetLabel("▶");
    shopNextPage->onClick = [this] { TurnShopPage(true); };
    shopPageText = shopWindow->Add<ui::Text>("shop.pages.page", Rect{184, 556, 332, 52});
    shopPageText->style.size = 22;
    shopPageText->style.hAlign = HAlign::Center;
    shopPageText->style.vAlign = VAlign::Middle;
    shopPageText->color = kTextColor;
    shopDescriptionBox = shopWindow->Add<ui::Panel>("shop.desc", Rect{8, 356, 684, 90});
    shopDescriptionBox->color = Color::Hex(0x100c10);
    shopDescriptionText = shopDescriptionBox->Add<ui::Text>("shop.desc.text", Rect{10, 6, 664, 80});
    shopDescriptionText->style.size = 22;
    shopDescriptionText->color = kTextColor;
    shopDescriptionBox->SetActive(false);
    // Occupies the same corner and width as the description box, so the two are not meant to show
    // together; ShowShopDescription closes the preview first.
    equipPreview =
        std::make_unique<EquipPreview>(*shopWindow, "shop.preview", Rect{8, 356, 684, 186});

    itemShopCommand = shopWindow->Add<ui::Panel>("shop.items.commands", Rect{0, 620, 700, 52});
    itemShopCommand->color = Color::Black().WithAlpha(0.0f);
    equipShopCommand = shopWindow->Add<ui::Panel>("shop.equipment.commands", Rect{0, 620, 700, 52});
    equipShopCommand->color = Color::Black().WithAlpha(0.0f);
    // Both bars get the same three buttons, differing in id prefix and in the handler called.
    // RefreshShopLabels finds buy and leave again by these ids, so the prefixes must match there.
    for (auto* bar : {itemShopCommand.get(), equipShopCommand.get()}) {
        const bool items = bar == itemShopCommand.get();
        const std::string prefix = items ? "shop.items." : "shop.equipment.";
        auto buy = AddButton(*bar, prefix + "buy", Rect{8, 0, 220, 52});
        // items is captured by value because it is local to the loop and the handler runs long
        // afterwards.
        buy->onClick = [this, items] { items ? OnClickItem00() : OnClickEquip00(); };
        auto ad = AddButton(*bar, prefix + "ad", Rect{240, 0, 220, 52});
        ad->onClick = [this, items] { items ? OnClickItem01() : OnClickEquip01(); };
        (items ? buttonItemShowAds : buttonEquipShowAds) = ad;
        auto leave = AddButton(*bar, prefix + "leave", Rect{472, 0, 220, 52});
        leave->onClick = [this] { OnClickLeave(); };
    }
    shopWindow->SetActive(false);
}

void ItemManager::GenerateItemShopList(const std::vector<int>& ids) {
    normalItemList.clear();
    const DataManager* data = DataManager::Inst();
    // The fallback below needs at least one row, so an empty table leaves the stock empty.
    if (data == nullptr || data->itemDataList().empty()) {
        return;
    }
    for (int id : ids) {
        // An id no row has falls back to the first row, as list buttons do.
        normalItemList.push_back(
            &data->itemDataList()[static_cast<std::size_t>(data->SearchNormalID(id))]);
    }
}

// The equipment counterpart of GenerateItemShopList. SearchEquipID gives a position in the table,
// not an id, and the stock again points at the table's own rows.
void ItemManager::GenerateEquipShopList(const std::vector<int>& ids) {
    equipItemList.clear();
    const DataManager* data = DataManager::Inst();
    if (data == nullptr || data->equipDataList().empty()) {
        return;
    }
    for (int id : ids) {
        equipItemList.push_back(
            &data->equipDataList()[static_cast<std::size_t>(data->SearchEquipID(id))]);
    }
}

// The stock should be generated, and isPeddler set, before this call: the cells are filled here,
// and their prices, colour and currency are read at that moment.
void ItemManager::OpenItemShop() {
    const GameManager* game = GameManager::Inst();
    // With isDeleteAds the discount is granted without an advert. Closing the shop does not take
    // it back; ResetDiscount does.
    if (game != nullptr && game->isDeleteAds) {
        isDiscount = true;
    }
    isItemShop = true;
    isShopOfItems = true;
    currentShopIndex = -1;
    shopWindow->SetActive(true);
    shopWindow->BringToFront();
    itemShopCommand->SetActive(true);
    equipShopCommand->SetActive(false);
    CloseShopDescription();
    equipPreview->CloseEquipPreview();
    // The page and the selection are reset before the cells are drawn, since the drawing reads
    // both.
    shopPager.Reset();
    UpdateItemButtonList();
}

void ItemManager::OpenEquipShop() {
    const GameManager* game = GameManager::Inst();
    if (game != nullptr && game->isDeleteAds) {
        isDiscount = true;
    }
    isItemShop = false;
    // Also decides which list StockCount, StockPrice and SelectShopEntry read, so it has to be set
    // before the update below.
    isShopOfItems = false;
    currentShopIndex = -1;
    shopWindow->SetActive(true);
    shopWindow->BringToFront();
    itemShopCommand->SetActive(false);
    equipShopCommand->SetActive(true);
    CloseShopDescription();
    equipPreview->CloseEquipPreview();
    shopPager.Reset();
    UpdateEquipButtonList();
}

// The index is a position in the whole stock, not a cell on the page, and must be in range because
// it is used unchecked. The peddler's callback takes the place of the table price; GetSalePrice is
// applied afterwards by the update methods in either case.
float ItemManager::StockPrice(int index) const {
    if (isPeddler && peddlerPrice) {
        return peddlerPrice(index);
    }
    const auto at = static_cast<std::size_t>(index);
    return isShopOfItems ? normalItemList[at]->ItemPrice : equipItemList[at]->Price;
}

int ItemManager::StockCount() const {
    return static_cast<int>(isShopOfItems ? normalItemList.size() : equipItemList.size());
}

// Gives each cell the stock index it stands for on the current page. The update methods call this
// first and then hide the cells whose index is negative.
void ItemManager::ShowShopPage() {
    shopPager.SetCount(StockCount());
    for (std::size_t cell = 0; cell < itemButtonList.size(); ++cell) {
        itemButtonList[cell]->id = shopPager.IndexOf(static_cast<int>(cell));
    }
    const bool paged = shopPager.IsPaged();
    shopPrevPage->SetActive(paged);
    shopNextPage->SetActive(paged);
    shopPageText->SetActive(paged);
    // Page() counts from 0, so the first of two pages is shown as "1 / 2".
    shopPageText->SetText(std::to_string(shopPager.Page() + 1) + " / " +
                          std::to_string(shopPager.PageCount()));
}

void ItemManager::TurnShopPage(bool forward) {
    // The pager is given the current stock size first, so that the turn is judged against the list
    // now on sale.
    shopPager.SetCount(StockCount());
    // When the pager does not turn, the sound is skipped and the selection stays.
    if (!(forward ? shopPager.Next() : shopPager.Prev())) {
        return;
    }
    PlaySE(Clip::AudioClipButtonPush);
    // The cells now show other wares: the selection would point at another one.
    currentShopIndex = -1;
    CloseShopDescription();
    equipPreview->CloseEquipPreview();
    isShopOfItems ? UpdateItemButtonList() : UpdateEquipButtonList();
}

// Expects isShopOfItems to be true: the cell indices come from StockCount, which follows that
// flag, and are then used on normalItemList.
void ItemManager::UpdateItemButtonList() {
    const LanguageManager* language = LanguageManager::Inst();
    ShowShopPage();
    for (auto& button : itemButtonList) {
        if (button->id < 0) {
            button->Hide();
            continue;
        }
        const Entity_ItemData::Param& item = *normalItemList[static_cast<std::size_t>(button->id)];
        // Without a LanguageManager the English name from the row is shown.
        button->Show("Images/Item/" + item.ItemImage,
                     language != nullptr ? language->GetItemName(item) : item.ItemNameEn);
        // The discount is applied here, at display time, so the cells have to be redrawn when
        // isDiscount changes, as OnResultAd does.
        button->SetPrice(std::to_string(GetSalePrice(StockPrice(button->id))), GetPriceColor(),
                         PriceCurrency());
        button->SetCursor(button->id == currentShopIndex);
    }
    RefreshShopLabels();
}

// Works like UpdateItemButtonList, but on equipItemList, and so expects isShopOfItems to be false.
void ItemManager::UpdateEquipButtonList() {
    const LanguageManager* language = LanguageManager::Inst();
    ShowShopPage();
    for (auto& button : itemButtonList) {
        if (button->id < 0) {
            button->Hide();
            continue;
        }
        const Entity_EquipList::Param& piece = *equipItemList[static_cast<std::size_t>(button->id)];
        button->Show("Images/Equip/" + piece.EquipImage,
                     language != nullptr ? language->GetEquipName(piece) : piece.EquipNameEn);
        button->SetPrice(std::to_string(GetSalePrice(StockPrice(button->id))), GetPriceColor(),
                         PriceCurrency());
        button->SetCursor(button->id == currentShopIndex);
    }
    RefreshShopLabels();
}

// Labels both bars, including the hidden one, so the texts and fonts follow the current language
// each time the cells are redrawn.
void ItemManager::RefreshShopLabels() {
    const GameManager* game = GameManager::Inst();
    const bool adsRemoved = game != nullptr && game->isDeleteAds;
    for (auto* bar : {itemShopCommand.get(), equipShopCommand.get()}) {
        const std::string prefix = bar == itemShopCommand.get() ? "shop.items." : "shop.equipment.";
        if (auto* buy = bar->FindAs<ui::Button>(prefix + "buy")) {
            buy->SetLabel(CurrentTextForKnight(StringKey::SELECT_BUY));
            buy->Label().style.fontKey = Font();
        }
        if (auto* leave = bar->FindAs<ui::Button>(prefix + "leave")) {
            leave->SetLabel(CurrentTextForKnight(StringKey::SELECT_LEAVE));
            leave->Label().style.fontKey = Font();
        }
    }
    for (auto* ad : {buttonItemShowAds.get(), buttonEquipShowAds.get()}) {
        // The advert is on offer only while it could still change something: once the discount is
        // on, or with adverts removed, the button is greyed out with the other text. The discount
        // colour follows isDiscount alone.
        const bool offered = !adsRemoved && !isDiscount;
        ad->interactable = offered;
        ad->SetLabel(
            CurrentTextForKnight(offered ? StringKey::SHOP_SELECT_5 : StringKey::SHOP_SELECT_6));
        ad->Label().style.fontKey = Font();
        ad->Label().color = isDiscount ? colorDiscount : Color::White();
    }
}

void ItemManager::SelectShopEntry(int index) {
    const int count =
        static_cast<int>(isShopOfItems ? normalItemList.size() : equipItemList.size());
    // Empty cells have a negative index and stop here.
    if (index < 0 || index >= count) {
        return;
    }
    // The comparison for this piece was already requested, so pressing it again does nothing. An
    // item pressed again simply has its description shown once more.
    if (!isShopOfItems && index == currentShopIndex) {
        return;
    }
    for (auto& button : itemButtonList) {
        button->SetCursor(button->id == index);
    }
    // The buy handlers read this index later, and both check its range again.
    currentShopIndex = index;
    const LanguageManager* language = LanguageManager::Inst();
    if (isShopOfItems) {
        const Entity_ItemData::Param& item = *normalItemList[static_cast<std::size_t>(index)];
        ShowShopDescription(language != nullptr ? language->GetItemName(item) + "\n" +
                                                      language->GetItemComment1(item)
                                                : item.ItemNameEn);
    } else {
        equipPreview->ShowEquipPreview(*equipItemList[static_cast<std::size_t>(index)], false);
    }
}

// The order of the checks decides what the player sees: a full store is reported even when nothing
// is selected, while a missing selection ends silently.
void ItemManager::OnClickItem00() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return;
    }
    // Looking for room before the payment matters, because GetNormalItem on a full list would
    // start the make-room flow after the blood had been spent. The peddler sells valuables, so the
    // other store is checked for him.
    const bool full = isPeddler ? ValuableItemQuantityCheck() : ItemQuantityCheck();
    if (full) {
        ShowShopDescription(CurrentTextForKnight(StringKey::STRAGEFULL_TEXT01));
        PlaySE(Clip::AudioClipAttackMiss);
        log::Info("items full: cannot buy");
        return;
    }
    if (currentShopIndex < 0 || currentShopIndex >= static_cast<int>(normalItemList.size())) {
        return;
    }
    const Entity_ItemData::Param& item =
        *normalItemList[static_cast<std::size_t>(currentShopIndex)];
    // For the peddler the callback takes over from here; the blood check, the payment and the save
    // below belong to the trader.
    if (isPeddler) {
        if (buyValuableItem) {
            buyValuableItem(item);
        }
        return;
    }
    const int price = GetSalePrice(item.ItemPrice);
    // Having exactly the price is enough: at a price of 38, 38 blood buys and 37.9 does not.
    if (game->currentBlood < static_cast<float>(price)) {
        PlaySE(Clip::AudioClipAttackMiss);
        CloseShopDescription();
        if (TextManager* text = TextManager::Inst()) {
            text->AddMessage(CurrentTextForKnight(StringKey::NGTEXT_BLOOD));
        }
    } else {
        game->ReduceBlood(price);
        PlaySE(Clip::AudioClipButtonPush);
        GetNormalItem(item.ItemID);
        // Called before the selection is cleared, so currentShopIndex still points at the bought
        // entry.
        if (onBought) {
            onBought();
        }
        DeselectCurrentItem();
        if (TextManager* text = TextManager::Inst()) {
            text->AddMessage(CurrentTextForKnight(StringKey::SHOP_TEXT_3));
        }
        if (SaveDataManager* save = SaveDataManager::Inst()) {
            // Saved last, when both the payment and the new item are in place, so that the two are
            // recorded together.
            save->Save();
        }
    }
    // Starts whichever text was queued above, the refusal or the thanks.
    if (TextManager* text = TextManager::Inst()) {
        text->PlayMessage();
    }
}

void ItemManager::OnClickEquip00() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return;
    }
    // As with items, room is checked before paying, so GetEquipItem does not turn a paid purchase
    // into a make-room flow.
    if (EquipQuantityCheck()) {
        ShowShopDescription(CurrentTextForKnight(StringKey::STRAGEFULL_TEXT01));
        PlaySE(Clip::AudioClipAttackMiss);
        log::Info("items full: cannot buy");
        return;
    }
    if (currentShopIndex < 0 || currentShopIndex >= static_cast<int>(equipItemList.size())) {
        return;
    }
    const Entity_EquipList::Param& piece =
        *equipItemList[static_cast<std::size_t>(currentShopIndex)];
    if (isPeddler) {
        if (buyEquipItem) {
            buyEquipItem(piece);
        }
        return;
    }
    // Computed with the same method as the price on the cell, so the trader charges what was
    // shown.
    const int price = GetSalePrice(piece.Price);
    if (game->currentBlood < static_cast<float>(price)) {
        PlaySE(Clip::AudioClipAttackMiss);
        // The refusal closes the comparison but keeps currentShopIndex, so the piece remains the
        // selected one.
        equipPreview->CloseEquipPreview();
        if (TextManager* text = TextManager::Inst()) {
            text->AddMessage(CurrentTextForKnight(StringKey::NGTEXT_BLOOD));
        }
    } else {
        game->ReduceBlood(price);
        PlaySE(Clip::AudioClipButtonPush);
        // The id is passed on, not the stock's row: the knight gets a new piece while the row
        // stays on sale.
        GetEquipItem(piece.EquipID);
        if (onBought) {
            onBought();
        }
        DeselectCurrentEquip();
        if (TextManager* text = TextManager::Inst()) {
            text->AddMessage(CurrentTextForKnight(StringKey::SHOP_TEXT_3));
        }
        if (SaveDataManager* save = SaveDataManager::Inst()) {
            save->Save();
        }
    }
    if (TextManager* text = TextManager::Inst()) {
        text->PlayMessage();
    }
}

// The chain is a yes/no question, then the advert, then OnResultAd with whether it was watched.
// Answering no leads nowhere, as its handler is null.
void ItemManager::ShowRewardAd() {
    if (isDiscount) {
        return;
    }
    DialogManager* dialogs = DialogManager::Inst();
    if (dialogs == nullptr) {
        return;
    }
    const std::string text = CurrentTextForKnight(StringKey::REWARD_SHOP_1);
    std::string message = text;
    if (const auto at = message.find("{0}"); at != std::string::npos) {
        // 3 is the length of "{0}", and the rate counts tenths, so a discountRate of 3 is shown as
        // 30.
        message.replace(at, 3, std::to_string(discountRate * 10));
    }
    dialogs->ShowDialogYesNo(
        message,
        [this] { AdManager::ShowAdOrRefuse([this](bool watched) { OnResultAd(watched); }); },
        nullptr);
}

void ItemManager::OnResultAd(bool isResult) {
    DialogManager* dialogs = DialogManager::Inst();
    if (dialogs == nullptr) {
        return;
    }
    dialogs->ShowDialogClose(
        isResult ? StringKey::REWARD_SHOP_2 : StringKey::REWARD_SHOP_3, [this, isResult] {
            // The discount is granted when the result dialog is closed, not when the advert ends;
            // an unwatched advert changes nothing.
            if (!isResult) {
                return;
            }
            isDiscount = true;
            if (SaveDataManager* save = SaveDataManager::Inst()) {
                save->Save();
            }
            // The shop may have been closed by then. The flag is kept either way, and only an open
            // window needs its prices and advert button redrawn.
            if (IsShopOpen()) {
                isShopOfItems ? UpdateItemButtonList() : UpdateEquipButtonList();
            }
        });
}

void ItemManager::OnClickLeave() {
    CloseShop();
}

// Serves both shops, so both command bars are hidden without asking which one was open. The stock
// lists and isShopOfItems are left as they are.
void ItemManager::CloseShop() {
    PlaySE(Clip::AudioClipButtonPush);
    isItemShop = false;
    shopWindow->SetActive(false);
    itemShopCommand->SetActive(false);
    equipShopCommand->SetActive(false);
    equipPreview->CloseEquipPreview();
    currentShopIndex = -1;
    CloseShopDescription();
    if (isPeddler) {
        // Cleared before the callback, so that code run from it already finds the peddler's sale
        // over.
        isPeddler = false;
        if (onPeddlerClose) {
            onPeddlerClose();
        }
    }
}

// Clears the selection in either shop: it closes the description and the comparison alike, which
// is why DeselectCurrentEquip can simply forward to it.
void ItemManager::DeselectCurrentItem() {
    CloseShopDescription();
    currentShopIndex = -1;
    for (auto& button : itemButtonList) {
        button->SetCursor(false);
    }
    ResetMenuItemButton();
    equipPreview->CloseEquipPreview();
}

void ItemManager::DeselectCurrentEquip() {
    DeselectCurrentItem();
}

// Drops the menu's own selection as well, so it does not keep pointing at a button chosen earlier.
void ItemManager::ResetMenuItemButton() {
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->isSelectedItem = false;
        menu->currentItemButton = nullptr;
        menu->prevItemButton = nullptr;
    }
}

void ItemManager::ShowShopDescription(const std::string& text) {
    equipPreview->CloseEquipPreview();
    shopDescriptionBox->SetActive(true);
    shopDescriptionText->SetText(text);
    // The font is set along with the text, so a language change is picked up the next time a
    // description is shown.
    shopDescriptionText->style.fontKey = Font();
}

// Only hides the box. The old text stays in it until ShowShopDescription replaces it, so calling
// this with nothing shown has no effect.
void ItemManager::CloseShopDescription() {
    shopDescriptionBox->SetActive(false);
}

}  // namespace bs
