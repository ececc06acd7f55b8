// The simulated players out of battle: the hall, the camp, the corridors and the rooms.

#include "balance/player_policy.h"

#include "balance/known_items.h"
#include "balance/starting_kit.h"

namespace bs::balance {

namespace {

using items::kWarpStone;

// The last floor: its door is the last boss's.
constexpr int kTopFloor = 200;

bool IsCommandOn(const PlayerView& view, int command) {
    return view.IsOn("place.command." + std::to_string(command));
}

std::string Press(int command) {
    return "press " + std::to_string(command);
}

}  // namespace

std::string PlayerPolicy::Place(const PlayerView& view) {
    const std::string place = view.Value("place");
    bool anyCommand = view.Has("shop") || view.IsShown("warp.go") || view.IsOn("choice.yes") ||
                      view.IsOn("status.up");
    for (int i = 0; i < 5; ++i) {
        anyCommand = anyCommand || IsCommandOn(view, i);
    }
    if (!anyCommand && view.IsOn("message.window")) {
        return "tap";
    }
    if (view.IsOn("choice.yes")) {
        // Going home by a lit gate floor's stone, the door should be silent; a presence behind
        // it is a room chosen on another floor (the corridor kept it), the floor's boss again.
        const int floor = view.Floor();
        if (goingHome_ && floor % 10 == 0 && lit_.count(floor) && view.IsOn("choice.no") &&
            facts_.IsPresenceSign(view.Value("message"))) {
            goingHome_ = false;
            rerollDoor_ = true;
            return "click choice.no";
        }
        return "click choice.yes";
    }
    if (view.IsOn("menu.open") && Upgrade(view) >= 0 && repeats_ < 2 && place != "Knight" &&
        equipChanges_ < kEquipChangesPerFloor) {
        return OpenMenuFor(Want::Equip);
    }
    if (view.IsOn("menu.open") && CureItem(view) >= 0 && repeats_ < 2) {
        return OpenMenuFor(Want::Cure);
    }
    if (view.IsOn("menu.open") && JunkItem(view) >= 0 && repeats_ < 2 && place != "Knight") {
        return OpenMenuFor(Want::Dispose);
    }
    const int level = view.Level();
    const int blood = view.Blood();
    if (view.IsOn("place.status") && level > 0 &&
        blood >= level * level + 29 + Reserve(view, place) + savingFor_ &&
        blood != bloodWithoutRaise_) {
        return "click place.status";
    }
    std::string command;
    if (place == "Knight") {
        command = AtKnight(view);
    } else if (place == "BaseCamp") {
        command = AtBaseCamp(view);
    } else if (place == "TowerRoka1") {
        command = Corridor(view, 1);
    } else if (place == "TowerRoka2") {
        command = Corridor(view, 2);
    } else if (place == "WarpStone") {
        command = AtWarpStone(view);
    } else if (place == "BloodShadow") {
        command = AtBloodShadow(view);
    } else if (place == "GoddesStatue") {
        command = AtGoddessStatue(view);
    } else if (place == "Priest") {
        command = AtInn(view);
    } else if (place == "Merchant") {
        command = AtMerchant(view);
    } else if (place == "Peddler") {
        command = AtPeddler(view);
    } else if (place == "Blacksmith" || place == "Cyclops") {
        command = AtWorkshop(view);
    } else if (place == "LastBossBefore" || place == "LastBossAfter" || place == "EndingKnight") {
        // The last boss is fought, answered with the first answer, and the ending watched.
        command = IsCommandOn(view, 0) ? Press(0) : "";
    } else if (place == "Observer" || place == "Hunter") {
        command = IsCommandOn(view, 0) ? Press(0) : "";
    }
    if (!command.empty()) {
        return command;
    }
    // Leave: the last command that is on (the corridors' and the camp's only by their rules).
    for (int i = 4; i >= 0; --i) {
        if (!IsCommandOn(view, i)) {
            continue;
        }
        if ((place == "TowerRoka1" || place == "TowerRoka2" || place == "Knight" ||
             place == "BaseCamp") &&
            i != 0) {
            continue;
        }
        return Press(i);
    }
    return "tap";
}

std::string PlayerPolicy::AtKnight(const PlayerView& view) {
    if (view.Value("worn").rfind("-", 0) == 0 && view.IsOn("menu.open")) {
        // A new knight puts on the kit he starts with.
        queued_ = PutOnStartingKit();
        return "click menu.open";
    }
    if (!reported_ && IsCommandOn(view, 1)) {
        reported_ = true;
        return Press(1);
    }
    return IsCommandOn(view, 4) ? Press(4) : "";
}

std::string PlayerPolicy::AtBaseCamp(const PlayerView& view) {
    // Whole again by the stairs: up to floor 2 and straight down.
    if ((view.HealthFraction() < 1 || view.HasAnyStatus()) && IsCommandOn(view, 4)) {
        healing_ = true;
        return Press(4);
    }
    if (Spends() && view.Gems() > 0) {
        if (peddlerStep_ == 0 && IsCommandOn(view, 3)) {
            peddlerStep_ = 1;
            return Press(3);
        }
        if (workshopStep_ == 0 && IsCommandOn(view, 2)) {
            workshopStep_ = 1;
            return Press(2);
        }
    }
    if (highestFloor_ >= 10 && !warped_ && IsCommandOn(view, 1)) {
        warped_ = true;
        return Press(1);
    }
    warped_ = false;
    descending_ = descendingForHeals_ = goingHome_ = false;
    peddlerStep_ = workshopStep_ = workshopSlot_ = 0;
    workshopGemsAtOpen_ = 0;
    return IsCommandOn(view, 4) ? Press(4) : "";
}

std::optional<std::string> PlayerPolicy::GoHome(const PlayerView& view, int corridor) {
    const int floor = view.Floor();
    if (rerollDoor_ && floor % 10 == 0 && lit_.count(floor)) {
        // On to the second corridor and back: the first corridor chooses its room as it opens.
        if (corridor == 1 && IsCommandOn(view, 0)) {
            return Press(0);
        }
        if (corridor == 2 && IsCommandOn(view, 2)) {
            rerollDoor_ = false;
            return Press(2);
        }
    }
    rerollDoor_ = rerollDoor_ && floor % 10 == 0;
    if (corridor == 1 && floor % 10 == 0 && lit_.count(floor) && IsCommandOn(view, 1)) {
        goingHome_ = true;
        return Press(1);
    }
    if (view.Count(kWarpStone) > 0 && view.IsOn("menu.open")) {
        return OpenMenuFor(Want::Warp);
    }
    // No stone in the pack: down the stairs to the nearest lit stone or the camp.
    descending_ = true;
    if (corridor == 1 && IsCommandOn(view, 3)) {
        return Press(3);
    }
    if (corridor == 2 && IsCommandOn(view, 2)) {
        return Press(2);
    }
    return std::nullopt;
}

std::string PlayerPolicy::Corridor(const PlayerView& view, int corridor) {
    const int floor = view.Floor();
    const double health = view.HealthFraction();
    const auto [hp, max] = view.Health();
    if (healing_ && corridor == 1 && floor == 2 && IsCommandOn(view, 3)) {
        healing_ = false;
        return Press(3);
    }
    // The top floor's door is the last boss's whatever stones are lit; its second corridor
    // leads nowhere higher, so the knight walks back to the door.
    if (floor == kTopFloor && corridor == 2) {
        return IsCommandOn(view, 2) ? Press(2) : "";
    }
    if (!Careful()) {
        // The reckless knight heals only in battle, opens every door and searches every floor
        // once (the search is where the rare enemies of each band are met).
        if (corridor == 1 && searchFloor_ != floor && IsCommandOn(view, 2)) {
            searchFloor_ = floor;
            return Press(2);
        }
        if (corridor == 2) {
            return IsCommandOn(view, 0) ? Press(0) : "";
        }
        if (doorFloor_ != floor && IsCommandOn(view, 1) &&
            !(floor % 10 == 0 && floor != kTopFloor && lit_.count(floor))) {
            doorFloor_ = floor;
            return Press(1);
        }
        return IsCommandOn(view, 0) ? Press(0) : "";
    }
    const bool gate = (floor % 10 == 0 && !lit_.count(floor) && corridor == 1) ||
                      (floor == kTopFloor && corridor == 1);
    const bool nearGate = gate || floor % 10 == 9;
    const double need = nearGate ? 0.9 : 0.6;
    if (health < need && HealItem(view, max - hp) >= 0 && view.IsOn("menu.open")) {
        return OpenMenuFor(Want::Heal);
    }
    const bool noCure = view.HasStatus("curse") || (view.HasStatus("poison") && health < 0.7) ||
                        view.HasStatus("petrification");
    // A gate is taken whole and with heals in the pack, else he goes home and comes back. The
    // last boss is the last fight: whole is enough there.
    const bool fewHeals = HealCount(view) < 2 && floor != kTopFloor;
    const bool unprepared = gate && (health < 0.8 || fewHeals);
    const bool low = (health < 0.5 && HealCount(view) == 0) || noCure || unprepared;
    // A walk down for want of heals goes on to the lit stone: ended on the floor below the gate,
    // where the gate no longer counts, it would send him straight back up to it.
    if (descending_ && !low && health >= 0.8 && (!descendingForHeals_ || !fewHeals)) {
        descending_ = descendingForHeals_ = false;
    }
    if (low && !descending_) {
        descendingForHeals_ = unprepared && fewHeals;
    }
    if (low || descending_) {
        if (auto command = GoHome(view, corridor)) {
            return *command;
        }
    }
    if (corridor == 2) {
        return IsCommandOn(view, 0) ? Press(0) : "";
    }
    if (floor % 10 == 0) {
        // The top floor's door is tried again and again: a corridor that opens with a battle
        // keeps the room it chose on the floor below, and the last boss is behind it only once
        // the corridor chooses afresh (after any room).
        if ((!lit_.count(floor) || floor == kTopFloor) &&
            (doorFloor_ != floor || floor == kTopFloor) && IsCommandOn(view, 1)) {
            doorFloor_ = floor;
            return Press(1);
        }
    } else if (health >= 0.6 && doorFloor_ != floor && IsCommandOn(view, 1)) {
        doorFloor_ = floor;
        return Press(1);
    }
    return IsCommandOn(view, 0) ? Press(0) : "";
}

std::string PlayerPolicy::AtWarpStone(const PlayerView& view) {
    if (!view.IsShown("warp.go")) {
        return "";
    }
    if (!view.IsOn("warp.go") && !view.IsOn("warp.leave")) {
        return "tap";
    }
    const int floor = view.Floor();
    if (floor % 10 == 0 && floor > 1) {
        lit_.insert(floor);
    }
    // After the last boss the ending waits at home.
    if ((goingHome_ || descending_ || endingDue_) && view.IsOn("warp.floor.1")) {
        goingHome_ = descending_ = descendingForHeals_ = false;
        queued_ = {"click warp.go"};
        return "click warp.floor.1";
    }
    if (floor == 1) {
        for (int band = 20; band > 0; --band) {
            const std::string id = "warp.floor." + std::to_string(band * 10);
            if (view.IsOn(id)) {
                lit_.insert(band * 10);
                queued_ = {"click warp.go"};
                return "click " + id;
            }
        }
    }
    return "click warp.leave";
}

std::string PlayerPolicy::AtBloodShadow(const PlayerView& view) {
    // "blood shadow asks 820" or, after a first gift he took without thanks, "asks again 410":
    // a second gift always raises morale, so it is given too. Without the blood the shadow is
    // fought; attacking costs a point of morale, refusing none (the shadow strikes first), and
    // at morale 0 every goddess statue turns on the knight, so a low morale is kept by refusing.
    const std::string room = view.Value("room");
    const std::size_t at = room.find_last_of(' ');
    const int price = at == std::string::npos ? 0 : LeadingInt(room.substr(at + 1));
    if (!Careful()) {
        // The reckless knight gives a little once, else fights.
        if (IsCommandOn(view, 0) && view.Blood() >= 60 && room != lastShadowRoom_) {
            lastShadowRoom_ = room;
            return Press(0);
        }
        lastShadowRoom_.clear();
        return IsCommandOn(view, 1) ? Press(1) : "";
    }
    if (IsCommandOn(view, 0) && view.Blood() >= price && room != lastShadowRoom_) {
        lastShadowRoom_ = room;
        return Press(0);
    }
    lastShadowRoom_.clear();
    const int morale = LeadingInt(view.Value("morale"));
    if (morale <= kShadowAttackMorale && IsCommandOn(view, 2)) {
        return Press(2);
    }
    return IsCommandOn(view, 1) ? Press(1) : "";
}

std::string PlayerPolicy::AtGoddessStatue(const PlayerView& view) {
    if (view.HealthFraction() < 1 && !prayed_ && IsCommandOn(view, 0)) {
        prayed_ = true;
        return Press(0);
    }
    prayed_ = false;
    return IsCommandOn(view, 1) ? Press(1) : "";
}

std::string PlayerPolicy::AtInn(const PlayerView& view) {
    // "inn prices HP POISON STONE CURSE ...": whole health, then each cure while blood lasts.
    std::vector<int> prices;
    const std::string room = view.Value("room");
    std::size_t at = room.find("prices");
    if (at != std::string::npos) {
        for (const int price : IdList(
                 [&] {
                     std::string rest = room.substr(at + 6);
                     for (char& c : rest) {
                         c = c == ' ' ? ',' : c;
                     }
                     return rest;
                 }(),
                 false)) {
            prices.push_back(price);
        }
    }
    const bool wanted[] = {view.HealthFraction() < 1, view.HasStatus("poison"),
                           view.HasStatus("petrification"), view.HasStatus("curse")};
    for (int i = 0; i < 4 && i < static_cast<int>(prices.size()); ++i) {
        if (wanted[i] && view.Blood() >= prices[static_cast<std::size_t>(i)] &&
            !innDone_.count(i) && IsCommandOn(view, i)) {
            innDone_.insert(i);
            return Press(i);
        }
    }
    innDone_.clear();
    return IsCommandOn(view, 4) ? Press(4) : "";
}

}  // namespace bs::balance
