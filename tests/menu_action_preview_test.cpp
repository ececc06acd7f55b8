// The action preview's buttons: each name, kind icon and cost lies inside its own button, the
// name fits its box at the size it is drawn (long names shrink and wrap instead of spilling out
// under the button), and in the equipment menu the row stays clear of the comparison's lines and
// of the Equip / Discard row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/action_preview.h"
#include "platform/text_layout.h"
#include "possessions/possessions_world.h"
#include "shell/shell_layout.h"

namespace bs {
namespace {

using test::PossessionsWorld;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The name `text` shown on the button as the preview shows it, laid out as it is drawn.
TextLayout Shown(ActionPreviewCommand& command, const std::string& text) {
    Entity_ActionData::Param row;
    row.ActionName_En = text;
    row.ActCost = 2;
    command.UpdateView(row);
    const ApproximateFontMetrics metrics;
    TextStyle style = command.skillName->style;
    style.size = command.skillName->ResolvedSize(metrics);
    return LayoutText(metrics, command.skillName->GetText(), style,
                      {command.skillName->rect.w, command.skillName->rect.h});
}

TEST(ActionPreviewButtons, NamesIconsAndCostsLieInsideTheirButtons) {
    struct Case {
        const char* where;
        Rect row;
        bool keepsWordsWhole;  // a single long word shrinks to one line instead of being cut
    };
    const Case cases[] = {
        {"equipment menu", layout::kMenuActionRow, true},
        {"warehouse",
         {364, 400, layout::kWarehouseActionRowWidth, layout::kWarehouseActionRowHeight},
         false},
    };
    // Among the longest shipped names, in the widest scripts' manner.
    const std::vector<std::string> names = {"Slash", "Explosion de flammes", "Investida perfurante",
                                            "受け流しの構え", "받아넘기기 자세"};
    const std::vector<std::string> words = {"Estocada", "Desmoronamento", "Quebra-crânios"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ui::Panel parent("parent", Rect{0, 0, 720, 1280});
        ActionPreview preview(parent, "p", c.row, Rect{8, 100, 684, 160});
        for (ActionPreviewCommand& command : preview.actionPreviewCommandList) {
            SCOPED_TRACE(command.id);
            const Rect button = command.button->WorldRect();
            EXPECT_TRUE(Inside(button, preview.actionPreviewCommandParent->WorldRect()));
            const Rect name = command.skillName->WorldRect();
            EXPECT_TRUE(Inside(name, button));
            EXPECT_TRUE(Inside(command.skillIcon->WorldRect(), button));
            EXPECT_TRUE(Inside(command.skillCostImg->WorldRect(), button));
            EXPECT_FALSE(Overlap(name, command.skillIcon->WorldRect()));
            EXPECT_FALSE(Overlap(name, command.skillCostImg->WorldRect()));
            for (const std::string& text : names) {
                EXPECT_FALSE(Shown(command, text).overflows) << text;
            }
            for (const std::string& text : words) {
                const TextLayout laid = Shown(command, text);
                EXPECT_FALSE(laid.overflows) << text;
                if (c.keepsWordsWhole) {
                    EXPECT_EQ(laid.lines.size(), 1u) << text;
                }
            }
        }
    }
}

TEST(ActionPreviewButtons, TheMenuRowLiesClearOfTheComparisonAndTheCommandRow) {
    PossessionsWorld w;
    w.Start();
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 0);
    w.Press("menu.open");
    w.Press("menu.tab.equip");
    w.Press("menu.equip.0");
    ActionPreview& row = *w.menu().actionPreview;
    ASSERT_TRUE(row.actionPreviewCommandParent->IsShownInTree());
    ASSERT_TRUE(w.Shown("menu.preview"));
    std::vector<Rect> buttons;
    for (const ActionPreviewCommand& command : row.actionPreviewCommandList) {
        buttons.push_back(command.button->WorldRect());
    }
    // Every text of the comparison that shows, and the buttons under the row.
    std::vector<ui::Element*> neighbours = {w.canvas().Find("menu.equip.main"),
                                            w.canvas().Find("menu.equip.dispose")};
    w.canvas().Find("menu.preview")->Visit([&](ui::Element& e) {
        if (e.GetKind() == ui::Kind::Text && e.IsShownInTree() &&
            !static_cast<ui::Text&>(e).GetText().empty()) {
            neighbours.push_back(&e);
        }
    });
    ASSERT_GT(neighbours.size(), 2u);
    for (ui::Element* neighbour : neighbours) {
        for (const Rect& button : buttons) {
            EXPECT_FALSE(Overlap(neighbour->WorldRect(), button)) << neighbour->Id();
        }
    }
}

}  // namespace
}  // namespace bs
