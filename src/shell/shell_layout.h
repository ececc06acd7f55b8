#pragma once
// Where the shell's text-bearing elements sit and how large their texts are drawn. Screens build
// their elements from these boxes and the layout check measures every text against them, so a
// box changed here is checked everywhere it is used.

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace bs::layout {

// A box that shows text: its place on its parent, its font size, and the smallest size best fit
// may shrink to (equal to the size where the element never shrinks).
// No text of the 720x1280 canvas is drawn smaller than this: below it a phone held at arm's
// length, or a window scaled down on a desktop, no longer reads it.
inline constexpr float kMinReadableSize = 14;

struct TextBox {
    std::string_view element;  // the element's name in reports ("message window")
    Rect rect;
    float size;
    float minSize;
    bool wrap = true;
    // Best fit is on in every language (not only where the language allows it).
    bool shrinksInEveryLanguage = false;
};

// The notice that the game could not be saved: one line in a band across the top of the picture,
// under the figures and the Items button.
inline constexpr Rect kSaveNoticeBand{0, 98, 720, 48};
inline constexpr TextBox kSaveNoticeText{"save notice", {12, 4, 696, 40}, 24, 14, false, true};

// The message window (a button on the canvas) and the text inside it.
inline constexpr Rect kMessageWindow{30, 860, 660, 230};
inline constexpr TextBox kMessageText{"message window", {24, 18, 612, 160}, 30, 14};
// The next marker in the window's lower right corner.
inline constexpr Rect kMessageNext{610, 186, 30, 30};
// The item message field, above the message window.
inline constexpr Rect kItemWindow{30, 790, 660, 60};
inline constexpr TextBox kItemText{"item message", {16, 8, 628, 44}, 24, 14};

// The speaker name plate over the message window's upper left corner.
inline constexpr Rect kSpeakerPlate{30, 806, 280, 50};
inline constexpr TextBox kSpeakerName{"speaker name", {12, 6, 256, 38}, 26, 14, false};

// The five command buttons of a place, stacked under the message window.
inline constexpr int kCommandCount = 5;
inline constexpr Rect CommandButton(int index) {
    return {30.0f + static_cast<float>(index % 2) * 335.0f,
            1100.0f + static_cast<float>(index / 2) * 58.0f, index == 4 ? 660.0f : 325.0f, 52.0f};
}
inline constexpr TextBox kCommandLabel{"command button", {10, 4, 305, 44}, 24, 14, false};

// The battle's command panel: four action buttons in two rows, then flee, guard and end turn
// in a narrower row whose labels carry a percentage and shrink to fit.
inline constexpr float kBattleActionWidth = 320.0f;
inline constexpr float kBattleFixedWidth = 212.0f;
inline constexpr float kBattleCommandHeight = 70.0f;
inline constexpr TextBox kBattleFixedLabel{
    "battle fixed command", {0, 0, kBattleFixedWidth, kBattleCommandHeight}, 26, 14, true, true};

// The action gauge's two figures: the points held ("AP 2/6") and each turn's gain.
inline constexpr TextBox kBattleGaugeLabel{
    "battle gauge figure", {0, 0, 130, 40}, 26, 14, false, true};

// The preview of a piece's battle actions: a row of four buttons, each with the action's kind
// icon, its cost and its name inside. The equipment menu's row is wide enough for the icon and
// the cost beside the name; the warehouse's narrow buttons put the name under them.
inline constexpr Rect kMenuActionRow{8, 560, 684, 54};  // on the equipment menu's window
inline constexpr float kWarehouseActionRowWidth = 344.0f;
inline constexpr float kWarehouseActionRowHeight = 60.0f;
struct ActionButtonBoxes {
    Rect button;
    Rect icon;
    Rect cost;
    TextBox name;
    // The narrow buttons wrap any name, cutting a long word where they must; the wide ones wrap
    // only names that may wrap (ActionNameMayWrap).
    bool wrapsAnyName;
};
// The boxes of button `index` in a row of size `rowW` x `rowH`.
inline constexpr ActionButtonBoxes ActionPreviewButton(float rowW, float rowH, int index = 0) {
    constexpr float gap = 10.0f;
    const float w = (rowW - 3 * gap) / 4;
    const Rect button{static_cast<float>(index) * (w + gap), 0, w, rowH};
    if (w >= 120.0f) {
        // The icon over the cost in a narrow column at the left, so the name has the rest of
        // the width and never shrinks below the readable size.
        const float cost = std::min(20.0f, rowH / 2 - 4);
        const float icon = std::min(26.0f, rowH - cost - 6);
        const float column = std::max(icon, cost) + 4;
        return {button,
                {4, 2, icon, icon},
                {4 + (icon - cost) / 2, rowH - cost - 2, cost, cost},
                {"action preview name",
                 {column, 3, w - column - 3, rowH - 6},
                 20,
                 kMinReadableSize,
                 true,
                 true},
                false};
    }
    const float mark = std::min(22.0f, rowH / 2 - 6);
    return {button,
            {4, 4, mark, mark},
            {w - mark - 4, 4, mark, mark},
            {"action preview name", {4, mark + 6, w - 8, rowH - mark - 8}, 20, 10, true, true},
            true};
}

// Whether an action's name may wrap in its box: names of several words, and Japanese or Chinese
// ones (which break between characters). A single Latin word shrinks to one line instead of being
// cut in the middle.
inline constexpr bool ActionNameMayWrap(std::string_view name) {
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ' || (byte >= 0xE0 && byte <= 0xEF)) {  // a space, or a three-byte character
            return true;
        }
    }
    return false;
}

// The modal dialog: window, message, the two buttons, the close button and the check box.
inline constexpr Rect kDialogWindow{60, 400, 600, 420};
inline constexpr TextBox kDialogMessage{"dialog body", {30, 30, 540, 220}, 28, 14};
inline constexpr Rect kDialogYes{40, 320, 250, 70};
inline constexpr Rect kDialogNo{310, 320, 250, 70};
inline constexpr Rect kDialogClose{175, 320, 250, 70};
inline constexpr TextBox kDialogButtonLabel{"dialog button", {8, 6, 234, 58}, 28, 14, false};
inline constexpr Rect kDialogCheck{40, 260, 520, 50};
inline constexpr TextBox kDialogCheckLabel{"dialog check box", {56, 4, 460, 42}, 24, 14, false};

// The settings panel.
inline constexpr Rect kConfigPanel{40, 160, 640, 900};
inline constexpr TextBox kConfigLabel{"settings label", {0, 0, 260, 60}, 26, 14, false};
inline constexpr TextBox kConfigValue{"settings value", {0, 0, 300, 60}, 26, 14, false};

}  // namespace bs::layout
