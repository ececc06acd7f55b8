/*
 * Sells blood, valuable items and equipment for gems. SingletonAwake builds the blood panel and
 * hangs callbacks on ItemManager, through which the item shop asks for prices and hands over
 * purchases. A purchase goes through two stages: an Ask function shows a yes/no question if the
 * player can pay, and a Buy function then checks again, takes the gems and queues the peddler's
 * answer. Refusals skip the question and go straight to the Buy function, which gives the reason.
 * The peddler flag is held both here and in ItemManager, and lastOutcome_ keeps the latest result
 * for the state report.
 */
#include "character/peddle_manager.h"

#include <algorithm>

#include "battle/battle_text.h"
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

namespace bs {
namespace {

const Color kTextColor = Color::Hex(0xe8dcc8);

void PlaySE(Clip clip) {
    SoundManager::Inst().PlaySE(clip);
}

void QueueAndPlay(StringKey key) {
    if (TextManager* text = TextManager::Inst()) {
        text->AddMessage(CurrentTextForKnight(key));
        text->PlayMessage();
    }
}

void Save() {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

}  // namespace

// The labels hold text made from the numbers at this moment, so a changed offer shows only after
// another call. The null checks allow for an offer whose labels BuildView has not made yet.
void BloodRate::Init() {
    if (textGem) {
        textGem->SetText(std::to_string(gem));
    }
    if (textBlood) {
        textBlood->SetText(std::to_string(blood));
    }
}

PeddleManager::PeddleManager(const TradersSettings& settings)
    : listValuableItem(settings.valuableItems),
      intervalDisableButton(settings.intervalDisableButton),
      equipGemPerRare(settings.equipGemPerRare) {
    // Stops at the shorter of the two lists: offers beyond the fourth are ignored, and a place
    // without a setting stays at 0 gems for 0 blood.
    for (std::size_t i = 0; i < listBloodRate.size() && i < settings.bloodOffers.size(); ++i) {
        listBloodRate[i].gem = settings.bloodOffers[i].gem;
        listBloodRate[i].blood = settings.bloodOffers[i].blood;
    }
}

PeddleManager::~PeddleManager() {
    // The hooks belong to the registered instance, so another instance being destroyed must not
    // clear them.
    if (IsRegisteredInstance()) {
        Unhook();
    }
}

// The callbacks capture this, so they have to be gone from ItemManager before the object is;
// otherwise the shop would call into a destroyed manager.
void PeddleManager::Unhook() {
    if (ItemManager* items = ItemManager::Inst()) {
        items->isPeddler = false;
        items->buyValuableItem = nullptr;
        items->buyEquipItem = nullptr;
        items->peddlerPrice = nullptr;
        items->onPeddlerClose = nullptr;
    }
}

void PeddleManager::SingletonAwake() {
    BuildView();
    if (ItemManager* items = ItemManager::Inst()) {
        // The rows are copied: the shop's lists may be rebuilt while the question is open.
        items->buyValuableItem = [this, items](const Entity_ItemData::Param& item) {
            const LanguageManager* language = LanguageManager::Inst();
            std::string question = CurrentTextForKnight(StringKey::PEDDLE_BUY_CONFIRM);
            question = language != nullptr
                           ? language->FillName(question, "Item", language->GetItemNameForms(item))
                           : LanguageManager::FillShownName(question, "Item", item.ItemNameEn);
            // This price serves the question and the check for enough gems. BuyValuableItem works
            // it out again after the yes, so the amount taken is the one valid at that moment.
            AskBeforeSpending(items->GetSalePrice(static_cast<float>(GetPriceValuableItem(item))),
                              question, [this, item] { BuyValuableItem(item); });
        };
        // Works like the hook for valuable items, with the piece copied into the inner lambda so
        // that it outlives the shop row while the dialog waits.
        items->buyEquipItem = [this, items](const Entity_EquipList::Param& piece) {
            const LanguageManager* language = LanguageManager::Inst();
            std::string question = CurrentTextForKnight(StringKey::PEDDLE_BUY_CONFIRM);
            question =
                language != nullptr
                    ? language->FillName(question, "Item", language->GetEquipNameForms(piece))
                    : LanguageManager::FillShownName(question, "Item", piece.EquipNameEn);
            AskBeforeSpending(items->GetSalePrice(static_cast<float>(GetPriceEquipItem(piece))),
                              question, [this, piece] { BuyEquipItem(piece); });
        };
        items->peddlerPrice = [this, items](int index) -> float {
            // A negative index turns into a huge unsigned value, so the single size check below
            // catches it too and the price comes back as 0.
            const auto at = static_cast<std::size_t>(index);
            if (items->isShopOfItems) {
                return at < items->normalItemList.size()
                           ? static_cast<float>(GetPriceValuableItem(*items->normalItemList[at]))
                           : 0.0f;
            }
            return at < items->equipItemList.size()
                       ? static_cast<float>(GetPriceEquipItem(*items->equipItemList[at]))
                       : 0.0f;
        };
        items->onPeddlerClose = [this] { CloseShop(); };
    }
}

void PeddleManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    panelBuyBlood = canvas.Add<ui::Panel>("peddle.blood", Rect{40, 180, 640, 520});
    panelBuyBlood->picture = "Images/UI/Frame";
    panelBuyBlood->color = Color::Hex(0x1a1418);
    panelBuyBlood->raycastTarget = true;
    for (int n = 0; n < kOfferCount; ++n) {
        const std::string id = "peddle.blood." + std::to_string(n);
        // The rows start at 20, 120, 220 and 320; the last one ends at 408, just above the close
        // button at 430. A fifth offer would need a taller panel and a lower button.
        const float y = 20.0f + 100.0f * static_cast<float>(n);
        auto button = panelBuyBlood->Add<ui::Button>(id, Rect{20, y, 600, 88}, "");
        button->picture = "Images/UI/Button";
        // n is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        button->onClick = [this, n] { AskBuyBlood(n); };
        BloodRate& rate = listBloodRate[static_cast<std::size_t>(n)];
        button->Add<ui::Image>(id + ".gem.icon", Rect{40, 22, 44, 44})->picture = "Images/UI/Gem";
        button->Add<ui::Image>(id + ".blood.icon", Rect{340, 22, 44, 44})->picture =
            "Images/UI/Blood";
        rate.textGem = button->Add<ui::Text>(id + ".gem", Rect{90, 20, 190, 48});
        rate.textBlood = button->Add<ui::Text>(id + ".blood", Rect{390, 20, 190, 48});
        // Raw pointers are enough for styling both labels in one loop; listBloodRate keeps the
        // shared ownership.
        for (auto* label : {rate.textGem.get(), rate.textBlood.get()}) {
            label->style.size = 30;
            label->style.hAlign = HAlign::Center;
            label->style.vAlign = VAlign::Middle;
        }
        rate.textGem->color = Color::Hex(0x6fc3df);
        rate.textBlood->color = Color::Hex(0xe04030);
    }
    closeButton_ =
        panelBuyBlood->Add<ui::Button>("peddle.blood.close", Rect{180, 430, 280, 70}, "");
    closeButton_->picture = "Images/UI/Button";
    closeButton_->Label().style.size = 28;
    closeButton_->Label().color = kTextColor;
    closeButton_->onClick = [this] { CloseBuyBlood(); };
    // Built once and hidden; OpenBuyBlood and CloseBuyBlood only switch it on and off.
    panelBuyBlood->SetActive(false);
}

// --- Blood ---

void PeddleManager::OpenBuyBlood() {
    if (TextManager* text = TextManager::Inst()) {
        text->FlushText(CurrentTextForKnight(StringKey::MARCHANT_TALK02));
    }
    // Numbers, font and close label are written at each opening rather than in BuildView, so the
    // panel follows the current offers and language.
    for (BloodRate& rate : listBloodRate) {
        rate.Init();
    }
    if (const LanguageManager* language = LanguageManager::Inst()) {
        closeButton_->Label().style.fontKey = language->GetFont();
    }
    closeButton_->SetLabel(CurrentTextForKnight(StringKey::SELECT_CLOSE));
    panelBuyBlood->SetActive(true);
    panelBuyBlood->BringToFront();
}

// The question arrives with the item's name already filled in, and only "{stone}" is left to
// replace. With 20 gems and a price of 30, buy runs at once and its own ReduceGem check turns the
// purchase down; with 30 gems the dialog appears. A missing game or dialog manager also leads
// straight to buy.
void PeddleManager::AskBeforeSpending(int price, const std::string& question,
                                      std::function<void()> buy) {
    const GameManager* game = GameManager::Inst();
    DialogManager* dialogs = DialogManager::Inst();
    // Without the gems the purchase is refused at once with the peddler's words: nothing to ask.
    if (game == nullptr || dialogs == nullptr || game->currentGem < price) {
        buy();
        return;
    }
    // buy is handed over to the dialog and runs only on yes; the empty second callback makes no a
    // plain dismissal.
    dialogs->ShowDialogYesNo(BattleText::Replace(question, "{stone}", std::to_string(price)),
                             std::move(buy), [] {});
}

void PeddleManager::AskBuyBlood(int index) {
    const GameManager* game = GameManager::Inst();
    DialogManager* dialogs = DialogManager::Inst();
    // An index outside the offers is passed on unchanged, because BuyBlood rejects it with the
    // miss sound. The check has to come before the array access below.
    if (index < 0 || index >= static_cast<int>(listBloodRate.size()) || game == nullptr ||
        dialogs == nullptr) {
        BuyBlood(index);
        return;
    }
    const BloodRate& rate = listBloodRate[static_cast<std::size_t>(index)];
    // The cap itself may be reached but not passed: at 9999900 blood an offer of 99 is asked
    // about, while one of 100 would give 10000000 and is refused. Keep this test equal to the one
    // in BuyBlood, or the player could confirm a purchase that is then turned down.
    if (game->currentGem < rate.gem ||
        game->currentBlood + static_cast<float>(rate.blood) > kMaxBlood) {
        BuyBlood(index);  // refused there, with the reason
        return;
    }
    std::string question = CurrentTextForKnight(StringKey::PEDDLE_BLOOD_CONFIRM);
    question =
        BattleText::Replace(BattleText::Replace(question, "{stone}", std::to_string(rate.gem)),
                            "{blood}", std::to_string(rate.blood));
    dialogs->ShowDialogYesNo(
        question, [this, index] { BuyBlood(index); }, [] {});
}

// Repeats the checks of AskBuyBlood because it is also called directly by the OnClickBuyBlood
// functions, and because gems or blood may have changed while the question was open.
void PeddleManager::BuyBlood(int index) {
    GameManager* game = GameManager::Inst();
    if (index < 0 || index >= static_cast<int>(listBloodRate.size()) || game == nullptr) {
        PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    const BloodRate& rate = listBloodRate[static_cast<std::size_t>(index)];
    // Refused before any gem is taken: the blood beyond the cap would be lost.
    if (game->currentBlood + static_cast<float>(rate.blood) > kMaxBlood) {
        PlaySE(Clip::AudioClipAttackMiss);
        QueueAndPlay(StringKey::ERROR_ENOUGH_BLOOD);
        lastOutcome_ = "blood refused: cap";
        return;
    }
    // Raised only after the early refusals, which return without starting the routine that lowers
    // it again. A new return between here and StartRoutine would leave the cover up.
    game->SetControllerCover(true);
    if (TextManager* text = TextManager::Inst()) {
        // ReduceGem both tests and takes the gems, so the blood is given and the game saved only
        // on its success. A refusal here changes nothing worth saving.
        if (game->ReduceGem(rate.gem)) {
            game->GetBlood(rate.blood, false);
            Save();
            text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_THANKS));
            lastOutcome_ = "blood bought";
        } else {
            PlaySE(Clip::AudioClipAttackMiss);
            text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_STONE_LACK));
            lastOutcome_ = "blood refused: gems";
        }
        text->PlayMessage();
    }
    // Started for a sale and for a lack of gems alike, and after the message is queued, since the
    // routine waits for the text queue before it lifts the cover.
    StartRoutine(WaitButtonDisableTime(intervalDisableButton));
}

Routine PeddleManager::WaitButtonDisableTime(float interval) {
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        // Without a text manager the wait counts as finished, so the cover cannot stay up for
        // messages that will never end.
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
    co_await Wait(interval);
    // Looked up again instead of being carried across the waits, during which the game manager may
    // have gone.
    if (GameManager* game = GameManager::Inst()) {
        game->SetControllerCover(false);
    }
}

void PeddleManager::CloseBuyBlood() {
    PlaySE(Clip::AudioClipButtonPush);
    panelBuyBlood->SetActive(false);
}

// --- Equipment and valuable items ---

void PeddleManager::SetIsPeddle(bool value) {
    // Both copies of the flag change together here: isPeddle_ drives the state report, while the
    // one in ItemManager is what the item shop can see.
    isPeddle_ = value;
    if (ItemManager* items = ItemManager::Inst()) {
        items->isPeddler = value;
    }
}

void PeddleManager::OpenBuyEquipItem() {
    ItemManager* items = ItemManager::Inst();
    if (items == nullptr) {
        return;
    }
    // The flag goes up before the list is generated and the window opened, so the shop is already
    // in peddler mode when it fills its rows.
    SetIsPeddle(true);
    items->GenerateEquipShopList(GetEquipShopList());
    items->OpenEquipShop();
}

void PeddleManager::OpenBuyValuableItem() {
    ItemManager* items = ItemManager::Inst();
    if (items == nullptr) {
        return;
    }
    SetIsPeddle(true);
    items->GenerateItemShopList(GetValuableItemShopList());
    items->OpenItemShop();
}

void PeddleManager::CloseShop() {
    // The item shop clears its own flag before telling us.
    isPeddle_ = false;
}

// A fractional price is cut, not rounded, and a negative one becomes 0, so a purchase can never
// pay gems out.
int PeddleManager::GetPriceValuableItem(const Entity_ItemData::Param& param) const {
    return std::max(0, static_cast<int>(param.ItemPrice));
}

// The price grows with rarity alone: at 3 gems per rarity step, a piece of rarity 4 costs 12
// before the discount.
int PeddleManager::GetPriceEquipItem(const Entity_EquipList::Param& param) const {
    return std::max(0, param.EquipRare * equipGemPerRare);
}

// The gems are taken first and the item stored second, so a store that refuses must be followed by
// a refund of exactly the same price. Any result other than Added counts as a refusal.
void PeddleManager::BuyValuableItem(const Entity_ItemData::Param& param) {
    GameManager* game = GameManager::Inst();
    ItemManager* items = ItemManager::Inst();
    TextManager* text = TextManager::Inst();
    if (game == nullptr || items == nullptr || text == nullptr) {
        return;
    }
    // Discounted through the same two calls as the price in the question, so the two agree unless
    // the discount changes in between.
    const int price = items->GetSalePrice(static_cast<float>(GetPriceValuableItem(param)));
    if (game->ReduceGem(price)) {
        if (game->valuableItem.AddItem(param.ItemID) == NewInventory::AddResult::Added) {
            items->DeselectCurrentItem();
            text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_THANKS));
            lastOutcome_ = "valuable bought " + std::to_string(param.ItemID);
        } else {
            // The store took nothing: the gems go back rather than vanish.
            game->AddGem(price, false);
            log::Error("BuyValuableItem: the valuable store refused " +
                       std::to_string(param.ItemID));
            PlaySE(Clip::AudioClipAttackMiss);
            text->AddMessage(CurrentTextForKnight(StringKey::STRAGEFULL_TEXT01));
            lastOutcome_ = "valuable refused: full";
        }
    } else {
        PlaySE(Clip::AudioClipAttackMiss);
        if (MenuManager* menu = MenuManager::Inst()) {
            menu->CloseItemDescription();
        }
        text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_STONE_LACK));
        lastOutcome_ = "valuable refused: gems";
    }
    // Each branch above has queued one message, so playing it and saving are done once here for a
    // sale and a refusal alike.
    text->PlayMessage();
    Save();
}

void PeddleManager::BuyEquipItem(const Entity_EquipList::Param& param) {
    GameManager* game = GameManager::Inst();
    ItemManager* items = ItemManager::Inst();
    TextManager* text = TextManager::Inst();
    if (game == nullptr || items == nullptr || text == nullptr) {
        return;
    }
    // Equipment follows the same order as valuable items: price, gems, goods, message, save.
    const int price = items->GetSalePrice(static_cast<float>(GetPriceEquipItem(param)));
    if (game->ReduceGem(price)) {
        const int id = param.EquipID;  // `param` is a shop row; copy before the lists change
        items->GetEquipItem(id);
        items->DeselectCurrentEquip();
        text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_THANKS));
        items->ResetMenuItemButton();
        lastOutcome_ = "equipment bought " + std::to_string(id);
    } else {
        PlaySE(Clip::AudioClipAttackMiss);
        items->DeselectCurrentEquip();
        text->AddMessage(CurrentTextForKnight(StringKey::MARCHANT_STONE_LACK));
        lastOutcome_ = "equipment refused: gems";
    }
    text->PlayMessage();
    Save();
}

std::vector<int> PeddleManager::GetValuableItemShopList() const {
    return listValuableItem;
}

std::vector<int> PeddleManager::GetEquipShopList() {
    std::vector<int> ids;
    if (const DataManager* data = DataManager::Inst()) {
        for (const auto& piece : data->equipDataList()) {
            if (piece.NotSale == 2) {
                ids.push_back(piece.EquipID);
            }
        }
    }
    // Empty when there is no data manager, in which case the equipment shop opens without goods.
    return ids;
}

void PeddleManager::ShowUnderConstruction() {
    PlaySE(Clip::AudioClipAttackMiss);
    if (TextManager* text = TextManager::Inst()) {
        text->FlushText(CurrentTextForKnight(StringKey::KNIGHT_UNDER_CONSTRUCTION));
        text->PlayMessage();
    }
}

void PeddleManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance()) {
        return;
    }
    if (IsBuyBloodOpen()) {
        // The offers are written as gem:blood pairs joined by commas, so 3 gems for 100 blood and
        // 5 for 200 would begin "3:100,5:200".
        std::string offers;
        for (const BloodRate& rate : listBloodRate) {
            offers += (offers.empty() ? "" : ",") + std::to_string(rate.gem) + ":" +
                      std::to_string(rate.blood);
        }
        block.Add("peddle.blood", offers);
    }
    if (isPeddle_) {
        block.Add("peddle.shop", "gems");
    }
    // Unlike the two entries above, this one does not depend on an open window: the last result
    // stays in the report until another purchase replaces it.
    if (!lastOutcome_.empty()) {
        block.Add(StateSection::Tail, "peddle.last", lastOutcome_);
    }
}

}  // namespace bs
