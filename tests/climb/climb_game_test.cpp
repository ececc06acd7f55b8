// The pipe to the program in terminal play and the careful player of the climb tests, with the
// cases of the state block reading they rely on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>

#include "balance/starting_kit.h"
#include "climb/climb_game.h"

namespace bs::climb {

// --- The state block ---

GameState GameState::Parse(const std::vector<std::string>& block) {
    GameState state;
    // The raw lines are kept beside the parsed values because CarefulPlayer::Next compares whole
    // blocks to notice that nothing has changed.
    state.lines = block;
    for (const std::string& line : block) {
        // Only the first ": " splits the line, so a value may contain more of them. A line without
        // one becomes a key with an empty value.
        const std::size_t colon = line.find(": ");
        const std::string key = colon == std::string::npos ? line : line.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : line.substr(colon + 2);
        if (key != "button") {
            // When a key is repeated, emplace keeps the first value and ignores the later ones.
            state.values.emplace(key, value);
            continue;
        }
        // "ID | LABEL | on"; the label may itself be empty.
        const std::size_t first = value.find(" | ");
        // Searching from both ends lets a label contain " | " itself. If both searches find the
        // same place, there is only one separator and the line is skipped. For "message.window |
        // | on" they find 14 and 17, which leaves a label of 17 - 14 - 3 = 0 characters.
        const std::size_t last = value.rfind(" | ");
        if (first == std::string::npos || last == first) {
            continue;
        }
        state.buttons.push_back({value.substr(0, first), value.substr(first + 3, last - first - 3),
                                 value.substr(last + 3) == "on"});
    }
    return state;
}

std::string GameState::Value(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

bool GameState::IsOn(const std::string& id) const {
    for (const ButtonLine& button : buttons) {
        if (button.id == id) {
            return button.on;
        }
    }
    // A button that is not listed counts as off, so callers need not check first that it is shown.
    return false;
}

std::string GameState::Label(const std::string& id) const {
    for (const ButtonLine& button : buttons) {
        if (button.id == id) {
            return button.label;
        }
    }
    return "";
}

int GameState::Floor() const {
    const std::string floor = Value("floor");
    return floor.empty() ? 0 : std::stoi(floor);
}

std::pair<int, int> GameState::Health() const {
    const std::string hp = Value("hp");
    const std::size_t slash = hp.find('/');
    if (slash == std::string::npos) {
        return {0, 1};
    }
    // The maximum is at least 1 because CarefulPlayer::InBattle divides by it.
    return {std::stoi(hp.substr(0, slash)), std::max(1, std::stoi(hp.substr(slash + 1)))};
}

std::string GameState::Resumable() const {
    std::string kept;
    // The lines come out in the order of this list, not of the block, and missing keys are left
    // out, so two states can be compared as plain text.
    for (const char* key :
         {"place", "floor", "blood", "gems", "hp", "statuses", "stats", "worn", "items",
          "equipment", "valuables", "materials", "enemy", "gauge", "turn"}) {
        if (Has(key)) {
            kept += std::string(key) + ": " + Value(key) + "\n";
        }
    }
    return kept;
}

// --- The program ---

GameProcess::GameProcess(const std::filesystem::path& binary,
                         const std::filesystem::path& dataFolder, unsigned seed) {
    int in[2];
    int out[2];
    // Without pipes the descriptors stay at -1, and First and Send then return none.
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        return;
    }
    // The strings are built before the fork, so the child only has to pass ready pointers to
    // execl.
    const std::string seedText = std::to_string(seed);
    const std::string folder = dataFolder.string();
    const std::string program = binary.string();
    pid_ = ::fork();
    // The child reads commands from one pipe and prints to the other. It closes the original ends
    // after copying them, and the parent closes the two it does not use: a reader sees the end of
    // a pipe only when no copy of its write end is open.
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        // The game's error output is dropped so that it does not mix with the output of the tests.
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDERR_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(program.c_str(), program.c_str(), "--text", "--seed", seedText.c_str(), "--lang",
                "en", "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
}

GameProcess::~GameProcess() {
    // The command pipe has to be closed before the wait below, since its end is what tells the
    // game to stop.
    if (toGame_ >= 0) {
        ::close(toGame_);
    }
    if (fromGame_ >= 0) {
        ::close(fromGame_);
    }
    if (pid_ > 0) {
        // End of input ends the game; a hung one is ended so that the suite goes on.
        int status = 0;
        // Waits up to 200 times 10 milliseconds, about two seconds, and stops as soon as the child
        // has been collected.
        for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) {
            ::usleep(10000);
        }
        // A result of 0 means the game is still running. If the loop already collected it, this
        // call returns -1 and nothing is killed.
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
}

std::optional<GameState> GameProcess::ReadBlock() {
    std::vector<std::string> lines;
    std::array<char, 4096> buffer{};
    while (true) {
        // Complete lines already received are used up before reading again. One read may bring
        // several lines or half of one, and the remainder waits in pending_, also across calls.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            // A line that is only ">" is the prompt and ends the block; it is not stored.
            if (line == ">") {
                return GameState::Parse(lines);
            }
            lines.push_back(std::move(line));
            continue;
        }
        const ssize_t n = ::read(fromGame_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of output or a read error: a block without its prompt is dropped and the caller gets
        // none.
        if (n <= 0) {
            return std::nullopt;
        }
        pending_.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

std::optional<GameState> GameProcess::First() {
    return fromGame_ < 0 ? std::nullopt : ReadBlock();
}

std::optional<GameState> GameProcess::Send(const std::string& command) {
    const std::string line = command + "\n";
    if (toGame_ < 0 ||
        ::write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return std::nullopt;
    }
    return ReadBlock();
}

int GameProcess::Wait() {
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) {
        return -1;
    }
    // The id is forgotten once the process is collected, so the destructor neither waits for it
    // again nor signals a process that has since received the same number.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int GameProcess::Kill() {
    const std::string line = "kill\n";
    if (::write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return -1;
    }
    return Wait();
}

// --- The player ---

namespace {

bool IsHealItem(const std::string& id) {
    return id == "1" || id == "2";  // the restorative herb and potion
}

// The position of the first healing item in the "items:" line, or -1.
int HealItemIndex(const GameState& state) {
    std::istringstream items(state.Value("items"));
    std::string id;
    // The index counts every entry of the list, not just the healing ones, because it becomes the
    // row in "click menu.item.N". For "8,1" it is 1.
    for (int index = 0; std::getline(items, id, ','); ++index) {
        if (IsHealItem(id)) {
            return index;
        }
    }
    return -1;
}

std::string Press(int command) {
    return "press " + std::to_string(command);
}

}  // namespace

std::string CarefulPlayer::InBattle(const GameState& state) {
    const auto [hp, maxHp] = state.Health();
    const float health = static_cast<float>(hp) / static_cast<float>(maxHp);
    // Healing comes before fleeing, so a knight below 30% who still carries a healing item opens
    // the menu instead of running.
    if (health < 0.45f && HealItemIndex(state) >= 0 && state.IsOn("menu.open")) {
        // Healing takes several states, and this flag tells Next why the menu was opened.
        wantHeal_ = true;
        return "click menu.open";
    }
    if (health < 0.3f && state.IsOn("battle.command.4")) {
        // A command needs two taps, the first to select and the second to confirm. One is returned
        // now, and the queued one goes out on the next call.
        queued_.push_back(Press(4));
        return Press(4);
    }
    // Takes the lowest attack command that is switched on. When none is, the turn is ended with
    // command 6.
    for (int i = 0; i < 4; ++i) {
        if (state.IsOn("battle.command." + std::to_string(i))) {
            queued_.push_back(Press(i));
            return Press(i);
        }
    }
    queued_.push_back(Press(6));
    return Press(6);
}

std::string CarefulPlayer::RaiseStatistics(const GameState& state) {
    const int blood = std::stoi(state.Value("blood"));
    // A negative bloodBeforeRaise_ marks a sheet that was just opened, with no raise to judge yet.
    // Later, blood that has not fallen means that the last click bought nothing.
    if (bloodBeforeRaise_ >= 0 && blood >= bloodBeforeRaise_) {
        // The last raise cost nothing: the blood is too little for the next point.
        bloodAtLastRaise_ = blood;
        return "click status.close";
    }
    bloodBeforeRaise_ = blood;
    // Strength and vitality in turn: the knight hits harder and lasts longer.
    const int row = raises_++ % 2 == 0 ? 1 : 0;
    // Selecting the row and pressing the raise button are two commands, so the button waits in the
    // queue until the row is chosen.
    queued_ = {"click status.up"};
    return "click status.row." + std::to_string(row);
}

std::string CarefulPlayer::Next(const GameState& state) {
    std::string block;
    for (const std::string& line : state.lines) {
        block += line + "\n";
    }
    // Counts how often the same block has come back in a row. From 3 on the player takes itself to
    // be stuck and tries something else.
    repeats_ = block == lastBlock_ ? repeats_ + 1 : 0;
    lastBlock_ = block;
    if (!queued_.empty() && repeats_ < 3) {
        std::string command = queued_.front();
        queued_.erase(queued_.begin());
        return command;
    }
    // Reached with an empty queue or when stuck; in the second case the rest of the plan no longer
    // fits the screen and is dropped.
    queued_.clear();

    // An open menu is dealt with before anything else: first the items tab, then the healing item.
    // With nothing to heal, or no item left, it is closed.
    if (state.Has("menu")) {
        if (wantHeal_ && state.Value("menu") != "item") {
            return "click menu.tab.item";
        }
        const int heal = HealItemIndex(state);
        if (wantHeal_ && heal >= 0) {
            wantHeal_ = false;
            queued_ = {"click menu.item.use", "click menu.close"};
            return "click menu.item." + std::to_string(heal);
        }
        wantHeal_ = false;
        return "click menu.close";
    }
    for (const char* id : {"title.start", "title.story.skip", "tutorial.confirm.no", "advert.close",
                           "dialog.yes", "treasure.leave"}) {
        if (state.IsOn(id)) {
            return std::string("click ") + id;
        }
    }
    if (state.IsOn("gameover.command.2")) {
        ++deaths;
        return "click gameover.command.2";
    }
    if (state.Value("next") == "shown" && state.IsOn("message.window")) {
        return "tap";
    }
    if (state.InBattle()) {
        // When the battle does not move on, the turn is ended instead of trying the same attack
        // again.
        if (repeats_ >= 3) {
            queued_.push_back(Press(6));
            return Press(6);
        }
        return InBattle(state);
    }
    if (state.IsOn("status.up")) {
        return RaiseStatistics(state);
    }
    const std::string place = state.Value("place");
    const int blood = state.Has("blood") ? std::stoi(state.Value("blood")) : 0;
    // The sheet is opened only once gear is worn, a leading "-" meaning none, and only if the
    // blood differs from the amount that last proved too little. Without that check the player
    // would open and close the sheet forever.
    if (place == "Knight" && state.IsOn("place.status") && blood != bloodAtLastRaise_ &&
        state.Value("worn").rfind("-", 0) != 0) {
        // Forgets the last visit, so that RaiseStatistics tries at least one raise.
        bloodBeforeRaise_ = -1;
        return "click place.status";
    }
    if (place == "Knight" && state.Value("worn").rfind("-", 0) == 0 && state.IsOn("menu.open")) {
        // The new knight's gear waits in his bag: the eight pieces, first to last.
        queued_ = balance::PutOnStartingKit();
        return "click menu.open";
    }
    // In these two places command 4 leads on, so it is asked for before the general rule below
    // that takes command 0.
    if ((place == "Knight" || place == "BaseCamp") && state.IsOn("place.command.4")) {
        return Press(4);
    }
    if (repeats_ >= 3) {
        // Somewhere the first command does not lead on (a room, a trader): the last one leaves.
        for (int i = 4; i >= 0; --i) {
            if (state.IsOn("place.command." + std::to_string(i))) {
                return Press(i);
            }
        }
    }
    if (state.IsOn("place.command.0")) {
        return Press(0);
    }
    return "tap";
}

// --- Cases ---

TEST(ClimbGameState, ReadsTheBlockTheGamePrints) {
    // The message holds " | " and the words "a button", yet it must stay a plain value. Flee is
    // listed as off, which has to read the same as a button that is missing.
    const GameState state = GameState::Parse({
        "scene: Main",
        "place: TowerRoka2",
        "floor: 12",
        "hp: 57/130",
        "message: Flee? | not a button",
        "button: message.window |  | on",
        "button: battle.command.4 | Flee (52% chance) | off",
        "button: battle.command.6 | End Turn | on",
        "enemy: 13 | 87/95",
    });
    EXPECT_EQ(state.Floor(), 12);
    EXPECT_EQ(state.Health(), (std::pair<int, int>{57, 130}));
    EXPECT_TRUE(state.InBattle());
    EXPECT_EQ(state.Value("message"), "Flee? | not a button");
    ASSERT_EQ(state.buttons.size(), 3u);
    EXPECT_EQ(state.Label("message.window"), "");
    EXPECT_EQ(state.Label("battle.command.4"), "Flee (52% chance)");
    EXPECT_FALSE(state.IsOn("battle.command.4"));
    EXPECT_TRUE(state.IsOn("battle.command.6"));
    EXPECT_FALSE(state.IsOn("battle.command.0"));
    EXPECT_EQ(state.Resumable(), "place: TowerRoka2\nfloor: 12\nhp: 57/130\nenemy: 13 | 87/95\n");
}

TEST(ClimbCarefulPlayer, ConfirmsWithTwoTapsAndHealsThroughTheItemsTab) {
    CarefulPlayer player;
    const GameState strong = GameState::Parse({"place: TowerRoka1", "hp: 120/130",
                                               "button: battle.command.0 | Slash  2 | on",
                                               "enemy: 13 | 95/95", "items: 8,1"});
    EXPECT_EQ(player.Next(strong), "press 0");
    // The added message makes this block differ from the last one, and the answer comes from the
    // queue: the second tap that confirms the attack.
    const GameState selected =
        GameState::Parse({"place: TowerRoka1", "hp: 120/130", "message: x",
                          "button: battle.command.0 | Slash  2 | on", "enemy: 13 | 95/95"});
    EXPECT_EQ(player.Next(selected), "press 0");

    // 40 of 130 is about 31%, below the 45% for healing but above the 30% for fleeing.
    const GameState weak =
        GameState::Parse({"place: TowerRoka1", "hp: 40/130", "button: menu.open | Items | on",
                          "enemy: 13 | 95/95", "items: 8,1"});
    EXPECT_EQ(player.Next(weak), "click menu.open");
    // The menu opens on another tab, so the tab is switched first, and the wish to heal must last
    // into the next state.
    EXPECT_EQ(player.Next(GameState::Parse({"menu: equip", "items: 8,1"})), "click menu.tab.item");
    EXPECT_EQ(player.Next(GameState::Parse({"menu: item", "items: 8,1"})), "click menu.item.1");
}

}  // namespace bs::climb
