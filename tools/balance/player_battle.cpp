// The simulated players in battle: heal when low, flee only on a fair chance, guard a charged
// blow, else the attack that does most per action point.

#include "balance/player_policy.h"

namespace bs::balance {

namespace {

// The escape chance the flee button shows ("Flee (54% chance)").
int FleeChance(const PlayerView& view) {
    const std::string label = view.Label("battle.command.4");
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] >= '0' && label[i] <= '9') {
            return LeadingInt(label.substr(i));
        }
    }
    return 0;
}

}  // namespace

std::string PlayerPolicy::Fight(const PlayerView& view) {
    const double health = view.HealthFraction();
    const auto [hp, max] = view.Health();
    if (repeats_ >= 3) {
        queued_ = {"press 6"};
        return "press 6";
    }
    // One item a turn: once used, the menu waits for the enemy's next turn.
    const bool itemSpent = itemEnemy_ == view.EnemyId() && itemTurn_ == view.Turn();
    const double healBelow = Careful() ? 0.45 : 0.3;
    if (health < healBelow && !itemSpent && HealItem(view, max - hp) >= 0 &&
        view.IsOn("menu.open")) {
        return OpenMenuFor(Want::Heal);
    }
    // Flight only while it has a fair chance; every failed try is a turn given to the enemy.
    if (Careful() && health < 0.3 && view.IsOn("battle.command.4") && FleeChance(view) >= 35) {
        queued_ = {"press 4"};
        return "press 4";
    }
    if (facts_.IsChargeMessage(view.Value("message")) && view.IsOn("battle.command.5")) {
        queued_ = {"press 5"};
        return "press 5";
    }
    const std::vector<int> actions = view.Actions();
    int best = -1;
    double bestValue = 0;
    for (int i = 0; i < 4 && i < static_cast<int>(actions.size()); ++i) {
        if (!view.IsOn("battle.command." + std::to_string(i))) {
            continue;
        }
        const double value = facts_.AttackValue(actions[static_cast<std::size_t>(i)]);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    // Nothing affordable: end the turn.
    const std::string command = best >= 0 ? "press " + std::to_string(best) : "press 6";
    queued_ = {command};
    return command;
}

}  // namespace bs::balance
