/*
 * Holds the run's currencies, carried items and equipment, and builds the bar at the top of the
 * screen along with the cancel button and the invisible covers that block presses. SingletonAwake
 * prepares the material stores and the widgets; Init loads the save and refreshes the display from
 * the fields. Blood and gems change through methods that cap or refuse and then rewrite the
 * figure, so the text follows the value. Other managers are looked up at each use and may be
 * absent. Update turns flags into the visibility of the menu cover and the dummy command.
 */
#include "run/game_manager.h"

#include <algorithm>
#include <string>

#include "battle/battle_manager.h"
#include "character/game_over_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "data/const.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"

namespace bs {
namespace {

constexpr float kResetStatusValue = 5.0f;

// Drops the fraction instead of rounding, so 12.9 blood shows as 12 and the figure does not
// promise more than ReduceBlood can take.
std::string Trunc(float value) {
    return std::to_string(static_cast<long long>(value));
}

void PlayGemUse(Engine& engine) {
    Mixer& mixer = engine.GetMixer();
    // Takes the first idle effect channel; when all of them are busy the sound is dropped rather
    // than cutting off another.
    for (int i = 0; i < mixer.EffectCount(); ++i) {
        if (!mixer.Effect(i).IsPlaying()) {
            mixer.Effect(i).Play(engine.GetResources().GetSound("Sounds/AudioClipGemUse"));
            return;
        }
    }
}

}  // namespace

GameManager::GameManager(StoreSettings stores)
    : valuableItem(0, stores.valuableCapacity),
      materialItem01(stores.materialStack, stores.materialCapacity),
      materialItem02(stores.materialStack, stores.materialCapacity) {
    // The ID ranges are set here so that they are in place when SingletonAwake calls MaterialInit
    // on both stores.
    materialItem01.minMaterialID = stores.material01Min;
    materialItem01.maxMaterialID = stores.material01Max;
    materialItem02.minMaterialID = stores.material02Min;
    materialItem02.maxMaterialID = stores.material02Max;
}

void GameManager::SingletonAwake() {
    materialItem01.MaterialInit();
    materialItem02.MaterialInit();
    BuildView();
}

void GameManager::SingletonStart() {
    showDummyCommand = false;
    // Update covers the menu button while the battle's isActable is false, so setting it here
    // frees the button at the start.
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->isActable = true;
    }
}

void GameManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    auto bar = canvas.Add<ui::Panel>("hud.bar", Rect{0, 0, kCanvasWidth, 96});
    bar->color = Color::Hex(0x140f14, 0.85f);
    // Each currency's figure stands beside its icon, so that neither is a bare number.
    bar->Add<ui::Image>("hud.blood.icon", Rect{20, 28, 40, 40})->picture = "Images/UI/Blood";
    bar->Add<ui::Image>("hud.gems.icon", Rect{336, 28, 40, 40})->picture = "Images/UI/Gem";
    bloodText = bar->Add<ui::Text>("hud.blood", Rect{68, 24, 260, 48});
    bloodText->style.size = 32;
    bloodText->color = Color::Hex(0xb03a2e);
    gemText = bar->Add<ui::Text>("hud.gems", Rect{384, 24, 150, 48});
    gemText->style.size = 32;
    gemText->color = Color::Hex(0x6fc3df);
    moralImage = bar->Add<ui::Image>("hud.moral", Rect{646, 4, 56, 56});
    // The knight's morale picks the picture (Moral::SetMoralImage); the word beside it says what
    // the picture stands for (the tutorial's page on morale is titled with the same word).
    // Under the picture: the Items button stands to its left.
    auto moralLabel = bar->Add<ui::Text>("hud.moral.label", Rect{640, 60, 76, 34});
    moralLabel->style.size = 20;
    moralLabel->style.hAlign = HAlign::Center;
    moralLabel->style.vAlign = VAlign::Middle;
    moralLabel->style.wrap = false;
    moralLabel->bestFit = true;
    moralLabel->minSize = 14;
    moralLabel->maxSize = 20;
    moralLabel->color = Color::Hex(0xe8dcc8);
    GetScene().Create<LocalizationComponents>(moralLabel, StringKey::TUTORIAL_03_TITLE);
    cancelButton = canvas.Add<ui::Button>("hud.cancel", Rect{520, 1180, 180, 80}, "Cancel");
    cancelButton->SetActive(false);
    cancelButton->onClick = [this] { OnClickCancel(); };
    dummyCommand = canvas.Add<ui::Panel>("hud.dummyCommand", Rect{60, 720, 600, 488});
    dummyCommand->color = Color::Hex(0x2a2230);
    dummyCommand->raycastTarget = true;
    dummyCommand->SetActive(false);
    // This panel and the next are fully transparent but still catch presses, so what lies beneath
    // can't be tapped while they are active. They are added after the other widgets because later
    // children lie on top.
    menuButtonCover = canvas.Add<ui::Panel>("hud.menuCover", Rect{0, 1200, 200, 80});
    menuButtonCover->color = Color::Black().WithAlpha(0.0f);
    menuButtonCover->raycastTarget = true;
    menuButtonCover->SetActive(false);
    // Begins at y 96, where the bar ends, so the bar itself stays uncovered.
    retireCover = canvas.Add<ui::Panel>("hud.retireCover", Rect{0, 96, kCanvasWidth, 1184});
    retireCover->color = Color::Black().WithAlpha(0.0f);
    retireCover->raycastTarget = true;
    retireCover->SetActive(false);
}

void GameManager::Update(double) {
    // Only the registered instance drives the widgets. They are used below without a null check,
    // so BuildView has to have run by then.
    if (!IsRegisteredInstance()) {
        return;
    }
    dummyCommand->SetActive(showDummyCommand);
    const BattleManager* battle = BattleManager::Inst();
    // Either reason is enough to cover the button: the flag set by SetControllerCover, or a battle
    // that is not actable. With no battle only the flag counts.
    menuButtonCover->SetActive(isMenuButtonNotActable || (battle != nullptr && !battle->isActable));
}

// Prefers the battle's own player and searches the scene only when there is no battle or it has
// none; the result can still be null.
PlayerUnit* GameManager::Player() const {
    if (BattleManager* battle = BattleManager::Inst(); battle != nullptr && battle->player) {
        return battle->player;
    }
    return GetScene().Find<PlayerUnit>();
}

void GameManager::Init() {
    if (PlayerUnit* player = Player()) {
        player->Init();
    }
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Load();
    }
    // These come after the load so that the bar shows the values it left. DeadmanSwitcher is given
    // its own current flag just to reapply the tint.
    SetBloodText();
    SetGemText();
    DeadmanSwitcher(isDeadman);
    isActable = true;
}

void GameManager::GetBlood(int blood, bool addKnightStatusBlood) {
    // The amount held stays between 0 and MaxBlood, so a negative gain can't push it below zero:
    // 20 with -30 gives 0.
    currentBlood = std::clamp(currentBlood + static_cast<float>(blood), 0.0f,
                              static_cast<float>(Const::Param::MaxBlood));
    if (addKnightStatusBlood) {
        if (KnightsStatus* order = KnightsStatus::Inst()) {
            // The total receives the amount as passed in, not what was left of it after clamping.
            order->TotalBloodCount(static_cast<float>(blood));
        }
    }
    SetBloodText();
}

bool GameManager::ReduceBlood(int blood) {
    // Refusing before anything is touched makes a payment all or nothing; spending exactly what is
    // held is allowed and leaves 0.
    if (currentBlood < static_cast<float>(blood)) {
        return false;
    }
    currentBlood -= static_cast<float>(blood);
    SetBloodText();
    return true;
}

void GameManager::SetBloodText() {
    if (bloodText) {
        bloodText->SetText(Trunc(currentBlood));
    }
}

void GameManager::AddGem(int gem, bool isSave) {
    currentGem = std::min(currentGem + gem, Const::Param::MaxGem);
    SetGemText();
    if (isSave) {
        SaveDataManager::SaveGemAndFlush(currentGem);
    }
}

// Refuses like ReduceBlood, and plays the sound only on success. It writes nothing to the save,
// unlike AddGem with isSave.
bool GameManager::ReduceGem(int gem) {
    if (currentGem < gem) {
        return false;
    }
    currentGem -= gem;
    SetGemText();
    PlayGemUse(GetEngine());
    return true;
}

void GameManager::SetGemText() {
    if (gemText) {
        gemText->SetText(std::to_string(currentGem));
    }
}

// An id of -1 is replaced by a random one. The resets at the end run even when there is no player.
void GameManager::CreateNewCharacter(int id) {
    if (id == -1) {
        id = SaveDataManager::GetRandomPlayerNameListId();
    }
    if (PlayerUnit* player = Player()) {
        player->nameID = id;
        const DataManager* data = DataManager::Inst();
        const Entity_Name::Param* row = data != nullptr ? data->GetNameData(id) : nullptr;
        if (row != nullptr) {
            player->status.SetBase(static_cast<float>(row->VIT), static_cast<float>(row->STR),
                                   static_cast<float>(row->DEX), static_cast<float>(row->INT),
                                   static_cast<float>(row->CHA), static_cast<float>(row->AGI));
        } else {
            log::Error("CreateNewCharacter: no Entity_Name row for id=" + std::to_string(id));
        }
        player->StatusCalc();
    }
    DeadmanSwitcher(false);
    isNotFirstEncount = false;
    isNewCharacter = true;
    if (GameOverManager* gameOver = GameOverManager::Inst()) {
        gameOver->isRevivaledByGem = false;
    }
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        order->levelOfContribution = 0;
    }
}

void GameManager::ResetStatus() {
    if (PlayerUnit* player = Player()) {
        player->status.SetBase(kResetStatusValue, kResetStatusValue, kResetStatusValue,
                               kResetStatusValue, kResetStatusValue, kResetStatusValue);
        player->StatusCalc();
    }
}

// The flag and the tint change together here; setting isDeadman directly would leave the picture
// in the old colour.
void GameManager::DeadmanSwitcher(bool status) {
    isDeadman = status;
    if (moralImage) {
        moralImage->color = status ? Color::Hex(0xff0000) : Color::White();
    }
}

// The large cover changes at once, the menu button's only at the next Update, which reads the
// flag.
void GameManager::SetControllerCover(bool status) {
    if (retireCover) {
        retireCover->SetActive(status);
    }
    isMenuButtonNotActable = status;
}

void GameManager::SetCancel(std::function<void()> action) {
    cancelAction_ = std::move(action);
    if (cancelButton) {
        cancelButton->SetActive(true);
    }
}

void GameManager::OnClickCancel() {
    if (cancelAction_) {
        // The action is copied because it may call SetCancel, which would replace the function
        // object while it is running.
        auto action = cancelAction_;
        action();
    }
    if (cancelButton) {
        cancelButton->SetActive(false);
    }
}

void GameManager::WaitStart() {
    // self is a parameter rather than a capture: a coroutine copies its parameters into its frame,
    // while captures belong to the lambda object, which is gone after this statement.
    StartRoutine([](GameManager* self) -> Routine {
        co_await Wait(self->waitTime);
        self->isActable = true;
    }(this));
}

// The pointer is borrowed: the list still owns the piece, and removing it or clearing the list
// leaves the pointer dangling. Adding other pieces does not, as the list holds unique pointers.
Entity_EquipList::Param* GameManager::GetEquipItem(int index) const {
    if (index < 0 || index >= GetEquipItemCount()) {
        return nullptr;
    }
    return equipItemList_[static_cast<std::size_t>(index)].get();
}

void GameManager::AddEquipItem(int equipItemId, int powerUp) {
    const DataManager* data = DataManager::Inst();
    // Working on a copy gives each carried piece its own power-up level without changing the table
    // row.
    auto piece = data != nullptr ? data->GetEquipDataCopy(equipItemId) : nullptr;
    if (!piece) {
        log::Warning("AddEquipItem: id=" + std::to_string(equipItemId) +
                     " power=" + std::to_string(powerUp));
        return;
    }
    piece->SetPowerUpLevel(powerUp);
    equipItemList_.push_back(std::move(piece));
}

void GameManager::AddEquipItem(std::unique_ptr<Entity_EquipList::Param> equipItem) {
    if (equipItem) {
        equipItemList_.push_back(std::move(equipItem));
    }
}

std::unique_ptr<Entity_EquipList::Param> GameManager::TakeEquipItem(int index) {
    if (index < 0 || index >= GetEquipItemCount()) {
        return nullptr;
    }
    // Ownership goes to the caller, then the emptied slot is erased so that no null stays in the
    // list. Later pieces move down by one: taking index 1 of A, B, C returns B and leaves A, C.
    auto piece = std::move(equipItemList_[static_cast<std::size_t>(index)]);
    equipItemList_.erase(equipItemList_.begin() + index);
    return piece;
}

void GameManager::RemoveAtEquipItem(int index) {
    if (index < 0 || index >= GetEquipItemCount()) {
        log::Warning("RemoveAtEquipItem: index " + std::to_string(index) + " out of range (" +
                     std::to_string(GetEquipItemCount()) + " carried)");
        return;
    }
    equipItemList_.erase(equipItemList_.begin() + index);
}

void GameManager::ClearEquipItemList() {
    equipItemList_.clear();
}

void GameManager::AddNormalItem(int id) {
    const DataManager* data = DataManager::Inst();
    if (data == nullptr || data->itemDataList().empty()) {
        log::Error("AddNormalItem failed: id = " + std::to_string(id) +
                   "\nthe item table is empty");
        return;
    }
    const auto position = static_cast<std::size_t>(data->SearchNormalID(id));
    // Keeps the address of the table row, not a copy, so the row must stay in place for as long as
    // the list refers to it.
    normalItemList.push_back(&data->itemDataList()[position]);
}

void GameManager::AddValuableItem(int id) {
    if (valuableItem.AddItem(id) != NewInventory::AddResult::Added) {
        log::Error("AddValuableItem failed: id = " + std::to_string(id) +
                   "\nthe valuable store is full");
    }
}

void GameManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance()) {
        return;
    }
    block.Add("floor", std::to_string(currentFloor));
    block.Add("blood", Trunc(currentBlood));
    block.Add("gems", std::to_string(currentGem));
    std::string items;
    for (const Entity_ItemData::Param* item : normalItemList) {
        items += (items.empty() ? "" : ",") + std::to_string(item->ItemID);
    }
    block.Add(StateSection::Tail, "items", items.empty() ? "none" : items);
    std::string equipment;
    // Each piece is written as id:level, so 101 at level 2 and 205 at level 0 give 101:2,205:0.
    for (const auto& piece : equipItemList_) {
        equipment += (equipment.empty() ? "" : ",") + std::to_string(piece->EquipID) + ":" +
                     std::to_string(piece->PowerUpLevel());
    }
    block.Add(StateSection::Tail, "equipment", equipment.empty() ? "none" : equipment);
    std::string flags;
    auto flag = [&](const char* name, bool on) {
        if (on) {
            flags += (flags.empty() ? "" : ",") + std::string(name);
        }
    };
    flag("newGame", isNewGame);
    flag("newCharacter", isNewCharacter);
    flag("deadman", isDeadman);
    flag("inRoom", inRoom);
    flag("newBattleTutorial", isNewBattleTutorial);
    flag("deleteAds", isDeleteAds);
    block.Add(StateSection::Tail, "flags", flags.empty() ? "none" : flags);
}

}  // namespace bs
