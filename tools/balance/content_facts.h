#pragma once
// What a player knows of the tables from the screens: an equipment piece's figures and slot, an
// action's power and cost, the prices on the shop's labels, the words an enemy says when it
// starts charging. Read from the shipped tables; never a rule of the game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/master_data.h"

namespace bs::balance {

class ContentFacts {
  public:
    explicit ContentFacts(const std::filesystem::path& content);
    // Facts of these tables (a small world in tests).
    explicit ContentFacts(MasterData data);

    // How much better a piece makes the knight: attack counts twice, magic defence half, and
    // magic as much as the knight's spells are worth against his blows (`magicWeight`).
    double Score(int equipId, double magicWeight = 1.0) const;
    // The worn slot (0 to 7) a piece goes to; -1 for no row.
    int Slot(int equipId) const;
    bool IsTwoHanded(int equipId) const;
    double EquipPrice(int equipId) const;
    // An item's price as the shop shows it (blood at the merchant, gems at the peddler).
    int ItemPrice(int itemId) const;
    // The piece or item whose English name starts the shop's label; none when no row matches.
    std::optional<int> EquipByLabel(const std::string& label) const;
    std::optional<int> ItemByLabel(const std::string& label) const;
    // Expected damage per action point of a physical or magic attack; 0 for other actions.
    double AttackValue(int actionId) const;
    // The peddler's price of a piece in gems (its rarity times the settings' rate, as the shop
    // shows it).
    int PeddlerPrice(int equipId) const;
    // True when the dialog offers the gem store because the gems fall short.
    bool IsGemShortage(const std::string& dialog) const;
    // True when the message is an enemy starting a charged blow or spell.
    bool IsChargeMessage(const std::string& message) const;
    // True when the message is the door's sign of someone behind it.
    bool IsPresenceSign(const std::string& message) const;
    const MasterData& Data() const { return data_; }

  private:
    void NoteChargeWords();

    MasterData data_;
    int gemsPerRarity_ = 3;
    std::vector<std::string> chargeWords_;
};

}  // namespace bs::balance
