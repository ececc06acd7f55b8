#pragma once
// The simulated players. Each reads what the screen shows (PlayerView) and answers with the next
// command a person would give (the script language: "press 2", "click menu.open", "tap"); none
// reaches into the rules.
//
//   careful   raises his statistics with a reserve of blood, stocks heals, antidotes and a warp
//             stone, wears what is better, rests, prays, guards a charged blow, flees only on a
//             fair chance, takes a gate only whole and with two heals (else home and back);
//             never spends gems.
//   spender   the careful player who also spends gems: the blacksmith's power-ups, the
//             peddler's wares and a revival on the spot.
//   reckless  fights on at any health: never goes home, never flees, heals only in battle,
//             searches each floor once.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "balance/content_facts.h"
#include "balance/player_view.h"

namespace bs::balance {

enum class PolicyKind { Careful, Spender, Reckless };

std::optional<PolicyKind> PolicyFromName(const std::string& name);
std::string PolicyName(PolicyKind kind);

class PlayerPolicy {
  public:
    PlayerPolicy(PolicyKind kind, const ContentFacts& facts);

    // The next command for what the screen shows.
    std::string Next(const PlayerView& view);
    // True once the same screen came back unchanged this many times in a row.
    int Repeats() const { return repeats_; }
    PolicyKind Kind() const { return kind_; }

  private:
    enum class Want { None, Heal, Cure, Warp, Equip, Dispose, MakeRoom };

    // --- player_policy.cpp: screens every place shares
    std::string Menu(const PlayerView& view);
    std::string OpenMenuFor(Want want);
    std::string RaiseStatistics(const PlayerView& view);
    // At the blacksmith's menu: one level on the next worn piece the gems allow.
    std::string PowerUp(const PlayerView& view);
    std::string GameOver(const PlayerView& view);
    // Forgets what belonged to the knight who fell.
    void NewKnight();
    int HealItem(const PlayerView& view, int missing) const;
    int HealCount(const PlayerView& view) const;
    int CureItem(const PlayerView& view) const;
    // The position of an item the pack can spare when it is nearly full, or -1: wares he has no
    // use for, and cures beyond the stock he keeps.
    int JunkItem(const PlayerView& view) const;
    // A piece's score for this knight (his intelligence against his strength weighs magic).
    double Worth(const PlayerView& view, int equipId) const;
    // The position in the carried list of a piece better than the one worn in its slot, or -1.
    int Upgrade(const PlayerView& view) const;
    // The position of the carried piece the knight can best spare (the least worth, and no better
    // than what he wears in its slot) to make room for new loot, or -1.
    int SparePiece(const PlayerView& view) const;
    // Blood kept back from raises for the stock the next merchant should sell.
    int Reserve(const PlayerView& view, const std::string& place) const;
    bool Careful() const { return kind_ != PolicyKind::Reckless; }
    bool Spends() const { return kind_ == PolicyKind::Spender; }

    // --- player_battle.cpp
    std::string Fight(const PlayerView& view);

    // --- player_places.cpp
    std::string Place(const PlayerView& view);
    std::string AtKnight(const PlayerView& view);
    std::string AtBaseCamp(const PlayerView& view);
    std::string Corridor(const PlayerView& view, int corridor);
    std::optional<std::string> GoHome(const PlayerView& view, int corridor);
    std::string AtWarpStone(const PlayerView& view);
    std::string AtBloodShadow(const PlayerView& view);
    std::string AtGoddessStatue(const PlayerView& view);
    std::string AtInn(const PlayerView& view);

    // --- player_treasure.cpp: an empty command when nothing on the chest's screen is for him
    std::string AtTreasure(const PlayerView& view);

    // --- player_traders.cpp
    // True when the ware is one to try: never held by this knight and affordable from what is
    // left after the stock and the next raise.
    bool WantsToTry(const PlayerView& view, int item, int spare) const;
    // Leaving the merchant's gear: the blood the next big upgrade costs (savingFor_).
    void SaveForBestUpgrade(const PlayerView& view);
    std::string AtMerchant(const PlayerView& view);
    std::string AtPeddler(const PlayerView& view);
    std::string AtWorkshop(const PlayerView& view);

    PolicyKind kind_;
    const ContentFacts& facts_;
    std::vector<std::string> queued_;
    std::string lastText_;
    std::string knight_;
    std::string lastCommand_;
    int repeats_ = 0;
    // Whether this full pack's question was already answered by making room (tried once).
    bool madeRoom_ = false;
    Want want_ = Want::None;
    std::set<int> lit_;
    bool reported_ = false;
    int raises_ = 0;
    int bloodBeforeRaise_ = -1;
    int bloodWithoutRaise_ = -1;
    int highestFloor_ = 0;
    int doorFloor_ = -1;
    // The floor the reckless knight last searched.
    int searchFloor_ = -1;
    // The enemy turn in which an item was used: one use a turn, so the menu waits for the next.
    int itemTurn_ = -1;
    int itemEnemy_ = -1;
    bool healing_ = false;
    bool warped_ = false;
    bool goingHome_ = false;
    // Walking down to a lit stone or the camp: the gate was not safe and no stone was carried.
    bool descending_ = false;
    // The walk down is for heals (the gate found him whole but with fewer than two).
    bool descendingForHeals_ = false;
    bool prayed_ = false;
    // The shadow's last request answered with a gift: the same text again means the gift was
    // refused for want of blood.
    std::string lastShadowRoom_;
    // At or below this morale the shadow is refused rather than attacked (attacking costs one).
    static constexpr int kShadowAttackMorale = 8;
    int merchantStep_ = 0;
    int peddlerStep_ = 0;
    int workshopStep_ = 0;
    std::set<std::string> bought_;
    // Wares this knight has held or tried once: each is bought once when money is spare.
    std::set<int> tried_;
    // Blood kept from raises for a piece the merchant showed; 0 when none is wanted.
    int savingFor_ = 0;
    std::set<int> innDone_;
    bool revivedThisKnight_ = false;
    // The last boss has fallen: home by the stone to the ending.
    bool endingDue_ = false;
    // A bound on changes per floor, should two pieces ever keep taking each other's place.
    static constexpr int kEquipChangesPerFloor = 12;
    int equipFloor_ = -1;
    int equipChanges_ = 0;
    // Pieces the equipment menu would not put on (the worn list stayed as it was), left alone
    // until the knight's level changes what he can carry.
    std::set<int> refusedPieces_;
    int refusedAtLevel_ = -1;
    int equipTried_ = 0;
    std::string wornBeforeEquip_;
    // The door of a lit gate floor said someone stands behind it: the room is not the stone
    // (it was chosen on another floor), so he walks on and back to have it chosen again.
    bool rerollDoor_ = false;
    int workshopSlot_ = 0;
    int workshopGems_ = 0;
    int workshopGemsAtOpen_ = 0;
};

}  // namespace bs::balance
