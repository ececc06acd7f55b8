// What the careless player may press, and that he presses every one of it now and then.

#include <gtest/gtest.h>

#include <map>

#include "soak/control_picker.h"

namespace bs::soak {
namespace {

// Checks which controls the picker offers for a state block, how it shares presses among them, and
// the random source behind its choices. Blocks written as text go through Parse, which throws from
// value() if the text is refused, and CandidateIds reduces the picker's answer to ids so that
// order can be compared too. The random source is passed in from outside, so a fixed seed decides
// each run of picks.
ObservedState Parse(const std::string& text) {
    std::string error;
    return ObservedState::Parse(text, error).value();
}

std::vector<std::string> CandidateIds(const ControlPicker& picker, const ObservedState& state) {
    std::vector<std::string> ids;
    for (const ShownControl* control : picker.Candidates(state)) {
        ids.push_back(control->id);
    }
    return ids;
}

const char* const kDialogBlock =
    "scene: Main\n"
    "button: message.window |  | on\n"
    "button: place.command.0 | Walk on | off\n"
    "button: dialog.yes | Yes | on\n"
    "button: dialog.no | No | on\n"
    "checkbox: dialog.check | Don't ask again | unchecked | on\n"
    "checkbox: config.flash | Flash | checked | off\n"
    "slider: config.bgm | 0.800000 | on\n"
    "button: dialog.yes | Yes | on\n";

// The slider is on and still left out, as are the button and the checkbox that are off. The block
// lists dialog.yes twice but it is offered once, at its first position, so a repeated line does
// not double its chance.
TEST(SoakControlPicker, OnlyWhatAcceptsAPress) {
    const ObservedState state = Parse(kDialogBlock);
    EXPECT_EQ(
        CandidateIds(ControlPicker(), state),
        (std::vector<std::string>{"message.window", "dialog.yes", "dialog.no", "dialog.check"}));
    // Ids given to the constructor are avoided by exact name: the other dialog controls stay
    // although dialog.no is gone.
    EXPECT_EQ(CandidateIds(ControlPicker({"dialog.no", "message.window"}), state),
              (std::vector<std::string>{"dialog.yes", "dialog.check"}));
}

// There are two ways to have no candidate: controls that are all off or sliders, and a block
// without controls. Both must give an empty answer, not an index into an empty list.
TEST(SoakControlPicker, NothingToPress) {
    SoakRandom random(3);
    const ObservedState state = Parse(
        "scene: Main\n"
        "button: place.command.0 | Walk on | off\n"
        "slider: config.bgm | 0.800000 | on\n");
    EXPECT_EQ(ControlPicker().Pick(state, random), std::nullopt);
    EXPECT_EQ(ControlPicker().Pick(Parse("scene: Title\n"), random), std::nullopt);
}

TEST(SoakControlPicker, Families) {
    struct Case {
        const char* id;
        const char* family;
    };
    // The family is the id up to its last dot, so menu.item.3 belongs to menu.item while menu.open
    // belongs to menu. An id without a dot is its own family.
    const Case cases[] = {
        {"menu.item.3", "menu.item"},
        {"menu.open", "menu"},
        {"place.command.0", "place.command"},
        {"place.status", "place"},
        {"dialog.yes", "dialog"},
        {"tap", "tap"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlPicker::FamilyOf(c.id), c.family) << c.id;
    }
}

// Each family shown is as likely as any other, and each control as likely as the others of its
// family: a long list does not swallow the player.
TEST(SoakControlPicker, PressesEveryFamilyAndEveryMemberAboutEquallyOften) {
    // Three families can be pressed here: message, menu and menu.item. Each gets 1/3, and the four
    // items that are on share theirs, 1/3 / 4 = 1/12; the fifth is off and must not count.
    const ObservedState state = Parse(
        "scene: Main\n"
        "button: message.window |  | on\n"
        "button: menu.close | Close | on\n"
        "button: menu.item.0 | Herb | on\n"
        "button: menu.item.1 | Herb | on\n"
        "button: menu.item.2 | Potion | on\n"
        "button: menu.item.3 | Warp Stone | on\n"
        "button: menu.item.4 | Antidote | off\n");
    SoakRandom random(11);
    std::map<std::string, int> counts;
    constexpr int kPicks = 6000;
    for (int i = 0; i < kPicks; ++i) {
        ++counts[ControlPicker().Pick(state, random).value()];
    }
    // This comes before the loop below because counts[id] there would insert a missing id with a
    // count of 0.
    ASSERT_EQ(counts.size(), 6u);
    const std::map<std::string, double> expected = {
        {"message.window", 1.0 / 3}, {"menu.close", 1.0 / 3},   {"menu.item.0", 1.0 / 12},
        {"menu.item.1", 1.0 / 12},   {"menu.item.2", 1.0 / 12}, {"menu.item.3", 1.0 / 12}};
    for (const auto& [id, share] : expected) {
        // The margin is a fifth either way: 1600 to 2400 presses for a share of 1/3, and 400 to
        // 600 for 1/12.
        EXPECT_GT(counts[id], kPicks * share * 0.8) << id;
        EXPECT_LT(counts[id], kPicks * share * 1.2) << id;
    }
}

TEST(SoakControlPicker, SameSeedSamePresses) {
    const ObservedState state = Parse(kDialogBlock);
    // Each sequence draws from a source of its own; sharing one would make the second sequence
    // continue the first.
    SoakRandom first(42);
    SoakRandom second(42);
    SoakRandom other(43);
    std::vector<std::string> a;
    std::vector<std::string> b;
    std::vector<std::string> c;
    for (int i = 0; i < 50; ++i) {
        a.push_back(ControlPicker().Pick(state, first).value());
        b.push_back(ControlPicker().Pick(state, second).value());
        c.push_back(ControlPicker().Pick(state, other).value());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(SoakRandomSource, BelowStaysInRangeAndGameSeedsDiffer) {
    SoakRandom random(7);
    for (std::uint64_t bound : {1u, 2u, 3u, 91u, 1000u}) {
        std::uint64_t highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t value = random.Below(bound);
            ASSERT_LT(value, bound);
            highest = std::max(highest, value);
        }
        // With a bound of 1000, 2000 even draws miss 999 about 13 times in 100, so this check
        // leans on the fixed seed and on the order of the bounds.
        EXPECT_EQ(highest, bound - 1) << "never reached the top of [0, " << bound << ")";
    }
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_FALSE(random.Chance(0.0));
    EXPECT_TRUE(random.Chance(1.0));
    // Each restart of one soak, and the same restart of two soaks, gets a seed of its own.
    EXPECT_NE(GameSeedFor(5, 0), GameSeedFor(5, 1));
    EXPECT_NE(GameSeedFor(5, 1), GameSeedFor(6, 1));
    // The same pair must give the same seed again, or a soak could not be repeated from its own
    // seed.
    EXPECT_EQ(GameSeedFor(5, 3), GameSeedFor(5, 3));
}

}  // namespace
}  // namespace bs::soak
