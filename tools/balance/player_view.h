#pragma once
// What a player sees on the screen, read from the state block: the values shown and the buttons
// with whether a tap would press them now.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/state_report.h"

namespace bs::balance {

struct ShownButton {
    std::string id;
    std::string label;
    bool on = false;
};

class PlayerView {
  public:
    explicit PlayerView(const StateBlock& block);

    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    bool IsOn(const std::string& id) const;
    bool IsShown(const std::string& id) const;
    std::string Label(const std::string& id) const;
    const std::vector<ShownButton>& Buttons() const { return buttons_; }
    // The whole block as one text, to tell whether a command changed anything.
    const std::string& Text() const { return text_; }

    int Floor() const;
    int Blood() const;
    int Gems() const;
    // Current and maximum health ("hp: 57/130"); {0, 1} when not shown.
    std::pair<int, int> Health() const;
    double HealthFraction() const;
    // The knight's level from the status button ("Lv 12"), 0 when not shown.
    int Level() const;
    bool InBattle() const { return Has("enemy"); }
    // The enemy's id in battle, 0 outside.
    int EnemyId() const;
    // The enemy turn counter shown in battle ("turn: 3 | knight"), -1 outside.
    int Turn() const;
    bool IsKnightsTurn() const;
    // The item ids carried, in pack order.
    std::vector<int> Items() const;
    int Count(int item) const;
    // Equipment ids carried (not worn), in list order.
    std::vector<int> Carried() const;
    // The eight worn slots; 0 for an empty one.
    std::vector<int> Worn() const;
    // The action ids behind the battle's action commands 0 to 3.
    std::vector<int> Actions() const;
    bool HasStatus(const std::string& status) const;
    bool HasAnyStatus() const;

  private:
    std::map<std::string, std::string> values_;
    std::vector<ShownButton> buttons_;
    std::string text_;
};

// Leading integer of a text ("12:0" -> 12); 0 when there is none.
int LeadingInt(const std::string& text);
// Comma-separated ids, each read by LeadingInt; "none" and "-" read as 0 entries or are skipped.
std::vector<int> IdList(const std::string& text, bool keepEmpty);

}  // namespace bs::balance
