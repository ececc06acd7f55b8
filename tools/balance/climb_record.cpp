/*
 * Turns the screens of one run into CSV lines by comparing each screen with the one before. See
 * takes the screens in order, writes a line when something has begun, ended or appeared, and then
 * stores the screen's health, blood, gems, floor and place for the next call. Finish adds the band
 * totals and the end line. The order inside See matters: chests, income and battles are judged
 * before the stored values are overwritten.
 */
#include "balance/climb_record.h"

#include <algorithm>

namespace bs::balance {

namespace {

// Takes the number behind the first '|' of the enemy's text. -1 means no reading, which keeps it
// apart from 0, a beaten enemy.
int EnemyHp(const PlayerView& view) {
    const std::string enemy = view.Value("enemy");
    const std::size_t bar = enemy.find('|');
    return bar == std::string::npos ? -1 : LeadingInt(enemy.substr(bar + 1));
}

}  // namespace

// The names follow the order in which Line writes its values, so a change to one needs the same
// change in the other. The text has no line break at its end.
const char* ClimbRecord::Header() {
    return "policy,seed,event,floor,enemy,where,level,hp_before,hp_after,hp_max,commands,blood,"
           "gems,"
           "blood_spent,gems_spent,outcome";
}

// Only a reference to the stream is kept, so the stream must outlive the record.
ClimbRecord::ClimbRecord(std::ostream& out, std::string policy, std::uint64_t seed)
    : out_(out), policy_(std::move(policy)), seed_(seed) {}

// Each line fills all columns, with 0 or an empty text where an event has no figure. Nothing is
// quoted, so no text passed in may contain a comma.
void ClimbRecord::Line(const std::string& event, int floor, const std::string& enemy,
                       const std::string& where, int level, int hpBefore, int hpAfter, int hpMax,
                       long commands, long blood, long gems, long bloodSpent, long gemsSpent,
                       const std::string& outcome) {
    out_ << policy_ << ',' << seed_ << ',' << event << ',' << floor << ',' << enemy << ',' << where
         << ',' << level << ',' << hpBefore << ',' << hpAfter << ',' << hpMax << ',' << commands
         << ',' << blood << ',' << gems << ',' << bloodSpent << ',' << gemsSpent << ',' << outcome
         << '\n';
}

void ClimbRecord::NoteObtained(const PlayerView& view) {
    auto note = [&](const std::string& prefix, const std::vector<int>& ids) {
        for (int id : ids) {
            if (id <= 0) {
                continue;
            }
            const std::string key = prefix + std::to_string(id);
            // insert reports true only for a new key. The prefix keeps equipment 5 and item 5
            // apart as E5 and I5, and because worn and carried pieces share E, putting one on
            // writes no second line.
            if (obtained_.insert(key).second) {
                Line("obtained", view.Floor(), key, "", lastLevel_, 0, 0, 0, 0, 0, 0, 0, 0, "");
            }
        }
    };
    note("E", view.Worn());
    note("E", view.Carried());
    note("I", view.Items());
    note("I", IdList(view.Value("valuables"), false));
    note("M", IdList(view.Value("materials"), false));
}

// Joins what battle_ stored at the start of the fight with the screen that ended it. Blood and
// gems are the gain since that start, with a loss written as 0.
void ClimbRecord::EndBattle(const PlayerView& view, long commands, const std::string& outcome) {
    const auto [hp, max] = view.Health();
    Line("battle", battle_.floor, std::to_string(battle_.enemy), battle_.where, battle_.level,
         battle_.hpBefore, outcome == "lost" ? 0 : hp, battle_.hpMax, commands,
         std::max(0, view.Blood() - battle_.blood), std::max(0, view.Gems() - battle_.gems), 0, 0,
         outcome);
    (void)max;
    inBattle_ = false;
}

namespace {

std::string Hands(const PlayerView& view) {
    return view.Value("items") + "|" + view.Value("equipment") + "|" + view.Value("valuables") +
           "|" + view.Value("materials") + "|" + view.Value("worn");
}

}  // namespace

void ClimbRecord::NoteChest(const PlayerView& view, long commands) {
    if (view.Has("treasure")) {
        if (chest_.empty()) {
            // Taken only on a chest's first screen, to compare with the hands after it. Later
            // screens refresh the text, while the board flag stays set once a board was seen.
            chestHands_ = Hands(view);
        }
        chest_ = view.Value("treasure");
        chestBoard_ = chestBoard_ || view.Has("treasure.board");
        return;
    }
    if (chest_.empty()) {
        return;
    }
    // The virtual clock runs a reward through in one command, so a chest left while its board
    // was still open was won by the last pick, and a plain one by what the hands now hold.
    const bool boardOpen = chestBoard_ && chest_.find("ended") == std::string::npos;
    // Before its board is shown a chest's line may still tell of the previous chest's end.
    const bool told = chestBoard_ && chest_.find("ended") != std::string::npos;
    // The first match wins. A plain chest followed by a battle is a mimic even if the hands
    // changed; with no battle, changed hands mean opened and unchanged ones mean left.
    const char* outcome = told && chest_.find("open") != std::string::npos       ? "opened"
                          : told && chest_.find("poisoned") != std::string::npos ? "poisoned"
                          : told && chest_.find("exploded") != std::string::npos ? "exploded"
                          : view.InBattle()                                      ? "mimic"
                          : boardOpen || Hands(view) != chestHands_              ? "opened"
                                                                                 : "left";
    const auto [hp, max] = view.Health();
    // Floor, level and health before are still those of the previous screen, which is why See
    // calls this before updating them.
    Line("chest", lastFloor_, "", chestBoard_ ? "trap" : "plain", lastLevel_, lastHp_, hp, max,
         commands, view.Blood(), view.Gems(), 0, 0, outcome);
    chest_.clear();
    chestBoard_ = false;
}

void ClimbRecord::See(const PlayerView& view, long commands) {
    if (!view.Has("floor")) {
        // The title again after the ending scene: the staff roll has played through (one idle
        // runs it to its end).
        staffRoll_ = staffRoll_ || endingScene_;
        return;
    }
    const int floor = view.Floor();
    const auto [hp, max] = view.Health();
    NoteChest(view, commands);
    if (view.Level() > 0) {
        lastLevel_ = view.Level();
    }
    const bool gameOver = view.Has("gameover") && view.Value("gameover").rfind("none", 0) != 0;
    if (seenAny_ && !gameOver_) {
        // Blood and gems by band; a new knight's starting blood is the order's gift, not income.
        Band& band = bands_[std::max(0, lastFloor_ - 1) / 10];
        // Floors 1 to 10 fall in band 0, 11 to 20 in band 1. Only the net change between two
        // screens is seen: 50 earned and 20 spent in one command count as 30 earned.
        const long blood = view.Blood() - lastBlood_;
        const long gems = view.Gems() - lastGems_;
        (blood > 0 ? band.bloodEarned : band.bloodSpent) += blood > 0 ? blood : -blood;
        (gems > 0 ? band.gemsEarned : band.gemsSpent) += gems > 0 ? gems : -gems;
    }
    // Only the step into game over counts, so further game-over screens add no deaths. An open
    // battle gets its line before the death's.
    if (gameOver && !gameOver_) {
        ++deaths_;
        if (inBattle_) {
            EndBattle(view, commands, "lost");
        }
        Line("death", floor, std::to_string(view.InBattle() ? view.EnemyId() : 0), "", lastLevel_,
             lastHp_, 0, lastMaxHp_, commands, view.Blood(), view.Gems(), 0, 0, "");
    }
    if (!gameOver) {
        if (inBattle_ && !view.InBattle()) {
            // Either sign is enough for a win: the enemy's last reading was 0, or blood has grown
            // since the fight began.
            const bool won = battle_.lastEnemyHp == 0 || view.Blood() > battle_.blood;
            EndBattle(view, commands, won ? "won" : "fled");
        }
        // The values below fill Battle in the order of its fields, so the two must be kept in
        // step. Right after a game over the stored health belongs to the fallen knight, so the
        // current one is used.
        if (!inBattle_ && view.InBattle()) {
            inBattle_ = true;
            // Health as the knight walked in: the screen before the battle's.
            battle_ = {floor, view.EnemyId(), lastLevel_, gameOver_ ? hp : lastHp_,
                       gameOver_ ? max : lastMaxHp_, view.Blood(), view.Gems(), EnemyHp(view),
                       // The guardian stands before the battle; a door asks first.
                       lastPlace_ == "Observer" || lastPlace_ == "LastBossBefore" ? "guardian"
                       : lastPlace_ == "Treasure"                                 ? "chest"
                       : lastAskedDoor_                                           ? "room"
                                                                                  : "corridor"};
        }
        if (inBattle_) {
            battle_.lastEnemyHp = EnemyHp(view);
        }
    }
    if (floor > highest_) {
        // Floors passed over get a line too: going from 3 to 5 writes arrivals for 4 and 5 with
        // the same figures. The outcome column holds the deaths so far.
        for (int f = highest_ + 1; f <= floor; ++f) {
            Line("arrival", f, "", "", lastLevel_, hp, hp, max, commands, view.Blood(), view.Gems(),
                 0, 0, std::to_string(deaths_));
        }
        highest_ = floor;
    }
    const std::string room = view.Value("room");
    if (!ending_ && room.find("last boss fallen") != std::string::npos) {
        ending_ = true;
        Line("ending", floor, "", "", lastLevel_, hp, hp, max, commands, view.Blood(), view.Gems(),
             0, 0, std::to_string(deaths_));
    }
    staffRoll_ = staffRoll_ || view.Has("endroll");
    endingScene_ = endingScene_ || view.Value("place") == "EndingKnight";
    NoteObtained(view);
    // From here on the stored values describe this screen, so comparisons with the previous one
    // belong above.
    gameOver_ = gameOver;
    seenAny_ = true;
    lastHp_ = hp;
    lastMaxHp_ = max;
    lastBlood_ = view.Blood();
    lastGems_ = view.Gems();
    lastFloor_ = floor;
    lastPlace_ = view.Value("place");
    // A room's battle follows the door's question at once.
    lastAskedDoor_ = view.IsShown("choice.yes");
}

void ClimbRecord::Finish(const std::string& outcome, long commands) {
    for (const auto& [band, figures] : bands_) {
        // The floor column holds the band's first floor, so band 2 is written as 21.
        Line("band", band * 10 + 1, "", "", 0, 0, 0, 0, 0, figures.bloodEarned, figures.gemsEarned,
             figures.bloodSpent, figures.gemsSpent, "");
    }
    Line("end", highest_, "", "", lastLevel_, 0, 0, 0, commands, lastBlood_, lastGems_, 0, 0,
         outcome);
    out_.flush();
}

}  // namespace bs::balance
