// The soak's reading of the state block: lines, values, and the controls it may press.

#include <gtest/gtest.h>

#include "soak/observed_state.h"

namespace bs::soak {
namespace {

// Checks how the text of a state block becomes entries, typed values and controls. Parse either
// accepts the whole block or refuses it with an error naming the line, and the accessors then read
// single values on request, answering with nothing when a value has another form. MustParse is for
// blocks expected to be good: it records a failure and goes on with an empty state, so that the
// test does not dereference nothing.
ObservedState MustParse(const std::string& text) {
    std::string error;
    auto state = ObservedState::Parse(text, error);
    EXPECT_TRUE(state.has_value()) << error;
    return state.value_or(ObservedState{});
}

TEST(SoakObservedState, ReadsABattleBlock) {
    const ObservedState state = MustParse(
        "scene: Main\n"
        "place: TowerRoka2\n"
        "floor: 57\n"
        "blood: -3\n"
        "hp: 40/120\n"
        "message: The enemy: a bat.\\nIt strikes!\n"
        "items: none\n"
        "equipment: 1010:3,9010:0\n"
        "button: battle.command.0 | Slash | on\n"
        "button: dialog.no | No | off\n"
        "checkbox: dialog.check | Don't ask again | checked | on\n"
        "slider: config.bgm | 0.800000 | on\n"
        "enemy: 700 | 30/31\n");
    EXPECT_EQ(state.Scene(), "Main");
    EXPECT_EQ(state.Number("floor"), 57);
    EXPECT_EQ(state.Number("blood"), -3);
    // The key is there but its value is no number, which gives nothing rather than 0.
    EXPECT_EQ(state.Number("place"), std::nullopt);
    EXPECT_EQ(state.Ratio("hp"), (ShownRatio{40, 120}));
    // The line break stays as the two characters backslash and n, as the block shows it, and the
    // colon inside the text does not cut the value.
    EXPECT_EQ(state.Value("message"), "The enemy: a bat.\\nIt strikes!");
    // The word none stands for an empty list, not for a list with one entry called none.
    EXPECT_EQ(state.List("items"), std::vector<std::string>{});
    EXPECT_EQ(state.List("equipment"), (std::vector<std::string>{"1010:3", "9010:0"}));
    EXPECT_FALSE(state.Has("morale"));
    const auto enemy = state.Enemy();
    ASSERT_TRUE(enemy.has_value());
    EXPECT_EQ(enemy->id, 700);
    EXPECT_EQ(enemy->health, (ShownRatio{30, 31}));
    // Controls that are off are kept, here dialog.no; leaving them out is up to whoever picks a
    // press.
    ASSERT_EQ(state.Controls().size(), 4u);
    // The last two fields are the check mark and then whether the control is on.
    EXPECT_EQ(state.Controls()[2],
              (ShownControl{ControlKind::CheckBox, "dialog.check", "Don't ask again", true, true}));
    EXPECT_EQ(state.Controls()[3].kind, ControlKind::Slider);
    // A slider has no label of its own, so its value is kept there as text.
    EXPECT_EQ(state.Controls()[3].label, "0.800000");
    EXPECT_TRUE(state.ShowsControlOf("dialog."));
    EXPECT_FALSE(state.ShowsControlOf("menu."));
}

TEST(SoakObservedState, ControlLines) {
    struct Case {
        const char* line;
        std::optional<ShownControl> control;  // none: the block is refused
    };
    // A button needs an id, a label and a mark, a checkbox also its tick before the mark. An empty
    // label is fine but an empty id is not, and "place.command.0 | on" is refused because its
    // label is missing, although it ends in a good mark.
    const Case cases[] = {
        {"button: message.window |  | on",
         ShownControl{ControlKind::Button, "message.window", "", false, true}},
        {"button: place.command.4 | Leave for the tower | off",
         ShownControl{ControlKind::Button, "place.command.4", "Leave for the tower", false, false}},
        // A label holding the separator stays whole: the id is first, the mark last.
        {"button: menu.tab | Items | Gear | on",
         ShownControl{ControlKind::Button, "menu.tab", "Items | Gear", false, true}},
        {"checkbox: dialog.check | Ask | unchecked | off",
         ShownControl{ControlKind::CheckBox, "dialog.check", "Ask", false, false}},
        {"slider: config.se | 1.000000 | on",
         ShownControl{ControlKind::Slider, "config.se", "1.000000", false, true}},
        {"button: place.command.0 | on", std::nullopt},
        {"button:  | Label | on", std::nullopt},
        {"button: place.command.0 | Walk | maybe", std::nullopt},
        {"button: place.command.0", std::nullopt},
        {"checkbox: dialog.check | Ask | ticked | on", std::nullopt},
        {"checkbox: dialog.check | on", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto state =
            ObservedState::Parse(std::string("scene: Main\n") + c.line + "\n", error);
        if (!c.control) {
            EXPECT_FALSE(state.has_value()) << c.line;
            EXPECT_NE(error.find("line 2"), std::string::npos) << error;
            // A refused block has no state, so the checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(state.has_value()) << c.line << ": " << error;
        ASSERT_EQ(state->Controls().size(), 1u) << c.line;
        EXPECT_EQ(state->Controls()[0], *c.control) << c.line;
    }
}

TEST(SoakObservedState, RefusesLinesNotKeyValue) {
    // The three faults are no colon, an empty key, and no space after the colon.
    for (const char* text :
         {"scene: Main\nno colon here\n", "scene: Main\n: value\n", "scene: Main\nkey:value\n"}) {
        std::string error;
        EXPECT_FALSE(ObservedState::Parse(text, error).has_value()) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    std::string error;
    // Empty text is a valid block without entries, not an error.
    const auto empty = ObservedState::Parse("", error);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Entries().empty());
    // A value may be empty, and may hold colons of its own.
    const ObservedState state = MustParse("message:\ntitle: a: b\n");
    // A colon that ends the line needs no space after it, unlike one followed by a value.
    EXPECT_EQ(state.Value("message"), "");
    EXPECT_EQ(state.Value("title"), "a: b");
}

TEST(SoakObservedState, NumbersAndRatios) {
    struct Case {
        const char* text;
        std::optional<long long> number;
        std::optional<ShownRatio> ratio;
    };
    // The whole text must match: a leading space, a fraction, an exponent or nan is no whole
    // number. A ratio may have a minus sign or a fraction, as in 12.5/40, but needs both sides.
    const Case cases[] = {
        {"57", 57, std::nullopt},
        {"-1", -1, std::nullopt},
        {"57.5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"40/120", std::nullopt, ShownRatio{40, 120}},
        {"-2/50", std::nullopt, ShownRatio{-2, 50}},
        {"40/", std::nullopt, std::nullopt},
        {"a/b", std::nullopt, std::nullopt},
        // The battle shows fractions of health when there are any.
        {"12.5/40", std::nullopt, ShownRatio{12.5, 40}},
        {"1e3/40", std::nullopt, std::nullopt},
        {"nan/40", std::nullopt, std::nullopt},
    };
    // Both readers get every text, so the table also shows that no ratio passes as a number and no
    // number as a ratio.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWholeNumber(c.text), c.number) << c.text;
        EXPECT_EQ(ParseRatio(c.text), c.ratio) << c.text;
    }
}

}  // namespace
}  // namespace bs::soak
