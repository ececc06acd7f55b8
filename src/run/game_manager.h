#pragma once
// The run: currencies, floor, run flags, the knight's possessions, and the place command lock.
// Also owns the interface elements that show them (laid out on the portrait screen until the
// exploration screen is built).

#include <functional>
#include <memory>
#include <vector>

#include "character/new_inventory.h"
#include "data/entity_equip_list.h"
#include "data/entity_item_data.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class PlayerUnit;

// Scene settings of the two material stores and the valuable store.
struct GameStoreSettings {
    int materialStack = 99;
    int materialCapacity = 99;
    int material01Min = 1;
    int material01Max = 8;
    int material02Min = 9;
    int material02Max = 16;
    int valuableCapacity = 30;
};

class GameManager : public Singleton<GameManager>, public StateReporter {
  public:
    using StoreSettings = GameStoreSettings;

    explicit GameManager(GameStoreSettings stores = GameStoreSettings());

    // Start-up: the knight, every saved group, then the texts, the revival tint and the lock.
    void Init();

    void GetBlood(int blood, bool addKnightStatusBlood);
    bool ReduceBlood(int blood);
    void SetBloodText();
    void AddGem(int gem, bool isSave);
    bool ReduceGem(int gem);
    void SetGemText();

    // A new knight (id -1: a name not used before).
    void CreateNewCharacter(int id);
    void ResetStatus();
    void DeadmanSwitcher(bool status);
    void SetControllerCover(bool status);
    void SetCancel(std::function<void()> action);
    void OnClickCancel();
    // The command lock timer: after waitTime seconds, isActable becomes true.
    void WaitStart();

    // Carried equipment.
    Entity_EquipList::Param* GetEquipItem(int index) const;
    int GetEquipItemCount() const { return static_cast<int>(equipItemList_.size()); }
    void AddEquipItem(int equipItemId, int powerUp);
    void AddEquipItem(std::unique_ptr<Entity_EquipList::Param> equipItem);
    // Takes the piece out of the list and hands it over (null for an index out of range).
    std::unique_ptr<Entity_EquipList::Param> TakeEquipItem(int index);
    void RemoveAtEquipItem(int index);
    void ClearEquipItemList();

    // Normal items: appends the row at SearchNormalID(id) (the first row for an unknown id).
    void AddNormalItem(int id);
    // Valuable items: appends the id to the valuable store.
    void AddValuableItem(int id);

    bool IsInMaxFloor() const { return currentFloor >= maxTowerFloor; }

    void ReportState(StateBlock& block) const override;

    int maxTowerFloor = 200;
    float currentBlood = 0;
    int currentGem = 0;
    std::vector<const Entity_ItemData::Param*> normalItemList;
    NewInventory valuableItem;
    NewInventory materialItem01;
    NewInventory materialItem02;
    int currentFloor = 1;
    bool inRoom = false;
    bool isDeadman = false;
    bool isNewGame = false;
    bool isNewCharacter = false;
    bool isDeleteAds = false;
    bool isNewBattleTutorial = false;
    bool isNotFirstEncount = false;
    bool lastBossAnswer01 = false;
    bool lastBossAnswer02 = false;
    bool lastBossAnswer03 = false;
    bool showEnding = false;
    float waitTime = 0.3f;
    bool isActable = false;
    bool showDummyCommand = false;
    bool isMenuButtonNotActable = false;

    std::shared_ptr<ui::Text> bloodText;
    std::shared_ptr<ui::Text> gemText;
    std::shared_ptr<ui::Image> moralImage;
    std::shared_ptr<ui::Button> cancelButton;
    std::shared_ptr<ui::Panel> dummyCommand;
    std::shared_ptr<ui::Panel> menuButtonCover;
    std::shared_ptr<ui::Panel> retireCover;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;
    void Update(double deltaSeconds) override;

  private:
    void BuildView();
    PlayerUnit* Player() const;

    std::vector<std::unique_ptr<Entity_EquipList::Param>> equipItemList_;
    std::function<void()> cancelAction_;
};

}  // namespace bs
