// The groups of saved state: what each manager writes and reads, and Save() and Load() in their
// fixed orders.

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "battle/battle_manager.h"
#include "battle/battle_tutorial_manager.h"
#include "character/equip_slot.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "character/status.h"
#include "character/status_manager.h"
#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "data/const.h"
#include "data/content_limits.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/game_manager.h"
#include "run/save_bounds.h"
#include "run/save_codec.h"
#include "run/save_data_manager.h"
#include "run/save_rules.h"
#include "run/save_store.h"
#include "tower/knight.h"
#include "tower/place_manager.h"
#include "tower/treasure.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using save_bounds::kMaxCount;
using save_bounds::kMaxFigure;
using save_bounds::Within;
using save_codec::EquipEntry;
using SDM = SaveDataManager;

// Loaded values brought into their ranges (save_bounds.h).
int LoadedInt(SaveKey key, int defaultValue, int low, int high) {
    // The range applies to whatever GetKeyValue hands back, the caller's default included, so a
    // default taken from a live object is held to the same limits as a stored number.
    return Within(key, SDM::GetKeyValue(key, defaultValue), low, high);
}
float LoadedFloat(SaveKey key, float defaultValue, float low, float high) {
    return Within(key, SDM::GetKeyValue(key, defaultValue), low, high);
}

// The highest floor the tower has (a scene setting).
int MaxFloor() {
    // The result is at least 1, so ranges written as 1 to MaxFloor() cannot turn upside down. A
    // scene setting of 0, or no game manager at all, gives the range 1 to 1.
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? std::max(1, game->maxTowerFloor) : 1;
}

// Null without a battle manager, or while it has no player. The callers test for this and then
// leave the player's part alone.
PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

WarpStone* TheWarpStone() {
    PlaceManager* places = PlaceManager::Inst();
    return places != nullptr ? places->warpStone : nullptr;
}

// Looked up in the scene on each call and not kept, so no pointer outlives a scene change. The
// callers treat null as a scene without levels and skip that part or use wider limits.
StatusManager* TheStatusManager() {
    GameManager* game = GameManager::Inst();
    return game != nullptr ? game->GetScene().Find<StatusManager>() : nullptr;
}

// A new copy of the row with the saved power-up level; null for an id without a row.
std::unique_ptr<Entity_EquipList::Param> MakePiece(const EquipEntry& entry) {
    // Without a data manager the result is null as well, just as for an unknown id.
    const DataManager* data = DataManager::Inst();
    auto piece = data != nullptr ? data->GetEquipDataCopy(entry.id) : nullptr;
    // The level goes onto the copy, so the table's row and other pieces with the same id keep
    // their own.
    if (piece) {
        piece->SetPowerUpLevel(entry.power);
    }
    return piece;
}

// A piece is saved as its id and power-up level alone. Its other figures come from the equipment
// table again on load, so a change to a table row also reaches pieces in old saves.
EquipEntry EntryOf(const Entity_EquipList::Param& piece) {
    return {piece.EquipID, piece.PowerUpLevel()};
}

std::string EncodeCounts(const NewInventory& store) {
    std::vector<save_codec::MaterialCount> counts;
    for (const auto& [id, count] : store.Entries()) {
        counts.push_back({id, count});
    }
    return save_codec::EncodeCountList(counts);
}

// Sets each count instead of adding to it, so reading the same text twice leaves the same numbers
// in the store.
void DecodeCounts(std::string_view text, NewInventory& store) {
    for (const save_codec::MaterialCount& pair : save_codec::DecodeCountList(text)) {
        store.SetCount(pair.id, pair.count);
    }
}

// The position is the number of the place: PlaceTypeName reads index 4 as "EvilStatue" and 14 as
// "Knight". The names must keep the order of PlaceType. A name too few still compiles and leaves
// an empty text at the end, while a name too many does not compile.
constexpr std::array<std::string_view, SDM::kPlaceTypeCount> kPlaceTypeNames = {
    "Null",         "TowerRoka1", "TowerRoka2", "InDoor",  "EvilStatue",     "GoddesStatue",
    "BloodShadow",  "Hunter",     "Merchant",   "Priest",  "WarpStone",      "Treasure",
    "Observer",     "BaseCamp",   "Knight",     "Storage", "LastBossBefore", "LastBossAfter",
    "EndingKnight", "Cyclops",    "Blacksmith", "Peddler",
};

}  // namespace

std::string_view SDM::PlaceTypeName(PlaceType type) {
    // A number outside the table, such as -1 or kPlaceTypeCount itself, gets the name at index 0,
    // "Null", instead of reading past the array.
    const int value = static_cast<int>(type);
    return value >= 0 && value < kPlaceTypeCount ? kPlaceTypeNames[static_cast<std::size_t>(value)]
                                                 : kPlaceTypeNames[0];
}

// The memos live in the SaveDataManager instance. Null means there is none yet, and the callers
// then encode their lists directly.
SDM::ListMemos* SDM::Memos() {
    SaveDataManager* save = Inst();
    return save != nullptr ? &save->listMemos_ : nullptr;
}

// Stores a list's text under key by way of its memo. fill turns the list into plain numbers, and
// encode makes the text from the list itself. The memo sees the list through those numbers alone,
// so fill must put in everything that encode writes; a detail left out would be a change the memo
// cannot notice.
template <typename Fill, typename Encode>
void SDM::PutList(SaveKey key, ListTextMemo<int> ListMemos::*memo, Fill&& fill, Encode&& encode) {
    // Without memos fill is not run, so encode has to gather its data by itself and cannot count
    // on the numbers.
    ListMemos* memos = Memos();
    if (memos == nullptr) {
        SetKeyString(key, encode());
        return;
    }
    // One scratch vector serves all the lists, so it is emptied before each use. Neither fill nor
    // encode may start another PutList, as that would overwrite the numbers still in use here.
    memos->numbers.clear();
    fill(memos->numbers);
    SetKeyString(key, (memos->*memo).Text(std::span<const int>(memos->numbers), encode));
}

// --- The whole game ---

void SDM::Save() {
    // The tutorial's battle and items must not replace the saved game, so during it no group is
    // saved and no flush is asked for.
    if (const BattleTutorialManager* tutorial = BattleTutorialManager::Inst();
        tutorial != nullptr && tutorial->IsInTutorial()) {
        return;
    }
    SaveWarp();
    SaveItem();
    SaveParam();
    // Without a place manager the two place keys keep their last values. The other groups make the
    // same test inside their own methods.
    if (const PlaceManager* places = PlaceManager::Inst()) {
        SavePlace(*places);
    }
    SaveBattle();
    SaveConfig();
    SaveConfigSound();
    SaveStorage();
    SaveMonsterCollection();
    SaveKnightStatus();
    SaveGameOver();
    SaveOther();
    // Written at the frame's end with the state of this moment; a frame's saves cost one write.
    FlushAtSavePoint();
}

void SDM::Load() {
    // The one key that Load writes instead of reading: the version text of the current device, or
    // an empty text when no engine is running.
    SetKeyString(SaveKey::ReleaseVersion,
                 Engine::HasCurrent() ? Engine::Current().Device().versionText : std::string());
    // Not the whole save is read here. Worn equipment, the player unit, the status, the places,
    // the battle and the treasure game have loaders of their own, most of which take the object to
    // fill, and they must be called separately.
    LoadWarp();
    LoadItem();
    // Must run before LoadKnightStatus, which reads the current floor set here to decide
    // isDeparture.
    LoadParam();
    LoadConfig();
    LoadStorage();
    LoadMonsterCollection();
    LoadKnightStatus();
    LoadGameOver();
    LoadOther();
}

// --- Warp stone ---

void SDM::SaveWarp() {
    // In a scene without a warp stone the stored list stays as it is, so the opened warps are not
    // lost by saving there.
    if (const WarpStone* warp = TheWarpStone()) {
        SetKeyString(SaveKey::WarpStone, save_codec::EncodeIntList(warp->warpFlagList));
    }
}

void SDM::LoadWarp() {
    if (WarpStone* warp = TheWarpStone()) {
        // Emptied first so that flags from before the load do not stay in the list. A save without
        // this key starts from DefaultWarpList.
        warp->warpFlagList.clear();
        SetIntListData(GetKeyString(SaveKey::WarpStone, DefaultWarpList), warp->warpFlagList);
    }
}

// --- Items and equipment ---

void SDM::SaveItem() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return;
    }
    // An exception ends the saving of items here and does not reach Save(), which goes on with the
    // other groups. Keys set before it hold the new lists, and the keys after it keep their
    // earlier text.
    try {
        // Used both for the memo's numbers and for the text, so the two cannot differ in ids or
        // order.
        auto itemIds = [game](std::vector<int>& ids) {
            for (const Entity_ItemData::Param* item : game->normalItemList) {
                ids.push_back(item->ItemID);
            }
        };
        PutList(SaveKey::ItemList, &ListMemos::items, itemIds, [&] {
            // Gathers the ids again in a vector of its own, because PutList calls the encoder
            // without running the fill when there are no memos.
            std::vector<int> ids;
            itemIds(ids);
            return save_codec::EncodeIntList(ids);
        });
        // The valuables have no memo and are encoded on every save.
        SetKeyString(SaveKey::ItemListValuable,
                     save_codec::EncodeIntList(game->valuableItem.inventoryList()));
        // Makes the fill for one material store. Each entry adds two numbers, so the counts 5:3
        // and 8:1 become 5, 3, 8, 1. The returned function holds a reference to the store, which
        // belongs to the game manager and outlasts the call.
        auto counts = [](const NewInventory& store) {
            return [&store](std::vector<int>& numbers) {
                for (const auto& [id, count] : store.Entries()) {
                    numbers.insert(numbers.end(), {id, count});
                }
            };
        };
        PutList(SaveKey::ItemListMaterial01, &ListMemos::materials01, counts(game->materialItem01),
                [&] { return EncodeCounts(game->materialItem01); });
        PutList(SaveKey::ItemListMaterial02, &ListMemos::materials02, counts(game->materialItem02),
                [&] { return EncodeCounts(game->materialItem02); });
        // Walks the carried list by itself, so it gives the same text with or without memos.
        auto encodeCarried = [game] {
            std::vector<EquipEntry> carried;
            for (int i = 0; i < game->GetEquipItemCount(); ++i) {
                carried.push_back(EntryOf(*game->GetEquipItem(i)));
            }
            return save_codec::EncodeEquipList(carried);
        };
        // The same steps as PutList, written out: empty the scratch numbers, fill them, and let
        // the memo supply the text.
        if (ListMemos* memos = Memos()) {
            memos->numbers.clear();
            for (int i = 0; i < game->GetEquipItemCount(); ++i) {
                const EquipEntry entry = EntryOf(*game->GetEquipItem(i));
                // The power-up level is part of the numbers because strengthening a piece changes
                // the text but not the id. Two pieces of id 12 at levels 3 and 0 give 12, 3, 12,
                // 0.
                memos->numbers.insert(memos->numbers.end(), {entry.id, entry.power});
            }
            SetKeyString(SaveKey::EquipList,
                         memos->carried.Text(std::span<const int>(memos->numbers), encodeCarried));
        } else {
            SetKeyString(SaveKey::EquipList, encodeCarried());
        }
        // Without a player the worn equipment is not known, so the stored list stays instead of
        // being replaced by empty slots.
        if (const PlayerUnit* player = Player()) {
            save_codec::WornEquipment worn;
            // The position in worn is the slot number. A slot without a piece keeps its empty
            // entry, so the pieces after it do not move up into the wrong slot.
            for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
                if (const auto* piece = player->equipSlot.Get(static_cast<EquipSlot::Type>(i))) {
                    worn[static_cast<std::size_t>(i)] = EntryOf(*piece);
                }
            }
            // Three numbers for each slot, the first telling whether it is filled. An empty slot
            // gives 0, 0, 0 and a piece of id 7 at level 2 gives 1, 7, 2. Without the first number
            // an empty slot would look like a piece with id 0 and level 0.
            auto slots = [&worn](std::vector<int>& numbers) {
                for (const auto& entry : worn) {
                    numbers.insert(numbers.end(), {entry ? 1 : 0, entry ? entry->id : 0,
                                                   entry ? entry->power : 0});
                }
            };
            PutList(SaveKey::EquippedList, &ListMemos::worn, slots,
                    [&worn] { return save_codec::EncodeEquippedList(worn); });
        }
    } catch (const std::exception& error) {
        log::Error(std::string("save failed\n") + error.what());
    }
}

void SDM::LoadItem() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return;
    }
    // An exception is logged and not passed on, so Load() continues with the next group. What was
    // read before it stays, and a list that was being filled may be left short.
    try {
        game->normalItemList.clear();
        // The save holds ids while normalItemList holds pointers to table rows, so each id goes
        // through AddNormalItem. A save without this key gives the starting items.
        for (int id :
             save_codec::DecodeItemIdList(GetKeyString(SaveKey::ItemList, DefaultItemList))) {
            game->AddNormalItem(id);
        }
        game->valuableItem.Clear();
        // The default is empty: a new save starts without valuables, unlike the normal items and
        // the equipment.
        for (int id : save_codec::DecodeItemIdList(GetKeyString(SaveKey::ItemListValuable, ""))) {
            game->AddValuableItem(id);
        }
        DecodeCounts(GetKeyString(SaveKey::ItemListMaterial01, ""), game->materialItem01);
        DecodeCounts(GetKeyString(SaveKey::ItemListMaterial02, ""), game->materialItem02);
        // Refills the carried pieces only. The worn ones have a key of their own and come back
        // through LoadEquippedItem.
        game->ClearEquipItemList();
        for (const EquipEntry& entry :
             save_codec::DecodeEquipList(GetKeyString(SaveKey::EquipList, DefaultEquipList))) {
            game->AddEquipItem(entry.id, entry.power);
        }
    } catch (const std::exception& error) {
        log::Error(std::string("load failed\n") + error.what());
    }
}

void SDM::LoadEquippedItem(EquipSlot& equipSlot) {
    // All slots are cleared and then just the filled entries are set, so a slot saved as empty
    // ends up empty even if something was worn in it before.
    equipSlot.ClearAll();
    const save_codec::WornEquipment worn =
        save_codec::DecodeEquippedList(GetKeyString(SaveKey::EquippedList, DefaultEquippedList));
    for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
        if (const auto& entry = worn[static_cast<std::size_t>(i)]) {
            // The piece is built new from the equipment table and handed to the slot, which does
            // not share it with the carried list.
            equipSlot.Set(static_cast<EquipSlot::Type>(i), MakePiece(*entry));
        }
    }
}

// Gives the carried list the starting pieces from the constant, without looking at the stored
// list. The stored keys do not change here, so the earlier equipment stays in them until the next
// SaveItem.
void SDM::LoadInitialEquipItem() {
    if (GameManager* game = GameManager::Inst()) {
        game->ClearEquipItemList();
        for (const EquipEntry& entry : save_codec::DecodeEquipList(DefaultEquipList)) {
            game->AddEquipItem(entry.id, entry.power);
        }
    }
    // Done apart from the game manager's part, so the knight is undressed even if the carried list
    // could not be reset.
    if (PlayerUnit* player = Player()) {
        player->equipSlot.ClearAll();
    }
}

// Replaces the normal items only; valuables, materials and equipment stay. The text has the same
// form as the one under the ItemList key, since both go through DecodeItemIdList.
void SDM::SetInitialItem(std::string_view items) {
    if (GameManager* game = GameManager::Inst()) {
        game->normalItemList.clear();
        for (int id : save_codec::DecodeItemIdList(items)) {
            game->AddNormalItem(id);
        }
    }
}

// Uses the text that LoadItem falls back on, so a reset and a save without an item list start with
// the same items.
void SDM::SetInitialDefaultItem() {
    SetInitialItem(DefaultItemList);
}

// --- Run parameters and the knight ---

void SDM::SaveParam() {
    // Each owner is tested separately. One that is missing leaves its keys at their last values
    // and does not hold back the others.
    if (const GameManager* game = GameManager::Inst()) {
        SetKeyValue(SaveKey::CurrentBlood, game->currentBlood);
        SetKeyValue(SaveKey::CurrentGem, game->currentGem);
        SetKeyValue(SaveKey::CurrentFloor, game->currentFloor);
        SetKeyBool(SaveKey::InRoom, game->inRoom);
        SetKeyBool(SaveKey::IsDeadman, game->isDeadman);
        SetKeyBool(SaveKey::IsNewGame, game->isNewGame);
        SetKeyBool(SaveKey::IsNewCharacter, game->isNewCharacter);
        SetKeyBool(SaveKey::IsDeleteAds, game->isDeleteAds);
        SetKeyBool(SaveKey::IsNewBattleTutorial, game->isNewBattleTutorial);
    }
    if (const PlayerUnit* player = Player()) {
        SetKeyValue(SaveKey::PlayerMoral, player->moral.currentMoral);
        SetKeyValue(SaveKey::PlayerMaxHp, player->maxHp);
        SetKeyValue(SaveKey::PlayerCurrentHp, player->currentHp);
        SetKeyValue(SaveKey::PlayerPoison, player->poison);
        SetKeyValue(SaveKey::PlayerBlood, player->blood);
        SetKeyValue(SaveKey::PlayerParalysis, player->paralysis);
        SetKeyValue(SaveKey::PlayerPetro, player->petro);
        SetKeyValue(SaveKey::PlayerPetroCount, player->petroCount);
        SetKeyValue(SaveKey::PlayerCurse, player->curse);
        SetKeyBool(SaveKey::PlayerBloodUp, player->bloodUP);
        SetKeyValue(SaveKey::PlayerNameId, player->nameID);
        // LoadStatus reads these six back and passes them to SetBase.
        const Status& s = player->status;
        SetKeyValue(SaveKey::PlayerVit, s.VIT);
        SetKeyValue(SaveKey::PlayerStr, s.STR);
        SetKeyValue(SaveKey::PlayerDex, s.DEX);
        SetKeyValue(SaveKey::PlayerInt, s.INT);
        SetKeyValue(SaveKey::PlayerMen, s.MEN);
        SetKeyValue(SaveKey::PlayerAgi, s.AGI);
    }
    // The level belongs to the status manager and not to the player unit, so it is saved even in a
    // scene without a player.
    if (const StatusManager* level = TheStatusManager()) {
        SetKeyValue(SaveKey::PlayerCurrentLevel, level->currentLevel);
    }
    if (const PlaceManager* places = PlaceManager::Inst(); places && places->knight) {
        SetKeyBool(SaveKey::KnightIsReturnAdventure, places->knight->isReturnAdventure);
        SetKeyBool(SaveKey::KnightIsOpenWarehouse, places->knight->isOpenWarehouse);
    }
}

void SDM::LoadParam() {
    if (GameManager* game = GameManager::Inst()) {
        // A damaged or hand-made save must not break the caps the run relies on.
        const float blood = GetKeyValue(SaveKey::CurrentBlood, 300.0f);
        // The test is written as blood >= 0 so that a value that is not a number fails it and
        // becomes 0; std::clamp would let such a value through. A stored -5 also gives 0, and
        // anything above MaxBlood gives MaxBlood.
        game->currentBlood =
            blood >= 0.0f ? std::min(blood, static_cast<float>(Const::Param::MaxBlood)) : 0.0f;
        // An integer cannot be "not a number", so a plain clamp is enough here.
        game->currentGem =
            std::clamp(GetKeyValue(SaveKey::CurrentGem, DefaultGem), 0, Const::Param::MaxGem);
        // Floors count from 1, and the upper end is the tower's height in the current scene
        // setting, not the one in force when the game was saved.
        game->currentFloor = LoadedInt(SaveKey::CurrentFloor, 1, 1, MaxFloor());
        // The defaults describe a game never saved before: it is new and its battle tutorial is
        // still to come, while the other flags are off.
        game->inRoom = GetKeyBool(SaveKey::InRoom, false);
        game->isDeadman = GetKeyBool(SaveKey::IsDeadman, false);
        game->isNewGame = GetKeyBool(SaveKey::IsNewGame, true);
        game->isNewCharacter = GetKeyBool(SaveKey::IsNewCharacter, false);
        game->isDeleteAds = GetKeyBool(SaveKey::IsDeleteAds, false);
        game->isNewBattleTutorial = GetKeyBool(SaveKey::IsNewBattleTutorial, true);
    }
    if (StatusManager* level = TheStatusManager()) {
        // The upper end is the status manager's own maximum, so lowering that setting also holds
        // back levels from older saves.
        level->currentLevel = LoadedInt(SaveKey::PlayerCurrentLevel, 1, 1, level->maxLevel);
    }
    if (PlaceManager* places = PlaceManager::Inst(); places && places->knight) {
        places->knight->isReturnAdventure = GetKeyBool(SaveKey::KnightIsReturnAdventure, false);
        places->knight->isOpenWarehouse = GetKeyBool(SaveKey::KnightIsOpenWarehouse, false);
    }
}

void SDM::LoadPlayerUnit(PlayerUnit& playerUnit, float defaultMaxHp) {
    // A name id of -1 stands for a save without a knight. In that case the default character is
    // created, and neither the name id nor the maximum HP is taken from the save.
    const int nameId = GetKeyValue(SaveKey::PlayerNameId, -1);
    if (nameId == -1) {
        if (GameManager* game = GameManager::Inst()) {
            game->CreateNewCharacter(DefaultCharaId);
        }
    } else {
        playerUnit.nameID = nameId;
        playerUnit.maxHp = LoadedFloat(SaveKey::PlayerMaxHp, defaultMaxHp, 1.0f, kMaxFigure);
    }
    // Must follow the maximum HP, which is both the default and the upper end here. With a maximum
    // of 120, a missing key gives a full 120 and a stored 500 cannot come through. Zero is
    // allowed, so a fallen knight stays fallen.
    playerUnit.currentHp =
        LoadedFloat(SaveKey::PlayerCurrentHp, playerUnit.maxHp, 0.0f, playerUnit.maxHp);
    playerUnit.poison = LoadedInt(SaveKey::PlayerPoison, 0, 0, kMaxCount);
    playerUnit.blood = LoadedInt(SaveKey::PlayerBlood, 0, 0, kMaxCount);
    playerUnit.paralysis = LoadedInt(SaveKey::PlayerParalysis, 0, 0, kMaxCount);
    playerUnit.petro = LoadedInt(SaveKey::PlayerPetro, 0, 0, kMaxCount);
    playerUnit.petroCount = LoadedInt(SaveKey::PlayerPetroCount, 0, 0, kMaxCount);
    playerUnit.curse = LoadedInt(SaveKey::PlayerCurse, 0, 0, kMaxCount);
    playerUnit.bloodUP = GetKeyBool(SaveKey::PlayerBloodUp, false);
}

void SDM::LoadStatus(Status& status, float defaultVit, float defaultStr, float defaultDex,
                     float defaultInt, float defaultMen, float defaultAgi) {
    // The upper end for all six figures is the status manager's maxStatus, or the general limit
    // for figures in a scene without that manager.
    const StatusManager* level = TheStatusManager();
    const float most = level != nullptr ? level->maxStatus : kMaxFigure;
    const auto stat = [&](SaveKey key, float defaultValue) {
        return LoadedFloat(key, defaultValue, 0.0f, most);
    };
    // SetBase takes six values of one type, so two swapped arguments would still compile. The
    // order is VIT, STR, DEX, INT, MEN, AGI, as in this method's own parameters.
    status.SetBase(stat(SaveKey::PlayerVit, defaultVit), stat(SaveKey::PlayerStr, defaultStr),
                   stat(SaveKey::PlayerDex, defaultDex), stat(SaveKey::PlayerInt, defaultInt),
                   stat(SaveKey::PlayerMen, defaultMen), stat(SaveKey::PlayerAgi, defaultAgi));
}

// --- Places ---

void SDM::SavePlace(const PlaceManager& placeManager) {
    // The manager holds pointers, which mean nothing in a later run, so the number of each place
    // is stored and LoadPlace turns it back into a pointer.
    SetKeyValue(SaveKey::PlaceCurrent,
                static_cast<int>(GetPlaceType(placeManager, placeManager.currentPlace)));
    SetKeyValue(SaveKey::PlacePrev,
                static_cast<int>(GetPlaceType(placeManager, placeManager.prevPlace)));
}

void SDM::LoadPlace(PlaceManager& placeManager) {
    // A save without these keys starts at the knight with no previous place.
    const int current = GetKeyValue(SaveKey::PlaceCurrent, static_cast<int>(PlaceType::Knight));
    const int prev = GetKeyValue(SaveKey::PlacePrev, static_cast<int>(PlaceType::Null));
    placeManager.currentPlace = GetBasePlace(placeManager, static_cast<PlaceType>(current));
    // If the stored number leads to no place in this scene, the knight is used. The previous place
    // is dropped too, even if its own number is good, because it belonged to a position that was
    // not restored.
    if (placeManager.currentPlace == nullptr) {
        placeManager.currentPlace = placeManager.knight;
        placeManager.prevPlace = nullptr;
        return;
    }
    // Null is a normal result here and means that there is no previous place.
    placeManager.prevPlace = GetBasePlace(placeManager, static_cast<PlaceType>(prev));
}

SDM::PlaceType SDM::GetPlaceType(const PlaceManager& placeManager, const BasePlace* place) {
    // Tested before the search, because a null pointer would otherwise match the first type that
    // has no place in this scene and be saved under that number.
    if (place == nullptr) {
        return PlaceType::Null;
    }
    // Starts at 1 since 0 is Null. If two types share one place, the lower number is the one
    // saved.
    for (int type = 1; type < kPlaceTypeCount; ++type) {
        if (placeManager.PlaceAt(type) == place) {
            return static_cast<PlaceType>(type);
        }
    }
    // A place the manager does not list under a number is saved like no place at all.
    return PlaceType::Null;
}

// The reverse of GetPlaceType. LoadPlace passes on the stored number as it is, so PlaceAt also has
// to answer for numbers that match no type.
BasePlace* SDM::GetBasePlace(const PlaceManager& placeManager, PlaceType type) {
    return placeManager.PlaceAt(static_cast<int>(type));
}

// --- Battle ---

void SDM::SaveBattle() {
    const BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr) {
        return;
    }
    // Written in and out of combat, so that the end of a fight turns the flag off in the save. The
    // detailed keys below then still hold the last fight, and LoadBattleForInit passes over them
    // because of this flag.
    SetKeyBool(SaveKey::BattleInCombat, battle->inCombat);
    if (battle->inCombat) {
        const BattleManager& b = *battle;
        SetKeyValue(SaveKey::BattleGenerateEnemyNumber, b.GenerateEnemyNumber);
        SetKeyBool(SaveKey::BattleIsEnemyTurn, b.isEnemyTurn);
        SetKeyBool(SaveKey::BattleUseItemIsActed, b.useItemIsActed);
        SetKeyBool(SaveKey::BattleChangeEquipIsActed, b.changeEquipIsActed);
        SetKeyValue(SaveKey::BattleGuard, b.guard);
        SetKeyValue(SaveKey::BattleEscapeCost, b.escapeCost);
        SetKeyValue(SaveKey::BattleGuardCost, b.guardCost);
        SetKeyBool(SaveKey::BattleIsActed, b.isActed);
        SetKeyBool(SaveKey::BattleSuccessEscape, b.successEscape);
        SetKeyValue(SaveKey::BattleTempAttackDamage, b.tempAttackDamage);
        SetKeyValue(SaveKey::BattleTempMagicDamage, b.tempMagicDamage);
        SetKeyValue(SaveKey::BattleTempEvasion, b.tempEvasion);
        SetKeyValue(SaveKey::BattleParryProbability, b.parryProbability);
        SetKeyBool(SaveKey::BattleOneTimeUseItem, b.onetimeUseItem);
        SetKeyBool(SaveKey::BattleOneTimeChangeEquip, b.onetimeChangeEquip);
        // The action is saved by its id, with -1 for none, and is looked up in the action table
        // again on load.
        SetKeyValue(SaveKey::BattleParryActionId,
                    b.parryActionData != nullptr ? b.parryActionData->ActionId : -1);
        SetKeyValue(SaveKey::BattleActionGaugeCount, b.actionGauge.count);
        SetKeyValue(SaveKey::BattleActionGaugeMaxPoint, b.actionGauge.maxPoint);
        SetKeyValue(SaveKey::BattleActionGaugePoint, b.actionGauge.point);
        SetKeyValue(SaveKey::BattlePlaceBgIndex, b.backgroundNumberIndex);
        SetKeyValue(SaveKey::EnemyMaxHp, b.enemy.maxHp);
        SetKeyValue(SaveKey::EnemyCurrentHp, b.enemy.currentHp);
        SetKeyBool(SaveKey::EnemyIsGuardBreak, b.enemy.isGuardBreak);
        SetKeyValue(SaveKey::EnemyTempGuardBreak, b.enemy.tempGuardBreak);
        SetKeyValue(SaveKey::EnemyAiCurrentTurn, b.enemyAI.currentTurn);
        SetKeyValue(SaveKey::EnemyAiWaitTurn, b.enemyAI.waitTurn);
        SetKeyBool(SaveKey::EnemyAiIsSkillWait, b.enemyAI.isSkillWait);
        SetKeyValue(SaveKey::EnemyAiStun, b.enemyAI.stun);
        SetKeyValue(SaveKey::EnemyAiNextSkillId, b.enemyAI.nextSkillId);
        SetKeyBool(SaveKey::EnemyAiIsCursedByCurrentEnemy, b.enemyAI.isCursedByCurrentEnemy);
    }
    // Outside the combat branch, so the reward keys are also brought up to date when no fight is
    // running. LoadBattleForInit reads them for a saved fight only; in other cases
    // LoadBattleRewardInfo must be called directly.
    SaveBattleRewardInfo();
}

void SDM::SaveBattleRewardInfo() {
    if (const BattleManager* b = BattleManager::Inst()) {
        SetKeyBool(SaveKey::BattleIsRewardExists, b->battleRewardExists);
        SetKeyValue(SaveKey::BattleRewardType, static_cast<int>(b->battleRewardType));
        SetKeyValue(SaveKey::BattleRewardId, b->battleRewardID);
        SetKeyBool(SaveKey::BattleCouldTreasureBox, b->couldTreasureBox);
        SetKeyBool(SaveKey::BattleIsTreasureBox, b->isTreasureBox);
    }
}

void SDM::LoadBattleRewardInfo() {
    if (BattleManager* b = BattleManager::Inst()) {
        // The defaults describe a battle without a reward: the flag is off and the id is -1.
        b->battleRewardExists = GetKeyBool(SaveKey::BattleIsRewardExists, false);
        b->battleRewardType =
            static_cast<BattleManager::RewardType>(GetKeyValue(SaveKey::BattleRewardType, 0));
        b->battleRewardID = GetKeyValue(SaveKey::BattleRewardId, -1);
        b->couldTreasureBox = GetKeyBool(SaveKey::BattleCouldTreasureBox, false);
        b->isTreasureBox = GetKeyBool(SaveKey::BattleIsTreasureBox, false);
    }
}

void SDM::LoadBattleForInit() {
    BattleManager* battle = BattleManager::Inst();
    // Without a saved fight nothing is touched, neither the battle's fields nor its reward, so
    // leftover keys from an earlier fight have no effect.
    if (battle == nullptr || !GetKeyBool(SaveKey::BattleInCombat, false)) {
        return;
    }
    BattleManager& b = *battle;
    b.inCombat = true;
    b.GenerateEnemyNumber = GetKeyValue(SaveKey::BattleGenerateEnemyNumber, 0);
    // The defaults from here on are mostly the battle's present values, so a key missing from the
    // save leaves its field as the battle had it.
    b.isEnemyTurn = GetKeyBool(SaveKey::BattleIsEnemyTurn, b.isEnemyTurn);
    b.useItemIsActed = GetKeyBool(SaveKey::BattleUseItemIsActed, b.useItemIsActed);
    b.changeEquipIsActed = GetKeyBool(SaveKey::BattleChangeEquipIsActed, b.changeEquipIsActed);
    // Guard and the temporary figures may be negative, so their range reaches below zero. The
    // costs stop at 0.
    b.guard = LoadedFloat(SaveKey::BattleGuard, b.guard, -kMaxFigure, kMaxFigure);
    b.escapeCost = LoadedInt(SaveKey::BattleEscapeCost, b.escapeCost, 0, kMaxCount);
    b.guardCost = LoadedInt(SaveKey::BattleGuardCost, b.guardCost, 0, kMaxCount);
    b.isActed = GetKeyBool(SaveKey::BattleIsActed, b.isActed);
    b.successEscape = GetKeyBool(SaveKey::BattleSuccessEscape, b.successEscape);
    b.tempAttackDamage =
        LoadedFloat(SaveKey::BattleTempAttackDamage, b.tempAttackDamage, -kMaxFigure, kMaxFigure);
    b.tempMagicDamage =
        LoadedFloat(SaveKey::BattleTempMagicDamage, b.tempMagicDamage, -kMaxFigure, kMaxFigure);
    b.tempEvasion = LoadedFloat(SaveKey::BattleTempEvasion, b.tempEvasion, -kMaxFigure, kMaxFigure);
    b.parryProbability =
        LoadedFloat(SaveKey::BattleParryProbability, b.parryProbability, -kMaxFigure, kMaxFigure);
    b.onetimeUseItem = GetKeyBool(SaveKey::BattleOneTimeUseItem, b.onetimeUseItem);
    b.onetimeChangeEquip = GetKeyBool(SaveKey::BattleOneTimeChangeEquip, b.onetimeChangeEquip);
    const int parryId =
        GetKeyValue(SaveKey::BattleParryActionId,
                    b.parryActionData != nullptr ? b.parryActionData->ActionId : -1);
    const DataManager* data = DataManager::Inst();
    // The action comes from the table by its id. With -1, or without a data manager, the pointer
    // is cleared, so an action from before the load does not stay.
    b.parryActionData = data != nullptr && parryId != -1 ? data->GetActionData(parryId) : nullptr;
    b.actionGauge.count =
        LoadedFloat(SaveKey::BattleActionGaugeCount, b.actionGauge.count, 0.0f, kMaxFigure);
    b.actionGauge.maxPoint =
        LoadedFloat(SaveKey::BattleActionGaugeMaxPoint, b.actionGauge.maxPoint, 0.0f, kMaxFigure);
    // Read after maxPoint, which is its upper end. With a maximum of 50, a stored 80 cannot come
    // through.
    b.actionGauge.point = LoadedFloat(SaveKey::BattleActionGaugePoint, b.actionGauge.point, 0.0f,
                                      b.actionGauge.maxPoint);
    b.backgroundNumberIndex = GetKeyValue(SaveKey::BattlePlaceBgIndex, 0);
    // At least 1, and read before the current HP, whose upper end it is. The current HP itself may
    // be 0.
    b.enemy.maxHp = LoadedFloat(SaveKey::EnemyMaxHp, b.enemy.maxHp, 1.0f, kMaxFigure);
    b.enemy.currentHp =
        LoadedFloat(SaveKey::EnemyCurrentHp, b.enemy.currentHp, 0.0f, b.enemy.maxHp);
    b.enemy.isGuardBreak = GetKeyBool(SaveKey::EnemyIsGuardBreak, b.enemy.isGuardBreak);
    b.enemy.tempGuardBreak =
        LoadedFloat(SaveKey::EnemyTempGuardBreak, b.enemy.tempGuardBreak, -kMaxFigure, kMaxFigure);
    b.enemyAI.currentTurn =
        LoadedInt(SaveKey::EnemyAiCurrentTurn, b.enemyAI.currentTurn, 0, kMaxCount);
    // -1: no skill reserved.
    b.enemyAI.waitTurn = LoadedInt(SaveKey::EnemyAiWaitTurn, b.enemyAI.waitTurn, -1, kMaxCount);
    b.enemyAI.isSkillWait = GetKeyBool(SaveKey::EnemyAiIsSkillWait, b.enemyAI.isSkillWait);
    b.enemyAI.stun = LoadedInt(SaveKey::EnemyAiStun, b.enemyAI.stun, 0, kMaxCount);
    // Falls back to -1 and not to the present value, unlike the fields around it, so a skill
    // chosen before the load is not carried over.
    b.enemyAI.nextSkillId = GetKeyValue(SaveKey::EnemyAiNextSkillId, -1);
    b.enemyAI.isCursedByCurrentEnemy =
        GetKeyBool(SaveKey::EnemyAiIsCursedByCurrentEnemy, b.enemyAI.isCursedByCurrentEnemy);
    LoadBattleRewardInfo();
}

// Reads the stored number and not the battle manager's field, so it works without a battle
// manager. SaveBattle writes this key during combat only, so outside a fight it may still be the
// number of the last one.
int SDM::GetGenerateEnemyNumber() {
    return GetKeyValue(SaveKey::BattleGenerateEnemyNumber, 0);
}

// --- Warehouse, monster book, knights order, game over, the rest ---

void SDM::SaveStorage() {
    const StorageManager* storage = StorageManager::Inst();
    if (storage == nullptr) {
        return;
    }
    // Builds the warehouse text straight from the storage, for use with or without memos.
    auto encodeItems = [storage] {
        std::vector<EquipEntry> items;
        for (const auto& piece : storage->storageItemList) {
            items.push_back(EntryOf(*piece));
        }
        return save_codec::EncodeEquipList(items);
    };
    // One relic for each dead character: the name id and then the pieces left behind. A character
    // without pieces still gets an entry.
    auto encodeRelics = [storage] {
        std::vector<save_codec::Relic> relics;
        for (int i = 0; i < storage->GetCountDeadChara(); ++i) {
            save_codec::Relic relic{storage->GetDeadCharacterId(i), {}};
            for (int j = 0; j < storage->GetCountDeadItem(i); ++j) {
                relic.equipment.push_back(EntryOf(*storage->GetDeadItem(i, j)));
            }
            relics.push_back(std::move(relic));
        }
        return save_codec::EncodeRelicList(relics);
    };
    ListMemos* memos = Memos();
    if (memos == nullptr) {
        SetKeyString(SaveKey::StorageEquipList, encodeItems());
        SetKeyString(SaveKey::StorageDeadChrEquipList, encodeRelics());
    } else {
        std::vector<int>& numbers = memos->numbers;
        // Both lists below share this scratch vector. The first text must be stored before the
        // vector is emptied for the second.
        numbers.clear();
        for (const auto& piece : storage->storageItemList) {
            const EquipEntry entry = EntryOf(*piece);
            numbers.insert(numbers.end(), {entry.id, entry.power});
        }
        SetKeyString(SaveKey::StorageEquipList,
                     memos->storage.Text(std::span<const int>(numbers), encodeItems));
        numbers.clear();
        for (int i = 0; i < storage->GetCountDeadChara(); ++i) {
            // The number of pieces goes in after the name id to keep the relics apart. Without it,
            // 5, 10, 1 could be character 5 with piece 10 at level 1, or three characters without
            // pieces. With it, the first case is 5, 1, 10, 1 and the second is 5, 0, 10, 0, 1, 0.
            numbers.insert(numbers.end(),
                           {storage->GetDeadCharacterId(i), storage->GetCountDeadItem(i)});
            for (int j = 0; j < storage->GetCountDeadItem(i); ++j) {
                const EquipEntry entry = EntryOf(*storage->GetDeadItem(i, j));
                numbers.insert(numbers.end(), {entry.id, entry.power});
            }
        }
        SetKeyString(SaveKey::StorageDeadChrEquipList,
                     memos->relics.Text(std::span<const int>(numbers), encodeRelics));
    }
    SetKeyValue(SaveKey::StorageExpandLevel, storage->expandLevel);
}

void SDM::LoadStorage() {
    StorageManager* storage = StorageManager::Inst();
    if (storage == nullptr) {
        return;
    }
    // Both lists are emptied first, so loading twice does not double the warehouse or the relics.
    storage->ClearItemList();
    storage->ClearDeadItemList();
    for (const EquipEntry& entry :
         save_codec::DecodeStorageEquipList(GetKeyString(SaveKey::StorageEquipList, ""))) {
        storage->AddStorageItem(MakePiece(entry));
    }
    for (const save_codec::Relic& relic :
         save_codec::DecodeRelicList(GetKeyString(SaveKey::StorageDeadChrEquipList, ""))) {
        std::vector<StorageManager::Piece> pieces;
        for (const EquipEntry& entry : relic.equipment) {
            // A piece whose id has no table row is left out. The relic is still added below, even
            // if none of its pieces remain, so the dead character is not forgotten.
            if (auto piece = MakePiece(entry)) {
                pieces.push_back(std::move(piece));
            }
        }
        storage->AddDeadItemList(relic.nameId, std::move(pieces), false);
    }
    // A damaged count must not give the warehouse pages that cannot be bought.
    storage->expandLevel =
        std::clamp(GetKeyValue(SaveKey::StorageExpandLevel, 0), 0, Const::Param::MaxExpandStorage);
    // isFirstDead has no key of its own. It follows from the relics, so this must come after they
    // are loaded: no relic gives false, one or more gives true.
    if (GameOverManager* gameOver = GameOverManager::Inst()) {
        gameOver->isFirstDead = storage->GetCountDeadChara() > 0;
    }
}

void SDM::SaveMonsterCollection() {
    if (const MonsterCollection* book = MonsterCollection::Inst()) {
        // The list already consists of plain ids, so the memo can look at it directly and the
        // shared scratch vector is not needed. The span does not own the ids and is used up before
        // the list can change.
        const std::span<const int> ids(book->registeredMonsterList);
        auto encode = [ids] { return save_codec::EncodeIntList(ids); };
        ListMemos* memos = Memos();
        SetKeyString(SaveKey::MonsterCollectionList,
                     memos != nullptr ? memos->monsters.Text(ids, encode) : encode());
    }
}

void SDM::LoadMonsterCollection() {
    if (MonsterCollection* book = MonsterCollection::Inst()) {
        // The list is emptied and each id is then registered through MonsterSlay instead of being
        // copied in, so that method's own rules for adding a monster hold on load as well.
        book->registeredMonsterList.clear();
        for (int id : save_codec::DecodeIntList(GetKeyString(SaveKey::MonsterCollectionList, ""))) {
            book->MonsterSlay(id);
        }
    }
}

void SDM::SaveKnightStatus() {
    // currentMaxKnightExp, surpulsKnightExp and isDeparture are not saved; LoadKnightStatus sets
    // them anew.
    if (const KnightsStatus* k = KnightsStatus::Inst()) {
        SetKeyValue(SaveKey::KnightStatusPrevTowerProgress, k->prevTowerProgress);
        SetKeyValue(SaveKey::KnightStatusPrevMonsterCollectionProgress,
                    k->prevMonsterCollectionProgress);
        SetKeyValue(SaveKey::KnightStatusCurrentGetExp, k->currentGetExp);
        SetKeyValue(SaveKey::KnightStatusCurrentKnightsLevel, k->currentKnightsLevel);
        SetKeyValue(SaveKey::KnightStatusCurrentKnightsExp, k->currentKnightsExp);
        SetKeyValue(SaveKey::KnightStatusTotalGetBlood, k->totalGetBlood);
        SetKeyValue(SaveKey::KnightStatusDeathCount, k->deathCount);
        SetKeyValue(SaveKey::KnightStatusRestartCount, k->restartCount);
        SetKeyValue(SaveKey::KnightStatusTowerProgress, k->towerProgress);
        SetKeyValue(SaveKey::KnightStatusLevelOfContribution, k->levelOfContribution);
    }
}

void SDM::LoadKnightStatus() {
    KnightsStatus* k = KnightsStatus::Inst();
    if (k == nullptr) {
        return;
    }
    // The upper end for both tower progress values. They count floors and so start at 1, while the
    // monster progress starts at 0.
    const int maxFloor = MaxFloor();
    k->prevTowerProgress = LoadedInt(SaveKey::KnightStatusPrevTowerProgress, 1, 1, maxFloor);
    k->prevMonsterCollectionProgress =
        LoadedInt(SaveKey::KnightStatusPrevMonsterCollectionProgress, 0, 0, kMaxCount);
    k->currentGetExp = LoadedFloat(SaveKey::KnightStatusCurrentGetExp, 0.0f, 0.0f, kMaxFigure);
    // The order's level reads the level table by position.
    k->currentKnightsLevel = LoadedInt(SaveKey::KnightStatusCurrentKnightsLevel, 1, 1,
                                       content_limits::kRequiredLevelRows);
    k->currentKnightsExp =
        LoadedFloat(SaveKey::KnightStatusCurrentKnightsExp, 0.0f, 0.0f, kMaxFigure);
    k->totalGetBlood = LoadedFloat(SaveKey::KnightStatusTotalGetBlood, 0.0f, 0.0f, kMaxFigure);
    k->deathCount = LoadedInt(SaveKey::KnightStatusDeathCount, 0, 0, kMaxCount);
    k->restartCount = LoadedInt(SaveKey::KnightStatusRestartCount, 0, 0, kMaxCount);
    k->towerProgress = LoadedInt(SaveKey::KnightStatusTowerProgress, 1, 1, maxFloor);
    k->levelOfContribution = LoadedInt(SaveKey::KnightStatusLevelOfContribution, 0, 0, kMaxCount);
    // Not read from the save but asked for after the level and the experience are in place, so
    // this line must stay below them.
    k->currentMaxKnightExp = k->GetNextExp();
    k->surpulsKnightExp = 0;
    // True from floor 2 upwards; on floor 1, or without a game manager, it is false. The floor is
    // the one LoadParam has just set, so running this method first would judge by the old floor.
    const GameManager* game = GameManager::Inst();
    k->isDeparture = game != nullptr && game->currentFloor > 1;
}

void SDM::SaveGameOver() {
    if (const GameOverManager* gameOver = GameOverManager::Inst()) {
        // The manager's other flag, isFirstDead, is left out because LoadStorage works it out from
        // the relics.
        SetKeyBool(SaveKey::GameOverIsRevivalByGem, gameOver->isRevivaledByGem);
    }
}

void SDM::LoadGameOver() {
    if (GameOverManager* gameOver = GameOverManager::Inst()) {
        gameOver->isRevivaledByGem = GetKeyBool(SaveKey::GameOverIsRevivalByGem, false);
    }
}

void SDM::SaveOther() {
    if (const ItemManager* items = ItemManager::Inst()) {
        SetKeyBool(SaveKey::ItemManagerIsDiscount, items->isDiscount);
    }
    // These flags belong to the same game manager as those in SaveParam but travel in this group,
    // so a new flag has to be added to the save and load methods of the same pair.
    if (const GameManager* game = GameManager::Inst()) {
        SetKeyBool(SaveKey::GameManagerIsNotFirstEncount, game->isNotFirstEncount);
        SetKeyBool(SaveKey::GameManagerLastBossAnswer01, game->lastBossAnswer01);
        SetKeyBool(SaveKey::GameManagerLastBossAnswer02, game->lastBossAnswer02);
        SetKeyBool(SaveKey::GameManagerLastBossAnswer03, game->lastBossAnswer03);
        SetKeyBool(SaveKey::GameManagerShowEnding, game->showEnding);
    }
}

void SDM::LoadOther() {
    if (ItemManager* items = ItemManager::Inst()) {
        // Each flag in this group is off when its key is missing, as in a new game.
        items->isDiscount = GetKeyBool(SaveKey::ItemManagerIsDiscount, false);
    }
    if (GameManager* game = GameManager::Inst()) {
        game->isNotFirstEncount = GetKeyBool(SaveKey::GameManagerIsNotFirstEncount, false);
        game->lastBossAnswer01 = GetKeyBool(SaveKey::GameManagerLastBossAnswer01, false);
        game->lastBossAnswer02 = GetKeyBool(SaveKey::GameManagerLastBossAnswer02, false);
        game->lastBossAnswer03 = GetKeyBool(SaveKey::GameManagerLastBossAnswer03, false);
        game->showEnding = GetKeyBool(SaveKey::GameManagerShowEnding, false);
    }
}

// --- Treasure game, first story ---

void SDM::SaveTreasure(const Treasure& t) {
    // Save() does not include the treasure game, so the object being played must be handed in
    // here.
    SetKeyValue(SaveKey::TreasureTrapDifficulty, t.trapDifficulty);
    SetKeyString(SaveKey::TreasureTrapPanelList, save_codec::EncodeIntList(t.trapPanelList));
    SetKeyString(SaveKey::TreasurePanelStatus, save_codec::EncodeIntList(t.panelStatus));
    SetKeyValue(SaveKey::TreasureTrapScore, t.trapScore);
    SetKeyValue(SaveKey::TreasureSuccessNumber, t.successNumber);
    SetKeyValue(SaveKey::TreasureLeftoverChance, t.leftoverChance);
    SetKeyValue(SaveKey::TreasureEyeQuantity, t.eyeQuantity);
    SetKeyValue(SaveKey::TreasureKeyQuantity, t.keyQuantity);
    SetKeyBool(SaveKey::TreasureUseEye, t.useEye);
    SetKeyBool(SaveKey::TreasureUseKey, t.useKey);
    SetKeyBool(SaveKey::TreasureEndGame, t.endGame);
    SetKeyValue(SaveKey::TreasureChestStatus, t.chestStatus);
    SetKeyValue(SaveKey::TreasureSceneStatus, t.sceneStatus);
    SetKeyValue(SaveKey::TreasureSaveChestEvent, t.saveChestEvent);
    // Set after all the values, so the mark stands for a full set of treasure keys.
    SaveTreausreSaveExist(true);
}

void SDM::LoadTreasure(Treasure& t) {
    // The single values fall back on what the object already holds, so a missing key changes
    // nothing. The existence mark is not looked at here; callers have to ask IsTreasureSaveExist
    // first.
    t.trapDifficulty = GetKeyValue(SaveKey::TreasureTrapDifficulty, t.trapDifficulty);
    SetIntListData(GetKeyString(SaveKey::TreasureTrapPanelList, ""), t.trapPanelList);
    SetIntListData(GetKeyString(SaveKey::TreasurePanelStatus, ""), t.panelStatus);
    t.trapScore = GetKeyValue(SaveKey::TreasureTrapScore, t.trapScore);
    t.successNumber = GetKeyValue(SaveKey::TreasureSuccessNumber, t.successNumber);
    t.leftoverChance = GetKeyValue(SaveKey::TreasureLeftoverChance, t.leftoverChance);
    t.useEye = GetKeyBool(SaveKey::TreasureUseEye, t.useEye);
    t.useKey = GetKeyBool(SaveKey::TreasureUseKey, t.useKey);
    t.endGame = GetKeyBool(SaveKey::TreasureEndGame, t.endGame);
    t.chestStatus = GetKeyValue(SaveKey::TreasureChestStatus, t.chestStatus);
    t.sceneStatus = GetKeyValue(SaveKey::TreasureSceneStatus, t.sceneStatus);
    t.saveChestEvent = GetKeyValue(SaveKey::TreasureSaveChestEvent, t.saveChestEvent);
}

// Passing false takes away the mark alone. The treasure values stay under their keys until the
// next SaveTreasure writes over them.
void SDM::SaveTreausreSaveExist(bool exists) {
    SetKeyBool(SaveKey::TreasureSaveExists, exists);
}

bool SDM::IsTreasureSaveExist() {
    return GetKeyBool(SaveKey::TreasureSaveExists, false);
}

bool SDM::IsShowedFirstStory() {
    return GetKeyBool(SaveKey::TitleIsShowedFirstStory, false);
}

void SDM::SetFlagShowedFirstStory() {
    SetKeyBool(SaveKey::TitleIsShowedFirstStory, true);
}

// --- Names and early builds ---

int SDM::GetRandomPlayerNameListId() {
    // Gathers the ids of the name table's rows; the choice itself is made in save_rules, which
    // gets the save store, these ids and a source of random numbers. Without a data manager the
    // list is empty, so the rule must be able to answer for that.
    std::vector<int> nameIds;
    if (const DataManager* data = DataManager::Inst()) {
        for (const Entity_Name::Param& row : data->nameList()) {
            nameIds.push_back(row.ID);
        }
    }
    return save_rules::GetRandomPlayerNameListId(
        SaveStore(), nameIds, [](int lo, int hi) { return Random::Shared().Range(lo, hi); });
}

bool SDM::IsHaveTestVersionData() {
    return save_rules::IsHaveTestVersionData(SaveStore());
}

void SDM::ResetTestVersionData() {
    // The rule flushes the file behind the save store's back; this replaces a save point still
    // waiting for the frame's end (it would bring back what the reset removed).
    if (save_rules::ResetTestVersionData(SaveStore())) {
        // Runs only if the rule reports a reset. Otherwise a waiting save point is left to be
        // written in the usual way.
        FlushSaveStoreNow();
    }
}

}  // namespace bs
