// The treasure place's controls: the chest and its effects, the open, leave, eye and key
// controls, and the board of sixteen panels; and what the state block tells of them.

#include "data/data_manager.h"
#include "platform/scene.h"
#include "shell/language_manager.h"
#include "tower/place_manager.h"
#include "tower/treasure.h"

namespace bs {
namespace {

// The given size is both the normal size and the upper limit for fitted text, with 10 as the lower
// limit. For the open, leave, eye and key buttons, ShowLeave decides later whether fitting is
// switched on.
void StyleButton(ui::Button& button, float size) {
    button.picture = "Images/UI/Button";
    button.Label().style.size = size;
    button.Label().minSize = 10;
    button.Label().maxSize = size;
    button.Label().color = Color::Hex(0xf0c870);
}

}  // namespace

// Creates the whole element tree under `root_` and leaves it hidden. The click handlers capture
// `this`, so the place must stay alive for as long as these buttons can be pressed.
void Treasure::Build() {
    ui::Canvas& canvas = Manager().GetScene().Canvas();
    root_ = canvas.Add<ui::Panel>("treasure", Rect{0, 150, 720, 830});
    root_->color = Color::Hex(0x000000, 0.0f);
    // Everything stands above the name box (canvas y 806) and the message window below it: the
    // board used to cover "Chest (lock N)" and the picks left lay over the message text.
    npcImage_ = root_->Add<ui::Image>("treasure.chest", Rect{260, -40, 200, 150});
    npcImage_->picture = "Images/NPC/TreasureBoxClose";
    npcImage_->preserveAspect = true;
    fog_ = root_->Add<ui::Image>("treasure.fog", Rect{235, -50, 250, 180});
    fog_->picture = "Images/Effect/PoisonFog";
    explosion_ = root_->Add<ui::Image>("treasure.explosion", Rect{235, -50, 250, 180});
    explosion_->picture = "Images/Effect/Explosion";

    openButton_ = root_->Add<ui::Button>("treasure.open", Rect{150, 120, 200, 56});
    leaveButton_ = root_->Add<ui::Button>("treasure.leave", Rect{370, 120, 200, 56});
    StyleButton(*openButton_, 28);
    StyleButton(*leaveButton_, 28);
    openButton_->onClick = [this] { OpenTreasureChest(); };
    leaveButton_->onClick = [this] { LeaveTreasure(); };

    board_ = root_->Add<ui::Panel>("treasure.board", Rect{120, 186, 480, 316});
    board_->picture = "Images/UI/Frame";
    board_->color = Color::Hex(0x1a1418, 0.92f);
    // Panels run left to right in rows of four, 114 apart across and 76 apart down. Panel 6 is
    // column 2, row 1, so it stands at x 16 + 228 = 244 and y 12 + 76 = 88. The last column ends
    // at 464 and the last row at 308, which keeps the grid inside the 480 by 316 board.
    for (int i = 0; i < kPanelCount; ++i) {
        const float x = 16.0f + static_cast<float>(i % 4) * 114.0f;
        const float y = 12.0f + static_cast<float>(i / 4) * 76.0f;
        auto panel = board_->Add<ui::Button>("treasure.panel." + std::to_string(i),
                                             Rect{x, y, 106, 68}, "？");
        StyleButton(*panel, 40);
        // The press goes through the manager instead of straight to OnClick, so that it takes the
        // command path. `i` is captured by value because the loop variable is gone by the time a
        // panel is pressed.
        panel->onClick = [this, i] { Manager().OnClickCommand(i); };
        commandButtonList_.push_back(panel);
    }
    // As large as the board and a raycast target, so while it is active it takes the presses meant
    // for the panels beneath.
    trapCover_ = board_->Add<ui::Panel>("treasure.cover", Rect{0, 0, 480, 316});
    trapCover_->color = Color::Hex(0x000000, 0.55f);
    trapCover_->raycastTarget = true;

    successNumberText_ = root_->Add<ui::Text>("treasure.left", Rect{120, 504, 480, 36});
    successNumberText_->style.size = 28;
    useEyeButton_ = root_->Add<ui::Button>("treasure.eye", Rect{120, 542, 180, 52});
    useKeyButton_ = root_->Add<ui::Button>("treasure.key", Rect{356, 542, 180, 52});
    StyleButton(*useEyeButton_, 24);
    StyleButton(*useKeyButton_, 24);
    useEyeButton_->onClick = [this] { UseEye(); };
    useKeyButton_->onClick = [this] { UseKey(); };
    eyeText_ = root_->Add<ui::Text>("treasure.eye.count", Rect{304, 548, 48, 40});
    keyText_ = root_->Add<ui::Text>("treasure.key.count", Rect{540, 548, 44, 40});
    // ReportState reads this same flag to tell whether there is anything to report.
    root_->SetActive(false);
}

// Refreshes the font and label of all four control buttons on each call, so a changed language
// shows up here; `shown` affects the leave button alone.
void Treasure::ShowLeave(bool shown) {
    const LanguageManager* language = LanguageManager::Inst();
    for (ui::Button* button :
         {openButton_.get(), leaveButton_.get(), useEyeButton_.get(), useKeyButton_.get()}) {
        button->Label().style.fontKey = language != nullptr ? language->GetFont() : "en";
        button->Label().bestFit = language != nullptr && language->CanUseBestFit();
    }
    openButton_->SetLabel(Text(StringKey::TRESURE_SELECT_1));
    leaveButton_->SetLabel(Text(StringKey::TRESURE_SELECT_2));
    const DataManager* data = DataManager::Inst();
    // Needs the item's row and the language manager for a real name. Without either, the button
    // shows the bare id, such as "29" for the eye.
    auto itemName = [&](int id) {
        const Entity_ItemData::Param* row = data != nullptr ? data->GetItemData(id) : nullptr;
        return row != nullptr && language != nullptr ? language->GetItemName(*row)
                                                     : std::to_string(id);
    };
    useEyeButton_->SetLabel(itemName(kWitchsEye));
    useKeyButton_->SetLabel(itemName(kKeyOfThieves));
    leaveButton_->SetActive(shown);
}

// Changes only whether the buttons respond; their visibility and the `useEye` and `useKey` flags
// stay as they are.
void Treasure::EnableItemButtons(bool eye, bool key) {
    useEyeButton_->interactable = eye;
    useKeyButton_->interactable = key;
}

// Adds nothing to the block while the place is hidden.
void Treasure::ReportState(StateBlock& block) const {
    if (!root_->active) {
        return;
    }
    static const char* const kEvents[] = {"none", "mimic", "trap"};
    // The saved integer indexes a table of three names, so a value outside 0 to 2 is reported as
    // "none".
    const int event = saveChestEvent >= 0 && saveChestEvent <= 2 ? saveChestEvent : 0;
    static const char* const kChest[] = {"closed", "open", "poisoned", "exploded"};
    // An open chest image takes precedence over `chestStatus`: with the image open, even status 2
    // is reported as "open". Otherwise a status outside 0 to 3 falls back to "closed".
    const int chest = imageOpen_ ? 1 : (chestStatus >= 0 && chestStatus <= 3 ? chestStatus : 0);
    block.Add("treasure", std::string("chest ") + kChest[chest] + " | scene " +
                              std::to_string(sceneStatus) + (endGame ? " | ended" : ""));
    block.Add("treasure.name", Manager().Screen().Speaker());
    // What the chest really is stays hidden from the player; the driver is told it.
    block.Add("treasure.event", kEvents[event]);
    if (sceneStatus == 2) {
        std::string board;
        for (int i = 0; i < kPanelCount; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            if (i > 0) {
                board += i % 4 == 0 ? " / " : " ";
            }
            // The size test comes first so that `panelStatus` is not indexed before it holds a
            // full board; until then each panel prints as "?". An opened panel shows its number,
            // or "x" for the 0 panel. A first row with its second and third panels opened on 7 and
            // 0 reads "? 7 x ?", and " / " precedes panel 4.
            board += panelStatus.size() == kPanelCount && panelStatus[at] == 1
                         ? (trapPanelList[at] == 0 ? "x" : std::to_string(trapPanelList[at]))
                         : "?";
        }
        block.Add("treasure.board", board);
        block.Add("treasure.trap", "target " + std::to_string(trapDifficulty) + " | score " +
                                       std::to_string(trapScore) + " | missing " +
                                       std::to_string(successNumber) + " | picks " +
                                       std::to_string(leftoverChance));
    }
    block.Add("treasure.items", "eye " + std::to_string(eyeQuantity) + (useEye ? " used" : "") +
                                    " | key " + std::to_string(keyQuantity) +
                                    (useKey ? " used" : ""));
}

}  // namespace bs
