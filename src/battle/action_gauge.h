#pragma once
// The knight's action-point gauge: points gained each turn by his evasion band, spent by actions,
// guard and escape, and a maximum lowered by petrification. The first three fields are what a
// battle saves; the save groups brace-initialise them, so they stay first and the type stays an
// aggregate.

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

struct ActionGauge {
    float count = 0;  // points gained per turn (the action speed)
    float maxPoint = 6;
    float point = 0;
    float currentMaxPoint = 6;  // maxPoint less the petrification stacks
    float petroIconX = 0;       // where the petrification mark stands (330 - 60 x points lost)
    bool petroIconShown = false;

    // The view; none in a world without a battle screen.
    std::shared_ptr<ui::Panel> img_Bar{};
    std::shared_ptr<ui::Text> count_Text{};
    std::shared_ptr<ui::Image> point_Img{};
    std::shared_ptr<ui::Text> point_Text{};
    std::shared_ptr<ui::Panel> petroIcon{};

    // What the points text and picture were last made from: a view update that changes nothing
    // (every frame of a battle asks for one) makes no new text.
    struct ShownPoints {
        bool made = false;
        float point = 0;
        float currentMaxPoint = 0;
        std::string language;
        std::string text;
        int pictureNumber = -1;  // and the number picture's name
        std::string picture;
    };
    ShownPoints shownPoints{};

    // Points per turn for this evasion: 2 below 10 up to 7 at 50, 1 when overweight. A
    // negative evasion leaves `count` unchanged.
    void SetCount(float agi, bool withinWeight = true);
    // Battle start: empty, the size `petro` stacks of petrification leave, then one turn's gain.
    void Init(float petro = 0);
    // The knight's turn start: one more turn's gain, up to the current maximum.
    void AddTurnGain();
    // The size left after `petro` stacks of petrification, never below one point; the points
    // held shrink with it.
    void ChangeMaxPoint(float petro);
    // Spends points; marks that the knight has acted this turn (no guard any more).
    void ReducePoint(int value);
    void UpdateView();

    static float CountForEvasion(float agi, float previous, bool withinWeight);
};

}  // namespace bs
