#include "balance/player_policy.h"

#include "balance/known_items.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace bs::balance {

using namespace items;

std::optional<PolicyKind> PolicyFromName(const std::string& name) {
    if (name == "careful") {
        return PolicyKind::Careful;
    }
    if (name == "spender") {
        return PolicyKind::Spender;
    }
    if (name == "reckless") {
        return PolicyKind::Reckless;
    }
    return std::nullopt;
}

std::string PolicyName(PolicyKind kind) {
    switch (kind) {
        case PolicyKind::Careful:
            return "careful";
        case PolicyKind::Spender:
            return "spender";
        case PolicyKind::Reckless:
            return "reckless";
    }
    return "careful";
}

PlayerPolicy::PlayerPolicy(PolicyKind kind, const ContentFacts& facts)
    : kind_(kind), facts_(facts) {}

int PlayerPolicy::HealItem(const PlayerView& view, int missing) const {
    int best = -1;
    double bestWaste = 0;
    const std::vector<int> items = view.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int amount = HealAmount(items[i]);
        if (amount == 0) {
            continue;
        }
        // The smallest heal that fills the gap, else the largest.
        const double waste = std::abs(amount - missing) + (amount <= missing ? 0 : amount);
        if (best < 0 || waste < bestWaste) {
            best = static_cast<int>(i);
            bestWaste = waste;
        }
    }
    return best;
}

int PlayerPolicy::HealCount(const PlayerView& view) const {
    int count = 0;
    for (int item : view.Items()) {
        count += HealAmount(item) > 0 ? 1 : 0;
    }
    return count;
}

int PlayerPolicy::JunkItem(const PlayerView& view) const {
    const std::vector<int> items = view.Items();
    if (static_cast<int>(items.size()) < kPackRoomWanted) {
        return -1;
    }
    std::map<int, int> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (++seen[items[i]] > KeptCount(items[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PlayerPolicy::CureItem(const PlayerView& view) const {
    const std::vector<int> items = view.Items();
    const std::pair<const char*, int> cures[] = {
        {"curse", kCurseStone}, {"poison", kAntidote}, {"petrification", kAngelTears}};
    int any = -1;
    for (const auto& [status, item] : cures) {
        if (!view.HasStatus(status)) {
            continue;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == item) {
                return static_cast<int>(i);
            }
            // The golden fruit cures every status, kept for when the cure itself is missing.
            any = items[i] == kGoldenFruit ? static_cast<int>(i) : any;
        }
    }
    return any;
}

double PlayerPolicy::Worth(const PlayerView& view, int equipId) const {
    // The status line's figures: VIT STR DEX INT MEN AGI. A staff's magic is worth to a knight
    // of strength only what his intelligence makes of it.
    const std::vector<int> stats = IdList(
        [&] {
            std::string line = view.Value("stats");
            std::replace(line.begin(), line.end(), ' ', ',');
            return line;
        }(),
        false);
    double magicWeight = 1.0;
    if (stats.size() >= 4 && stats[1] > 0) {
        magicWeight = std::clamp(2.0 * stats[3] / stats[1], 0.0, 2.0);
    }
    return facts_.Score(equipId, magicWeight);
}

int PlayerPolicy::Upgrade(const PlayerView& view) const {
    const std::vector<int> worn = view.Worn();
    if (worn.size() < 8) {
        return -1;
    }
    const std::vector<int> carried = view.Carried();
    // The best carried piece for one hand, to weigh a pair against two hands.
    auto bestCarried = [&](int slot) {
        double best = 0;
        for (int id : carried) {
            if (facts_.Slot(id) == slot && !facts_.IsTwoHanded(id)) {
                best = std::max(best, Worth(view, id));
            }
        }
        return best;
    };
    auto scoreOf = [&](int id) { return id == 0 ? -1.0 : Worth(view, id); };
    const bool twoHandsWorn = worn[0] != 0 && facts_.IsTwoHanded(worn[0]);
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const int id = carried[i];
        const int slot = facts_.Slot(id);
        if (slot < 0 || (refusedPieces_.count(id) && refusedAtLevel_ == view.Level())) {
            continue;
        }
        double current = scoreOf(worn[static_cast<std::size_t>(slot)]);
        double candidate = Worth(view, id);
        if (facts_.IsTwoHanded(id)) {
            // Two hands give up the shield: they must beat sword and shield together.
            current = std::max(0.0, scoreOf(worn[0])) + std::max(0.0, scoreOf(worn[1]));
        } else if (twoHandsWorn && (slot == 0 || slot == 1)) {
            // A hand's piece against two hands counts with the best piece for the other hand.
            current = Worth(view, worn[0]);
            candidate += bestCarried(slot == 0 ? 1 : 0);
        }
        if (candidate > current + 0.5) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PlayerPolicy::SparePiece(const PlayerView& view) const {
    const std::vector<int> worn = view.Worn();
    const std::vector<int> carried = view.Carried();
    int spare = -1;
    double spareWorth = 0;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const int slot = facts_.Slot(carried[i]);
        if (slot < 0 || static_cast<std::size_t>(slot) >= worn.size()) {
            continue;
        }
        const double worth = Worth(view, carried[i]);
        const int wornId = worn[static_cast<std::size_t>(slot)];
        if (wornId != 0 && worth > Worth(view, wornId)) {
            continue;  // better than what he wears: kept for the next change
        }
        if (spare < 0 || worth < spareWorth) {
            spare = static_cast<int>(i);
            spareWorth = worth;
        }
    }
    return spare;
}

int PlayerPolicy::Reserve(const PlayerView& view, const std::string& place) const {
    if (place == "Knight" || place == "BaseCamp" || !Careful()) {
        return 0;
    }
    int need = view.Count(kWarpStone) > 0 ? 0 : kWarpPrice;
    need += std::max(0, 2 - view.Count(kAntidote)) * kAntidotePrice;
    // Towards a gate the heals come before the raises.
    const int heal = view.Floor() % 10 >= 5 ? kPotionPrice : kHerbPrice;
    return need + std::max(0, 3 - HealCount(view)) * heal;
}

std::string PlayerPolicy::OpenMenuFor(Want want) {
    want_ = want;
    return "click menu.open";
}

std::string PlayerPolicy::Next(const PlayerView& view) {
    repeats_ = view.Text() == lastText_ ? repeats_ + 1 : 0;
    lastText_ = view.Text();
    // The order's next knight ("knight: 11 | Osric") knows nothing his predecessor knew.
    if (const std::string knight = view.Value("knight"); !knight.empty()) {
        if (!knight_.empty() && knight != knight_) {
            NewKnight();
        }
        knight_ = knight;
    }
    if (view.Level() > 0 && view.Level() != refusedAtLevel_) {
        refusedAtLevel_ = view.Level();
        refusedPieces_.clear();
    }
    std::string command = [&]() -> std::string {
        if (lastCommand_ == "click menu.open" && !view.Has("menu")) {
            queued_.clear();
            return "tap";
        }
        if (!queued_.empty() && repeats_ < 3) {
            std::string next = queued_.front();
            queued_.erase(queued_.begin());
            return next;
        }
        queued_.clear();
        if (view.Floor() != equipFloor_) {
            equipFloor_ = view.Floor();
            equipChanges_ = 0;
        }
        highestFloor_ = std::max(highestFloor_, view.Floor());
        endingDue_ = endingDue_ || view.Value("room").find("ending due") != std::string::npos;
        // Gems are spent only by the spender, and only what he has: the gem store stays shut.
        if (view.IsOn("advert.close")) {
            return "click advert.close";
        }
        // At the game over the one question that is no gem trade is the advert that lets the
        // new knight keep the blood: watched.
        if (view.Has("gameover") && view.IsOn("dialog.yes") &&
            !facts_.IsGemShortage(view.Value("dialog")) &&
            view.Value("gameover").find("selected") == std::string::npos) {
            return "click dialog.yes";
        }
        const bool gemTrade =
            view.Has("workshop") || view.Has("peddle.shop") || view.Has("gameover");
        if (gemTrade && view.IsOn("dialog.no")) {
            const bool spend = Spends() && !facts_.IsGemShortage(view.Value("dialog"));
            return spend ? "click dialog.yes" : "click dialog.no";
        }
        // A full pack: new equipment is taken by throwing away the spare piece worth least (the
        // pieces of the summit's floors only come this way), once; other loot is let go rather
        // than something carried thrown away.
        if (!view.Has("adjustment")) {
            madeRoom_ = false;
        } else if (view.IsOn("confirm.no")) {
            if (view.Value("adjustment") == "equipment" && !madeRoom_ && SparePiece(view) >= 0) {
                madeRoom_ = true;
                want_ = Want::MakeRoom;
                return "click confirm.yes";
            }
            return "click confirm.no";
        }
        if (view.Has("menu")) {
            return Menu(view);
        }
        if (view.Has("gameover") && view.IsShown("gameover.command.2")) {
            return GameOver(view);
        }
        if (view.Value("gameover").rfind("final", 0) == 0) {
            // A dead man fell: a new knight, who keeps the blood when an advert allows.
            if (Careful() && view.IsOn("gameover.keepblood.final") &&
                lastCommand_ != "click gameover.keepblood.final") {
                return "click gameover.keepblood.final";
            }
            if (view.IsOn("gameover.newchallenge")) {
                return "click gameover.newchallenge";
            }
        }
        if (view.Has("treasure")) {
            if (std::string command = AtTreasure(view); !command.empty()) {
                return command;
            }
        }
        for (const char* id : {"title.start", "title.story.skip", "tutorial.confirm.no",
                               "advert.close", "dialog.yes", "knights.report.close"}) {
            if (view.IsOn(id)) {
                return std::string("click ") + id;
            }
        }
        if (view.Value("next") == "shown" && view.IsOn("message.window")) {
            return "tap";
        }
        if (view.InBattle()) {
            return Fight(view);
        }
        if (view.IsOn("status.up")) {
            return RaiseStatistics(view);
        }
        return Place(view);
    }();
    lastCommand_ = command;
    return command;
}

std::string PlayerPolicy::GameOver(const PlayerView& view) {
    const std::string screen = view.Value("gameover");
    // Too few gems for the revival: the offer to buy some is declined.
    if (view.IsOn("dialog.no")) {
        revivedThisKnight_ = true;
        return "click dialog.no";
    }
    // A command runs on its second press (the first selects it); the screen says which is.
    // A revival for gems once per knight, by the spender only.
    if (Spends() && !revivedThisKnight_ && view.IsOn("gameover.command.1")) {
        if (screen.find("selected 1") != std::string::npos) {
            revivedThisKnight_ = true;
        }
        return "click gameover.command.1";
    }
    // With blood for most of his health the careful players come back for blood: the knight
    // keeps his gear and his raises, and the next death is his last. Less would put him back
    // into the battle that felled him with a sliver of health.
    const int enough = kBloodPerHealth * view.Health().second * 6 / 10;
    if (Careful() && view.Blood() >= enough && view.IsOn("gameover.command.0")) {
        return "click gameover.command.0";
    }
    // Else a new knight who keeps the blood (after an advert), or who gives it up when no
    // advert comes.
    if (Careful() && view.IsOn("gameover.keepblood") &&
        lastCommand_ != "click gameover.keepblood") {
        return "click gameover.keepblood";
    }
    return "click gameover.command.2";
}

void PlayerPolicy::NewKnight() {
    // The camp's lit stones are his no longer.
    lit_.clear();
    tried_.clear();
    savingFor_ = 0;
    reported_ = false;
    highestFloor_ = 0;
    revivedThisKnight_ = false;
    descending_ = descendingForHeals_ = goingHome_ = rerollDoor_ = false;
    refusedPieces_.clear();
}

std::string PlayerPolicy::Menu(const PlayerView& view) {
    if (view.Value("workshop") == "open") {
        return PowerUp(view);
    }
    if (want_ == Want::Heal || want_ == Want::Cure || want_ == Want::Warp) {
        if (view.Value("menu") != "item") {
            return "click menu.tab.item";
        }
        const Want want = want_;
        want_ = Want::None;
        const auto [hp, max] = view.Health();
        int position = -1;
        if (want == Want::Heal) {
            position = HealItem(view, max - hp);
        } else if (want == Want::Cure) {
            position = CureItem(view);
        } else {
            const std::vector<int> items = view.Items();
            for (std::size_t i = 0; i < items.size() && position < 0; ++i) {
                position = items[i] == kWarpStone ? static_cast<int>(i) : -1;
            }
        }
        if (position >= 0) {
            if (view.InBattle()) {
                itemTurn_ = view.Turn();
                itemEnemy_ = view.EnemyId();
            }
            queued_ = {"click menu.item.use", "click menu.close"};
            return "click menu.item." + std::to_string(position);
        }
        return "click menu.close";
    }
    if (want_ == Want::Dispose) {
        if (view.Value("menu") != "item") {
            return "click menu.tab.item";
        }
        want_ = Want::None;
        if (const int position = JunkItem(view); position >= 0) {
            queued_ = {"click menu.item.dispose", "click menu.confirm.yes", "click menu.close"};
            return "click menu.item." + std::to_string(position);
        }
        return "click menu.close";
    }
    if (want_ == Want::MakeRoom) {
        if (view.Value("menu") != "equip") {
            return "click menu.tab.equip";
        }
        want_ = Want::None;
        // The make-room menu is left by its cancel button, which takes the loot once it fits.
        if (const int position = SparePiece(view); position >= 0) {
            queued_ = {"click menu.equip.dispose", "click menu.confirm.yes", "click hud.cancel"};
            return "click menu.equip." + std::to_string(position);
        }
        return "click hud.cancel";
    }
    if (view.Has("adjustment") && view.IsOn("hud.cancel")) {
        return "click hud.cancel";
    }
    if (want_ == Want::Equip) {
        if (view.Value("menu") != "equip") {
            return "click menu.tab.equip";
        }
        if (lastCommand_ == "click menu.equip.main" && view.Value("worn") == wornBeforeEquip_) {
            refusedPieces_.insert(equipTried_);
        }
        const int position = Upgrade(view);
        if (position >= 0 && repeats_ < 2 && equipChanges_ < kEquipChangesPerFloor) {
            ++equipChanges_;
            equipTried_ = view.Carried()[static_cast<std::size_t>(position)];
            wornBeforeEquip_ = view.Value("worn");
            queued_ = {"click menu.equip.main"};
            return "click menu.equip." + std::to_string(position);
        }
        want_ = Want::None;
    }
    return "click menu.close";
}

std::string PlayerPolicy::PowerUp(const PlayerView& view) {
    // The weapon first, then the body, the shield and the rest; a slot is left once a press
    // takes no gems (the piece is at its top level or costs more than is left).
    static constexpr int kOrder[] = {0, 2, 1, 3, 4, 5, 6, 7};
    if (lastCommand_ == "click menu.equip.main" && view.Gems() >= workshopGems_) {
        ++workshopSlot_;
    }
    if (workshopSlot_ >= 8 || view.Gems() <= kRevivalGems || repeats_ >= 3) {
        return "click menu.close";
    }
    workshopGems_ = view.Gems();
    queued_ = {"click menu.equip.main"};
    return "click menu.equip.slot." + std::to_string(kOrder[workshopSlot_]);
}

std::string PlayerPolicy::RaiseStatistics(const PlayerView& view) {
    const int blood = view.Blood();
    const int level = view.Level();
    // A raise costs about level squared plus 29 (the sheet shows it); the reserve comes first.
    if ((bloodBeforeRaise_ >= 0 && blood >= bloodBeforeRaise_) ||
        (level > 0 &&
         blood < level * level + 29 + Reserve(view, view.Value("place")) + savingFor_)) {
        bloodBeforeRaise_ = -1;
        bloodWithoutRaise_ = blood;
        return "click status.close";
    }
    bloodBeforeRaise_ = blood;
    // Strength, vitality, strength, dexterity: the rows of the sheet.
    static constexpr int kRows[] = {1, 0, 1, 2};
    const int row = kRows[raises_ % 4];
    ++raises_;
    queued_ = {"click status.up"};
    return "click status.row." + std::to_string(row);
}

}  // namespace bs::balance
