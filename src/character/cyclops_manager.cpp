/*
 * Runs the equipment menu as a workshop that raises a piece's level for gems. SingletonAwake hooks
 * into the item and menu managers, and OpenSelectEquip switches those hooks on through isCyclops_.
 * A chosen piece then passes from OnClickSelectEquip, which may ask first, to PowerUp, which takes
 * the gems, and to ExecutePowerUp, a routine that waits, raises the level, saves and plays the
 * closing text. isCyclops_ marks the time the menu is open and hammering_ the time after payment,
 * when further requests are turned away.
 */
#include "character/cyclops_manager.h"

#include "battle/battle_manager.h"
#include "battle/battle_text.h"
#include "character/equip_preview.h"
#include "character/item_button.h"
#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "character/peddle_manager.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "store/add_gem_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

void PlaySE(Clip clip) {
    SoundManager::Inst().PlaySE(clip);
}

// Covers or uncovers the current place's commands and switches them off.
void CoverPlace(bool cover) {
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(cover);
        // Uncovering does not set isActiveCommand again; the commands come back through
        // EnableAfterText.
        if (cover && places->currentPlace != nullptr) {
            places->currentPlace->isActiveCommand = false;
        }
    }
}

// Gives the commands of whichever place is current back once its text has played.
void EnableAfterText() {
    PlaceManager* places = PlaceManager::Inst();
    if (places != nullptr && places->currentPlace != nullptr) {
        places->StartRoutine(places->currentPlace->WaitTextAndEnableButton());
    }
}

}  // namespace

CyclopsManager::CyclopsManager(const TradersSettings& settings)
    : intervalPowerUp(settings.intervalPowerUp) {}

CyclopsManager::~CyclopsManager() {
    // An instance that is not the registered one must leave the hooks alone, or its destruction
    // would cut off the one in use.
    if (IsRegisteredInstance()) {
        Unhook();
    }
}

// Installs the hooks by which the item and menu managers reach the workshop. Most of them capture
// this, so Unhook has to clear them before the object is gone.
void CyclopsManager::SingletonAwake() {
    if (ItemManager* items = ItemManager::Inst()) {
        items->isPowerUpOpen = [this] { return isCyclops_; };
        items->powerUpPrice = [](const Entity_EquipList::Param& piece) { return GetPrice(piece); };
    }
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->isPowerUpOpen = [this] { return isCyclops_; };
        // The piece passed in is ignored: the button tells where the piece is kept, which
        // ExecutePowerUp needs in order to find it again after the wait.
        menu->onClickSelectEquip = [this, menu](const Entity_EquipList::Param&) {
            OnClickSelectEquip(menu->currentItemButton);
        };
        menu->closeSelectEquip = [this] { CloseSelectEquip(true); };
    }
}

void CyclopsManager::Unhook() {
    if (ItemManager* items = ItemManager::Inst()) {
        items->isPowerUpOpen = nullptr;
        items->powerUpPrice = nullptr;
    }
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->isPowerUpOpen = nullptr;
        menu->onClickSelectEquip = nullptr;
        menu->closeSelectEquip = nullptr;
    }
}

void CyclopsManager::Update(double) {
    // The menu closed by its own close button, or turned to another tab, ends the workshop as
    // its quit button would: otherwise the place's commands would stay covered.
    if (!isCyclops_ || hammering_) {
        return;
    }
    // A missing menu, a shut one and another tab all count as leaving. CloseSelectEquip clears
    // isCyclops_, so the goodbye is not started again on the next update.
    const MenuManager* menu = MenuManager::Inst();
    if (menu == nullptr || !menu->IsOpen() || menu->CurrentMenu() != MenuState::Equip) {
        CloseSelectEquip(true);
    }
}

bool CyclopsManager::IsEnablePowerUpLevel(const Entity_EquipList::Param* piece) const {
    return piece != nullptr && piece->CanLevelUpPower();
}

// The type test accepts everything, even null, so the null check rests on the level test.
bool CyclopsManager::IsEnablePowerUp(const Entity_EquipList::Param* piece) const {
    return IsEnablePowerUpType(piece) && IsEnablePowerUpLevel(piece);
}

// The price grows with the level already reached: a piece of EquipRare 3 costs 3 gems at level 0
// and 9 at level 2.
int CyclopsManager::GetPrice(const Entity_EquipList::Param& piece) {
    return piece.EquipRare * (piece.PowerUpLevel() + 1);
}

void CyclopsManager::OpenSelectEquip() {
    MenuManager* menu = MenuManager::Inst();
    if (menu == nullptr) {
        return;
    }
    // Set before the menu opens, so that isPowerUpOpen already answers true if it is asked during
    // the opening.
    isCyclops_ = true;
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = true;
    }
    menu->OpenMenu(MenuState::Equip);
    CoverPlace(true);
    UpdateButtonText();
    StartRoutine(UpdateAsync());
}

Routine CyclopsManager::UpdateAsync() {
    co_await NextFrame();
    // The workshop may have been closed during that frame; relabelling then would put its labels
    // back on the ordinary menu.
    if (isCyclops_) {
        UpdateButtonText();
    }
}

void CyclopsManager::UpdateButtonText() {
    SetButtonText(StringKey::SELECT_POWERUP, StringKey::SELECT_QUIT);
}

void CyclopsManager::SetButtonText(StringKey stringKeyEquip, StringKey stringKeyDispose) {
    MenuManager* menu = MenuManager::Inst();
    if (menu == nullptr) {
        return;
    }
    if (menu->equipButton) {
        menu->equipButton->SetLabel(CurrentTextForKnight(stringKeyEquip));
    }
    if (menu->equipDisposeButton) {
        menu->equipDisposeButton->SetLabel(CurrentTextForKnight(stringKeyDispose));
    }
}

// Finds the piece through slotID for a worn slot and through id for a carried one. The result is
// null for other kinds of button, or when there is no player or game manager to ask.
Entity_EquipList::Param* CyclopsManager::PieceOf(const ItemButton& button) const {
    if (button.isEquipSlot) {
        const BattleManager* battle = BattleManager::Inst();
        PlayerUnit* player = battle != nullptr ? battle->player : nullptr;
        return player != nullptr
                   ? player->equipSlot.GetEquipItem(static_cast<EquipSlot::Type>(button.slotID))
                   : nullptr;
    }
    if (button.kind != ItemButton::Kind::Equip) {
        return nullptr;
    }
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? game->GetEquipItem(button.id) : nullptr;
}

void CyclopsManager::OnClickSelectEquip(ItemButton* button) {
    GameManager* game = GameManager::Inst();
    Entity_EquipList::Param* piece = button != nullptr ? PieceOf(*button) : nullptr;
    if (game == nullptr || piece == nullptr || hammering_) {
        return;
    }
    // Refused before any question or payment; the talk line appears in the menu's item
    // description, and the menu stays open.
    if (!IsEnablePowerUp(piece)) {
        if (MenuManager* menu = MenuManager::Inst()) {
            menu->ShowItemDescription(CurrentTextForKnight(StringKey::CYCLOPS_TALK04));
        }
        PlaySE(Clip::AudioClipAttackMiss);
        log::Info("cannot be strengthened further");
        lastOutcome_ = "refused: level 5";
        return;
    }
    DialogManager* dialogs = DialogManager::Inst();
    const int price = GetPrice(*piece);
    // The question is asked only when the gems suffice. With too few, PowerUp is called directly,
    // where ReduceGem fails and the gem store is offered instead. Without a dialog manager,
    // PowerUp goes ahead unasked.
    if (dialogs != nullptr && game->currentGem >= price) {
        const LanguageManager* language = LanguageManager::Inst();
        std::string question = CurrentTextForKnight(StringKey::POWERUP_CONFIRM);
        // Without a language manager the English name fills the question.
        question = language != nullptr
                       ? language->FillName(question, "Item", language->GetEquipNameForms(*piece))
                       : LanguageManager::FillShownName(question, "Item", piece->EquipNameEn);
        question = BattleText::Replace(question, "{stone}", std::to_string(price));
        dialogs->ShowDialogYesNo(
            question, [this, button] { PowerUp(button); }, [] {});
        return;
    }
    PowerUp(button);
}

void CyclopsManager::PowerUp(ItemButton* button) {
    GameManager* game = GameManager::Inst();
    Entity_EquipList::Param* piece = button != nullptr ? PieceOf(*button) : nullptr;
    // Everything is checked again, because this may run from the dialog's answer, some time after
    // the click that raised the question.
    if (game == nullptr || piece == nullptr || hammering_ || !IsEnablePowerUp(piece)) {
        return;
    }
    // ReduceGem reports whether the price was paid; the hammering starts only on success, so the
    // routine itself takes no gems.
    if (game->ReduceGem(GetPrice(*piece))) {
        StartRoutine(ExecutePowerUp(button));
        return;
    }
    lastOutcome_ = "refused: gems";
    if (DialogManager* dialogs = DialogManager::Inst()) {
        dialogs->ShowDialogYesNo(
            StringKey::ERROR_NOT_ENOUGH_GEM_AND_BUY, [this] { OpenGemStore(); }, [] {});
    }
}

// Also the "yes" of the question about missing gems. It opens the store and does not resume the
// power-up; the player has to choose the piece again.
void CyclopsManager::OpenGemStore() {
    if (AddGemManager* store = AddGemManager::Inst()) {
        store->Show();
        return;
    }
    // A scene without the gem store tells the player that it is not open.
    if (PeddleManager* peddle = PeddleManager::Inst()) {
        peddle->ShowUnderConstruction();
    }
}

Routine CyclopsManager::ExecutePowerUp(ItemButton* button) {
    // Raised before the waits, so that OnClickSelectEquip and PowerUp turn away a second request
    // and no second price is taken meanwhile.
    hammering_ = true;
    // Where the piece is kept: a worn slot or a position in the carried list.
    const bool worn = button->isEquipSlot;
    // The place is copied now because the button is not used once the menu has been closed and
    // reset; after the wait, worn and at are enough to find the piece.
    const int at = worn ? button->slotID : button->id;
    Entity_EquipList::Param* piece = PieceOf(*button);
    // This call also uncovers the place and unlocks the menu button, so both are covered and
    // locked again right after it. Swapping the order would leave the player free to act during
    // the wait.
    CloseSelectEquip(false);
    CoverPlace(true);
    // The menu stays shut until the hammer falls: a piece thrown away meanwhile would be gone.
    GameManager* game = GameManager::Inst();
    if (game != nullptr) {
        game->isMenuButtonNotActable = true;
    }
    if (TextManager* text = TextManager::Inst()) {
        text->FlushText("");
    }
    // The wait is split so that the sound falls halfway: with an interval of 2, it plays after 1
    // and the level rises after 2.
    co_await Wait(intervalPowerUp * 0.5);
    PlaySE(Clip::AudioClipBlackSmith);
    co_await Wait(intervalPowerUp * 0.5);

    // The piece must still be where it was; anything else would raise a stranger.
    Entity_EquipList::Param* now = nullptr;
    if (worn) {
        const BattleManager* battle = BattleManager::Inst();
        if (battle != nullptr && battle->player != nullptr) {
            now = battle->player->equipSlot.GetEquipItem(static_cast<EquipSlot::Type>(at));
        }
    } else if (game != nullptr) {
        now = game->GetEquipItem(at);
    }
    // The two lookups are compared by address, and the null test keeps two failed lookups from
    // counting as a match. The old pointer is not read until the match is proved.
    if (now == piece && piece != nullptr) {
        // Tested again after the wait, so the level cannot pass its limit here; the outcome below
        // reports whatever level the piece then has.
        if (piece->CanLevelUpPower()) {
            piece->LevelUpPower();
        }
        lastOutcome_ = "powered " + std::to_string(piece->EquipID) + " to " +
                       std::to_string(piece->PowerUpLevel());
    }
    if (game != nullptr) {
        // Done whether or not the piece was found, so the lock on the menu button does not outlast
        // the routine.
        game->isMenuButtonNotActable = false;
    }
    hammering_ = false;
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        // Comes after LevelUpPower, so that the save is made with the new level in place.
        save->Save();
    }
    if (TextManager* text = TextManager::Inst(); text != nullptr && now == piece && piece) {
        const LanguageManager* language = LanguageManager::Inst();
        const std::string reborn =
            language != nullptr
                ? language->FillName(CurrentTextForKnight(StringKey::CYCLOPS_TALK02), "Item",
                                     language->GetEquipNameForms(*piece))
                : LanguageManager::FillShownName(CurrentTextForKnight(StringKey::CYCLOPS_TALK02),
                                                 "Item", piece->EquipNameEn);
        text->AddMessage(reborn + "\r\n" + CurrentTextForKnight(StringKey::CYCLOPS_TALK03));
        text->PlayMessage();
    }
    // Outside the condition above, since the place was covered before the wait and must get its
    // commands back even if no message was played.
    EnableAfterText();
}

void CyclopsManager::CloseSelectEquip(bool isUpdateMessage) {
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseItemDescription();
        if (menu->equipPreview) {
            menu->equipPreview->CloseEquipPreview();
        }
        // Update also calls this when the player has already shut the menu, so closing is
        // conditional while the reset below is not.
        if (menu->IsOpen()) {
            menu->CloseMenu();
        }
        menu->Init();
    }
    CoverPlace(false);
    // The two buttons belong to the ordinary equipment menu as well, so their usual labels are put
    // back.
    SetButtonText(StringKey::EQUIP_BUTTON_EQUIP, StringKey::ITEM_BUTTON_DISPOSE);
    if (isUpdateMessage) {
        // Covered once more while the goodbye plays; EnableAfterText hands the commands back after
        // it. With isUpdateMessage false the place stays uncovered, and ExecutePowerUp covers it
        // itself.
        CoverPlace(true);
        if (TextManager* text = TextManager::Inst()) {
            text->AddMessage(CurrentTextForKnight(StringKey::CYCLOPS_TALK03));
            text->PlayMessage();
        }
        EnableAfterText();
        lastOutcome_ = "quit";
    }
    isCyclops_ = false;
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = false;
    }
}

void CyclopsManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance()) {
        return;
    }
    // While hammering, isCyclops_ is already false, because ExecutePowerUp closed the menu, so the
    // second branch reports that stage. The last outcome stays in the report after the workshop
    // has ended.
    if (isCyclops_) {
        block.Add("workshop", "open");
    } else if (hammering_) {
        block.Add("workshop", "hammering");
    }
    if (!lastOutcome_.empty()) {
        block.Add(StateSection::Tail, "workshop.last", lastOutcome_);
    }
}

}  // namespace bs
