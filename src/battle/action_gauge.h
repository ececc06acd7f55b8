#pragma once
// The knight's action-point gauge: what a battle saves of it. Its rules come with the commands.

namespace bs {

struct ActionGauge {
    float count = 0;  // points gained per turn
    float maxPoint = 0;
    float point = 0;
};

}  // namespace bs
