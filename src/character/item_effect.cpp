/*
 * Decides whether an item may be used and carries out its effect. UseItem is the main path: three
 * checks, then consumption, the effect, the battle bookkeeping and a save, in that order. The
 * check functions change nothing; two of them answer with a refusal text, where empty means
 * allowed. Texts for the player go through ShowMessage, except those for the return to camp, which
 * are queued directly.
 */
#include "character/item_effect.h"

#include <cstdio>

#include "battle/battle_manager.h"
#include "character/item_battle_link.h"
#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "character/player_unit.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

using T = ItemEffect::Type;

// The knight is reached through the battle manager even outside combat, so callers must be ready
// for null.
PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty one matches everywhere and
// the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Drops needless zeros: 50.0 gives "50" and 12.5 gives "12.5".
std::string Plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Petrification and curse are each kept in two fields, which must be cleared together.
void CureAll(PlayerUnit& player) {
    player.poison = 0;
    player.blood = 0;
    player.paralysis = 0;
    player.petro = 0;
    player.petroCount = 0;
    player.curse = 0;
    player.isCurse = false;
}

void HealFull(PlayerUnit& player) {
    player.RecoveryHealth(player.maxHp);
}

// The floor is set and the messages are queued before the move, which comes last. UseItem lets
// this run only when no earlier messages are waiting.
void ReturnToCamp() {
    GameManager* game = GameManager::Inst();
    if (game != nullptr) {
        game->currentFloor = 1;
    }
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->CloseMenu();
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipWarp);
    if (TextManager* text = TextManager::Inst()) {
        text->AddMessage(CurrentTextForKnight(StringKey::CAMP_HEALTEXT));
        text->AddMessage(CurrentTextForKnight(StringKey::EVENT_INN_RECOVERY02));
    }
    if (PlayerUnit* player = Player()) {
        HealFull(*player);
        CureAll(*player);
    }
    if (PlaceManager* places = PlaceManager::Inst(); places != nullptr && places->baseCamp) {
        places->PlaceChanger(*places->baseCamp);
    }
}

}  // namespace

// ItemUse 1 works anywhere, 2 only in battle and 3 only outside it. Other values make the item
// unusable.
bool ItemEffect::CheckItemIsAvailable(const Entity_ItemData::Param& data, bool inBattle) {
    switch (data.ItemUse) {
        case 1:
            return true;
        case 2:
            return inBattle;
        case 3:
            return !inBattle;
        default:
            return false;
    }
}

// Refuses items that would have no effect now. When the knight or the game manager is missing, the
// check that needs it passes.
std::string ItemEffect::CheckItemIsAvailableUnique(const Entity_ItemData::Param& data) {
    const PlayerUnit* player = Player();
    const GameManager* game = GameManager::Inst();
    switch (static_cast<T>(data.ItemType)) {
        case T::RecoverHP:
            return player != nullptr && player->IsFullHp()
                       ? CurrentTextForKnight(StringKey::NGTEXT_USEITEM)
                       : "";
        case T::RecoverMoral:
            return player != nullptr && player->moral.IsFullMoral()
                       ? CurrentTextForKnight(StringKey::NGTEXT_USEITEM)
                       : "";
        case T::RecoverDeadman:
            return game != nullptr && !game->isDeadman
                       ? CurrentTextForKnight(StringKey::NGTEXT_USEITEM)
                       : "";
        case T::Escape:
            // Outside combat this check passes, because CanEscape is false there too and would
            // otherwise refuse the item. ItemUse alone decides that case.
            return battle_link::InCombat() && !battle_link::CanEscape()
                       ? CurrentTextForKnight(StringKey::BATTLE_ESCAPE_CANNOT)
                       : "";
        case T::ReturnToCamp: {
            // The journey home is a faded move, which waits for the messages to be read; while
            // they wait for taps the fade would cover the window they wait on, and nothing
            // could ever move again. The stone waits until the messages are read.
            const TextManager* text = TextManager::Inst();
            return text != nullptr && !text->endTextQueue
                       ? CurrentTextForKnight(StringKey::NGTEXT_USEITEM)
                       : "";
        }
        default:
            return {};
    }
}

// Covers only the three single cures. Other types, or a missing knight, give an empty text and so
// are allowed.
std::string ItemEffect::RemoveaDebuffItemCheck(const Entity_ItemData::Param& data) {
    const PlayerUnit* player = Player();
    if (player == nullptr) {
        return {};
    }
    // Left unset here because each case that does not return assigns it before it is read.
    StringKey status;
    bool has = true;
    switch (static_cast<T>(data.ItemType)) {
        case T::RemovePoison:
            status = StringKey::BE_STATUS_POISON;
            has = player->poison > 0;
            break;
        case T::RemovePetro:
            status = StringKey::BE_STATUS_STONE;
            has = player->petro > 0;
            break;
        case T::RemoveCurse:
            status = StringKey::BE_STATUS_CURCE;
            // Either field alone counts as a curse, matching the cure, which clears both.
            has = player->curse > 0 || player->isCurse;
            break;
        default:
            return {};
    }
    return has ? std::string()
               : Replace(CurrentTextForKnight(StringKey::BE_NOT_BADSTATUS), "{Badstatus}",
                         CurrentTextForKnight(status));
}

// Returns true only when the item was consumed. A refusal returns false with a message and leaves
// the stock and the knight untouched.
bool ItemEffect::UseItem(const Entity_ItemData::Param& data, int inventoryType) {
    const bool inBattle = battle_link::InCombat();
    // Take a copy: consuming the entry must not pull the row out from under the effect.
    const Entity_ItemData::Param item = data;
    if (!CheckItemIsAvailable(item, inBattle)) {
        ShowMessage(CurrentTextForKnight(StringKey::NGTEXT_USEITEM));
        return false;
    }
    if (std::string refusal = CheckItemIsAvailableUnique(item); !refusal.empty()) {
        ShowMessage(refusal);
        return false;
    }
    if (std::string refusal = RemoveaDebuffItemCheck(item); !refusal.empty()) {
        ShowMessage(refusal);
        return false;
    }

    GameManager* game = GameManager::Inst();
    bool consumed = false;
    // Valuables are held by the game manager and everything else by the item manager, so the
    // caller must pass the list the item was shown in.
    if (inventoryType == static_cast<int>(Inventory::Valuable)) {
        consumed = game != nullptr && game->valuableItem.ReduceItemById(item.ItemID);
    } else if (ItemManager* items = ItemManager::Inst()) {
        consumed = items->RemoveNormalItemById(item.ItemID);
    }
    if (!consumed) {
        // Nothing of it is held any more (a stale button): no effect for free.
        return false;
    }
    // Redraws the list after the stock has gone down, so the count shown is the new one.
    if (MenuManager* menu = MenuManager::Inst()) {
        menu->RefreshItem();
    }
    BattleManager* battle = BattleManager::Inst();
    // Set before the effect starts, so a skill launched below already finds the turn marked as
    // acted.
    if (inBattle && battle != nullptr && battle->useItemIsActed) {
        battle->isActed = true;
    }

    PlayerUnit* player = Player();
    switch (static_cast<T>(item.ItemType)) {
        case T::RecoverHP:
            if (player != nullptr) {
                player->RecoveryHealth(item.EffectVolume);
                // Healing also lifts paralysis, for which there is no separate cure type here.
                player->paralysis = 0;
            }
            ShowUseItemMessage(item);
            break;
        case T::DamageToEnemy:
            // ItemAtt serves as the 1-based position in the action table. No use message is shown
            // for this type.
            battle_link::UseSkillAt(item.ItemAtt);
            break;
        case T::RemovePoison:
            if (player != nullptr) {
                player->poison = 0;
            }
            ShowUseItemMessage(item);
            break;
        case T::RemovePetro:
            if (player != nullptr) {
                player->petro = 0;
                player->petroCount = 0;
            }
            ShowUseItemMessage(item);
            break;
        case T::RemoveCurse:
            if (player != nullptr) {
                player->curse = 0;
                player->isCurse = false;
            }
            ShowUseItemMessage(item);
            break;
        case T::Escape:
            // The message goes out before the escape begins, while the battle state still sends it
            // to the message window.
            ShowUseItemMessage(item);
            if (inBattle) {
                battle_link::Escape();
            }
            break;
        case T::ReturnToCamp:
            ReturnToCamp();
            break;
        case T::RecoverAll:
            if (player != nullptr) {
                CureAll(*player);
                HealFull(*player);
            }
            ShowUseItemMessage(item);
            break;
        case T::ExpUp:
            if (player != nullptr) {
                player->bloodUP = true;
                player->UpdateBloodUpIcon();
            }
            ShowUseItemMessage(item);
            break;
        case T::RecoverMoral:
            ShowUseItemMessage(item);
            SoundManager::Inst().PlaySE(Clip::AudioClipHpRecovery);
            if (player != nullptr) {
                // The cast drops the fraction, so 7.9 adds 7.
                player->moral.PlusMoral(static_cast<int>(item.EffectVolume));
            }
            break;
        case T::RecoverDeadman:
            ShowUseItemMessage(item);
            SoundManager::Inst().PlaySE(Clip::AudioClipHpRecovery);
            if (game != nullptr) {
                game->DeadmanSwitcher(false);
            }
            break;
        default:
            break;
    }

    // Relies on the state read at the start, because the effect itself may have ended the battle.
    // It closes the menu, covers the item command and records that an item was used.
    if (inBattle && battle != nullptr) {
        if (MenuManager* menu = MenuManager::Inst()) {
            menu->CloseMenu();
        }
        battle_link::ItemCover(true);
        battle->onetimeUseItem = true;
    }
    // Saved last, so the record holds both the spent item and the changes already made by its
    // effect.
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
    return true;
}

// Fills "{0}" in the item's comment with its effect volume. Without a language manager the text is
// empty.
void ItemEffect::ShowUseItemMessage(const Entity_ItemData::Param& data) {
    const LanguageManager* language = LanguageManager::Inst();
    const std::string text = language != nullptr ? language->GetItemComment2(data) : "";
    ShowMessage(Replace(text, "{0}", Plain(data.EffectVolume)));
}

// In battle the text goes to the message window as well as the menu's box; outside it, only to the
// box. Without a text manager neither is shown.
void ItemEffect::ShowMessage(const std::string& text) {
    TextManager* manager = TextManager::Inst();
    if (manager == nullptr) {
        return;
    }
    if (battle_link::InCombat()) {
        manager->AddMessage(text);
        manager->PlayMessage();
    }
    // Outside battle the menu's description box is the item message field. A second copy typed
    // into the message window's item field lay over the speaker plate and stayed after the menu
    // closed, and the box itself showed "{Player}" unfilled.
    if (MenuManager* menu = MenuManager::Inst()) {
        // The knight's name is filled in for the box only; the message window receives the text as
        // it came.
        const LanguageManager* language = LanguageManager::Inst();
        menu->ShowItemDescription(language != nullptr ? language->FillKnightName(text) : text);
    }
}

}  // namespace bs
