#pragma once
// A new knight's kit waits in his bag: the presses that open the menu and put the eight pieces
// on, first to last. Shared by the simulated players and the climb test's simple player.

#include <string>
#include <vector>

namespace bs::balance {

// The commands after "click menu.open" that put on every carried piece and close the menu.
inline std::vector<std::string> PutOnStartingKit() {
    std::vector<std::string> commands = {"click menu.tab.equip"};
    for (int i = 0; i < 8; ++i) {
        commands.push_back("click menu.equip.0");
        commands.push_back("click menu.equip.main");
    }
    commands.push_back("click menu.close");
    return commands;
}

}  // namespace bs::balance
