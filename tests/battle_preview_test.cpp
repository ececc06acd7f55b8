// The preview of a piece's battle actions in the menus, and the place command button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/action_preview.h"
#include "battle/battle_world.h"
#include "battle/command_button.h"
#include "platform/scene.h"
#include "tower/base_place.h"

namespace bs::test {
namespace {

// Pieces whose actions are known: the old sword slashes and parries, the long sword names one
// action the table lacks between two it has, the buckler has none.
MainSceneSettings PreviewSettings() {
    MainSceneSettings settings = BattleSettingsForTests();
    (*settings.csvTables)["Entity_EquipList"] =
        "EquipID,EquipNameEn,HandType,EquipAtk,Weight,EquipSkill1,EquipSkill2,EquipSkill3,"
        "EquipSkill4\n"
        "1,Fists,0,0,0,0,0,0,0\n"
        "1010,Old Sword,1,3,2,1,0,6,0\n"
        "2020,Long Sword,1,7,4,2,99,3,4\n"
        "9010,Buckler,2,0,1,0,0,0,0\n";
    return settings;
}

class ActionPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::Shared().Seed(3);
        world_.MainWorld::Start(PreviewSettings());
        ui::Canvas& canvas = world_.battle().GetScene().Canvas();
        preview_ = std::make_unique<ActionPreview>(canvas, "test.preview", Rect{20, 300, 680, 110},
                                                   Rect{20, 420, 680, 200});
    }
    ActionPreviewCommand& Button(int i) {
        return preview_->actionPreviewCommandList[static_cast<std::size_t>(i)];
    }

    BattleWorld world_;
    std::unique_ptr<ActionPreview> preview_;
};

TEST_F(ActionPreviewTest, ShowsTheNonZeroSlotsInOrderAndSkipsMissingActions) {
    preview_->ActionPreviewFromEquipID(1010);
    EXPECT_EQ(preview_->actionList, (std::vector<int>{1, 6}));
    EXPECT_TRUE(preview_->actionPreviewCommandParent->active);
    EXPECT_EQ(Button(0).skillCost, 2);
    EXPECT_EQ(Button(0).skillName->GetText(), "Slash");
    EXPECT_EQ(Button(0).skillCostImg->picture, "Images/UI/Number/Nunber2");
    EXPECT_EQ(Button(1).skillName->GetText(), "Parry");
    EXPECT_FALSE(Button(2).skillName->active);
    EXPECT_FALSE(Button(2).button->interactable);

    // Action 99 is not in the table: the row keeps the three that are, without a hole.
    preview_->ActionPreviewFromEquipID(2020);
    EXPECT_EQ(preview_->actionList, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Button(2).skillName->GetText(), "Focus");
    EXPECT_FALSE(Button(3).skillName->active);
}

TEST_F(ActionPreviewTest, AnotherPieceClearsTheEarlierRowAndBox) {
    preview_->ActionPreviewFromEquipID(2020);
    preview_->OnClick(0);
    ASSERT_TRUE(preview_->previewBox->active);
    for (int equip : {9010, 123456}) {
        SCOPED_TRACE(equip);
        preview_->ActionPreviewFromEquipID(equip);
        EXPECT_TRUE(preview_->actionList.empty());
        EXPECT_FALSE(preview_->previewBox->active);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(Button(i).skillName->active);
        }
    }
}

TEST_F(ActionPreviewTest, PressingAnEmptyButtonShowsNothing) {
    preview_->ActionPreviewFromEquipID(1010);
    preview_->OnClick(2);
    preview_->OnClick(-1);
    EXPECT_FALSE(preview_->previewBox->active);
    preview_->OnClick(1);
    EXPECT_TRUE(preview_->previewBox->active);
    preview_->EquipDeselected();
    EXPECT_FALSE(preview_->previewBox->active);
    EXPECT_FALSE(preview_->actionPreviewCommandParent->active);
}

TEST_F(ActionPreviewTest, ThePressReachesTheButtonThroughTheDriver) {
    preview_->ActionPreviewFromEquipID(1010);
    ASSERT_TRUE(world_.world.engine().Press("test.preview.action.0"));
    EXPECT_TRUE(preview_->previewBox->active);
    EXPECT_EQ(preview_->actionName->GetText(), "Slash");
}

// The box's lines: the hit is the action's own chance (no enemy), the power by kind.
TEST(ActionPreviewDescribe, LinesByKind) {
    Status s;
    s.ATK = 10;
    s.MATK = 7;
    s.INT = 3;
    s.MEN = 2;
    s.tempINT = 1;
    s.tempMEN = 4;
    struct Case {
        int actType;
        float power, volume, per, hitPer;
        const char* desc2;
        const char* power_;
        const char* hit;
        const char* desc;
    };
    const Case cases[] = {
        // Physical: ceil(ATK x power); {0} per %, {1} volume %.
        {1, 1.25f, 0.5f, 0.1f, 0.9f, "{0}/{1}", "13", "90", "10/50"},
        // Magic kind 6: ceil(MATK x volume).
        {6, 0, 1.5f, 0, 1.0f, "x", "11", "100", "x"},
        // A parry hides the power.
        {5, 0, 0, 0.5f, 1.0f, "{0}", "", "100", "50"},
        // A prayer heals by volume x (tempINT + tempMEN + MEN + INT).
        {9, 0, 2.0f, 0, 1.0f, "{0}", "", "100", "20"},
        // A war cry of volume 0.2 is 20%.
        {10, 0, 0.2f, 0, 1.0f, "{0}", "", "100", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actType);
        Entity_ActionData::Param row;
        row.ActType = c.actType;
        row.ActPower = c.power;
        row.ActVolume = c.volume;
        row.ActPer = c.per;
        row.ActHitPer = c.hitPer;
        row.ActionDesc1_En = "{0}";
        row.ActionDesc2_En = c.desc2;
        const BattleSystem::Description d = ActionPreview::Describe(row, s);
        EXPECT_EQ(d.power.empty(), std::string(c.power_).empty());
        if (!d.power.empty()) {
            EXPECT_NE(d.power.find(c.power_), std::string::npos) << d.power;
        }
        EXPECT_EQ(d.hit, c.hit);
        EXPECT_EQ(d.desc, c.desc);
    }
}

// A wrapped place button takes its index, the place's label, and presses through the place
// manager's lock; a treasure item button keeps its own id and gets no handler.
TEST(CommandButtonTest, TakesIndexLabelAndThePlacePress) {
    BattleWorld world;
    world.Start();
    ui::Canvas& canvas = world.battle().GetScene().Canvas();
    auto plain = canvas.Add<ui::Button>("test.command.plain", Rect{0, 0, 100, 40});
    CommandButton command(plain, 2);
    command.Init();
    EXPECT_EQ(command.id, 2);
    EXPECT_TRUE(static_cast<bool>(plain->onClick));
    const auto label = world.places().currentPlace->CommandLabel(2);
    if (label) {
        EXPECT_EQ(plain->Label().GetText(), *label);
    }
    command.DisableButton();
    EXPECT_FALSE(plain->interactable);
    command.EnableButton();
    EXPECT_TRUE(plain->interactable);

    auto item = canvas.Add<ui::Button>("test.command.item", Rect{0, 50, 100, 40});
    CommandButton trapItem(item, 1);
    trapItem.isTrapItem = true;
    trapItem.isTrap = true;
    trapItem.id = 7;
    item->SetLabel("keep");
    trapItem.Init();
    EXPECT_EQ(trapItem.id, 7);
    EXPECT_FALSE(static_cast<bool>(item->onClick));
    EXPECT_EQ(item->Label().GetText(), "keep");
}

}  // namespace
}  // namespace bs::test
