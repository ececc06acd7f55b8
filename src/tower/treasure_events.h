#pragma once
// What a treasure chest turns out to be, and the weighted table it is drawn from.

namespace bs {

enum class ChestEventName : int {
    None = 0,   // opens at once and gives the loot
    Enemy = 1,  // a mimic: opening it starts a battle
    Trap = 2    // opened through the trap game
};

// One weighted entry of the chest's event table; weights are relative.
struct ChestEvents {
    ChestEventName Event = ChestEventName::None;
    float Probability = 0;
};

}  // namespace bs
