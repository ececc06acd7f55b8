/*
 * Passes the player's choices on to the gem store and to PeddleManager, which holds the trading
 * rules. The place itself shows the trader, closes the blood panel when it is left, and leads back
 * to the base camp. Each trading command does nothing if the manager it needs is absent, except
 * that the gem command falls back to a notice.
 */
#include "tower/peddler.h"

#include "character/item_manager.h"
#include "character/peddle_manager.h"
#include "platform/scene.h"
#include "shell/sound_manager.h"
#include "store/add_gem_manager.h"
#include "tower/place_manager.h"

namespace bs {

Peddler::Peddler(PlaceManager& manager, const TradersSettings& settings) : BasePlace(manager) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::MARCHANT_STONEBUY, StringKey::MARCHANT_BUY,
                         StringKey::MARCHANT_STONESELL, StringKey::SELECT_MARCHANT,
                         StringKey::SELECT_LEAVE};
    // The scene normally holds the peddler's rules already; a scene without them gets them here.
    if (PeddleManager::Inst() == nullptr) {
        manager.GetScene().Create<PeddleManager>(settings);
    }
}

void Peddler::OpenPlace() {
    OpenPlaceDetail(std::nullopt, StringKey::MARCHANT_NAME,
                    std::vector<StringKey>{StringKey::MARCHANT_TALK01}, BG::TowerRoom, npcImage,
                    false);
}

void Peddler::ClosePlace() {
    ClearNPC(true);
    // The blood panel belongs to PeddleManager, so it is hidden separately if it is still open
    // when the place closes.
    if (PeddleManager* peddle = PeddleManager::Inst();
        peddle != nullptr && peddle->IsBuyBloodOpen()) {
        peddle->panelBuyBlood->SetActive(false);
    }
}

void Peddler::OnClick(int id) {
    if (!isActiveCommand) {
        return;
    }
    switch (id) {
        case 0:
            OnClickBuyGem();
            break;
        case 1:
            OnClickBuyBlood();
            break;
        case 2:
            OnClickBuyEquip();
            break;
        case 3:
            OnClickBuyValuableItem();
            break;
        // Every id other than 0 to 3 leaves, not just 4.
        default:
            OnClickExit();
            break;
    }
}

void Peddler::OnClickBuyGem() {
    // The store takes precedence, and the return keeps the notice below from appearing as well.
    if (AddGemManager* store = AddGemManager::Inst()) {
        store->Show();
        return;
    }
    // A scene without the gem store tells the player that it is not open.
    if (PeddleManager* peddle = PeddleManager::Inst()) {
        peddle->ShowUnderConstruction();
    }
}

void Peddler::OnClickBuyBlood() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    if (PeddleManager* peddle = PeddleManager::Inst()) {
        peddle->OpenBuyBlood();
    }
}

void Peddler::OnClickBuyEquip() {
    if (PeddleManager* peddle = PeddleManager::Inst()) {
        peddle->OpenBuyEquipItem();
    }
}

void Peddler::OnClickBuyValuableItem() {
    if (PeddleManager* peddle = PeddleManager::Inst()) {
        peddle->OpenBuyValuableItem();
    }
}

void Peddler::OnClickExit() {
    if (ItemManager* items = ItemManager::Inst()) {
        // The discount is dropped on the way out, as it is when the knight leaves the merchant, so
        // it does not carry over to a later visit.
        items->ResetDiscount();
    }
    // Further presses are ignored from here on, so a second one cannot start another move while
    // the fade runs.
    isActiveCommand = false;
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    Manager().PlaceChanger(*Manager().baseCamp);
}

void Peddler::ReportState(StateBlock& block) const {
    block.Add("trader", "peddler");
}

}  // namespace bs
