#pragma once
// The power-up workshop, opened by the blacksmith and the cyclops: the equipment menu shows
// each piece's gem price, the comparison shows the present and the next level, and the menu's
// two buttons become "power up" and "quit". A piece rises one level (to 5) for
// EquipRare x (level + 1) gems; the gems are taken before the hammering and the new level is
// saved after it.

#include <memory>
#include <string>

#include "data/entity_equip_list.h"
#include "platform/routine.h"
#include "platform/state_report.h"
#include "run/singleton.h"
#include "shell/string_key.h"
#include "tower/traders_settings.h"

namespace bs {

class ItemButton;

class CyclopsManager : public Singleton<CyclopsManager>, public StateReporter {
  public:
    explicit CyclopsManager(const TradersSettings& settings = ShippedTradersSettings());
    ~CyclopsManager() override;

    void OpenSelectEquip();
    // With `isUpdateMessage` the smith says goodbye (CYCLOPS_TALK03) before the commands return.
    void CloseSelectEquip(bool isUpdateMessage);
    // The equip and throw-away buttons of the menu read "power up" and "quit".
    void UpdateButtonText();
    // The labels once more a frame later (the menu relabels as it opens).
    Routine UpdateAsync();
    void SetButtonText(StringKey stringKeyEquip, StringKey stringKeyDispose);

    bool IsEnablePowerUpType(const Entity_EquipList::Param*) const { return true; }
    // Below level 5; false when there is no piece.
    bool IsEnablePowerUpLevel(const Entity_EquipList::Param* piece) const;
    bool IsEnablePowerUp(const Entity_EquipList::Param* piece) const;
    // EquipRare x (level + 1) gems.
    static int GetPrice(const Entity_EquipList::Param& piece);

    // The menu's equip button on the selected worn slot or carried piece.
    void OnClickSelectEquip(ItemButton* button);
    // Spends the gems and hammers (asked first by OnClickSelectEquip when the gems suffice).
    void PowerUp(ItemButton* button);
    Routine ExecutePowerUp(ItemButton* button);

    bool IsCyclops() const { return isCyclops_; }
    void ReportState(StateBlock& block) const override;

    float intervalPowerUp = 2.0f;

  protected:
    void SingletonAwake() override;
    void Update(double deltaSeconds) override;

  private:
    // The piece a menu button stands for, where it is kept.
    Entity_EquipList::Param* PieceOf(const ItemButton& button) const;
    void Unhook();
    void OpenGemStore();
    bool isCyclops_ = false;
    bool hammering_ = false;
    std::string lastOutcome_;
};

}  // namespace bs
