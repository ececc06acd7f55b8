/*
 * Lets the player pick an unlocked floor and warp there, or walk out. The constructor makes one
 * button per floor and builds the panel hidden; OpenPlace shows it and applies the unlock flags.
 * Choose records the picked button, which GoToSpecifiedFloor requires and MoveFloor turns into the
 * new current floor. Warp and leave share the latch isDisableButton, so whichever goes first
 * blocks the other until it is reset.
 */
#include "tower/warp_stone.h"

#include "store/ad_manager.h"

#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "tower/base_camp.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"

namespace bs {

WarpStone::WarpStone(PlaceManager& manager, const std::vector<int>& floors) : BasePlace(manager) {
    textData = UIButtonTextData{};
    FlagInit();
    for (int floor : floors) {
        warpButtonList.push_back(std::make_unique<WarpButton>(*this, floor));
    }
    // Must follow the loop, because Build places the buttons already in warpButtonList.
    Build();
}

void WarpStone::Build() {
    ui::Canvas& canvas = Manager().GetScene().Canvas();
    warpButtonUI_ = canvas.Add<ui::Panel>("warp.panel", Rect{16, 112, 548, 570});
    warpButtonUI_->picture = "Images/UI/Frame";
    warpButtonUI_->color = Color::Hex(0x1a1418, 0.92f);
    for (std::size_t i = 0; i < warpButtonList.size(); ++i) {
        // Three columns, filled row by row: entry 4 is column 1, row 1, so x = 190 and y = 76.
        // With 21 entries the seventh row ends at 440, above the two buttons at 496.
        const float x = 14.0f + static_cast<float>(i % 3) * 176.0f;
        const float y = 14.0f + static_cast<float>(i / 3) * 62.0f;
        warpButtonList[i]->Build(*warpButtonUI_, Rect{x, y, 168, 54});
    }
    warp_ = warpButtonUI_->Add<ui::Button>("warp.go", Rect{14, 496, 256, 60});
    leave_ = warpButtonUI_->Add<ui::Button>("warp.leave", Rect{278, 496, 256, 60});
    for (auto* button : {warp_.get(), leave_.get()}) {
        button->picture = "Images/UI/Button";
        button->Label().style.size = 28;
        button->Label().minSize = 10;
        button->Label().maxSize = 28;
        button->Label().color = Color::Hex(0xf0c870);
    }
    // Both handlers hold a bare this, so the stone must stay alive at its address while they can
    // be clicked.
    warp_->onClick = [this] { GoToSpecifiedFloor(); };
    leave_->onClick = [this] { LeavePlace(); };
    warpButtonUI_->SetActive(false);
}

void WarpStone::FlagInit() {
    // Replaces the whole list, so a later call also drops every unlock made since.
    warpFlagList.assign(kFlagCount, 0);
    warpFlagList[0] = 1;
}

// Takes the entry, not the floor (floor 30 is index 3); an index outside the list is ignored.
void WarpStone::SetFlag(int index) {
    if (index >= 0 && index < static_cast<int>(warpFlagList.size())) {
        warpFlagList[static_cast<std::size_t>(index)] = 1;
    }
}

bool WarpStone::CheckWarpFlag() const {
    const GameManager* game = GameManager::Inst();
    const int floor = game != nullptr ? game->currentFloor : 1;
    // Floor 1, also assumed without a game manager, fails here even though its entry is unlocked.
    // Floor 30 goes on to entry 3, and floor 210 gives 21, just past the list.
    if (floor % 10 != 0) {
        return false;
    }
    const int index = floor / 10;
    return index >= 0 && index < static_cast<int>(warpFlagList.size()) &&
           warpFlagList[static_cast<std::size_t>(index)] == 1;
}

void WarpStone::OpenPlace() {
    // Releases the latch set by the previous visit's warp or leave.
    isDisableButton = false;
    const GameManager* game = GameManager::Inst();
    npcComment = {Text(StringKey::WARPSTONE_TEXT)};
    OpenPlaceDetail(std::nullopt, StringKey::NPCNAME_WARP, npcComment, BG::TowerRoom,
                    "Images/NPC/WarpStone", game != nullptr && game->inRoom);
    const LanguageManager* language = LanguageManager::Inst();
    warp_->SetLabel(Text(StringKey::SELECT_WARP));
    leave_->SetLabel(Text(StringKey::SELECT_LEAVE));
    for (auto* button : {warp_.get(), leave_.get()}) {
        button->Label().style.fontKey = language != nullptr ? language->GetFont() : "en";
        button->Label().bestFit = language != nullptr && language->CanUseBestFit();
    }
    warpButtonUI_->SetActive(true);
    // A stale pointer here would make Choose ignore the first click on that same button.
    currentSelectedWarpButton = nullptr;
    for (auto& button : warpButtonList) {
        button->Init();
        button->Deselect();
    }
    // Flags are applied at each opening, so a floor unlocked since the last visit becomes
    // available now.
    ButtonInit();
}

void WarpStone::ClosePlace() {
    Manager().Screen().HideNpc();
    warpButtonUI_->SetActive(false);
    currentSelectedWarpButton = nullptr;
}

void WarpStone::ButtonInit() {
    // Flags and buttons pair up by index; the shorter list sets the limit.
    const std::size_t count = std::min(warpFlagList.size(), warpButtonList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (warpFlagList[i] == 0) {
            warpButtonList[i]->DisableButton();
        } else if (warpFlagList[i] == 1) {
            warpButtonList[i]->EnableButton();
        }
    }
}

void WarpStone::Choose(WarpButton* button) {
    if (button == currentSelectedWarpButton) {
        return;
    }
    if (currentSelectedWarpButton != nullptr) {
        currentSelectedWarpButton->Deselect();
    }
    currentSelectedWarpButton = button;
    button->Select();
}

void WarpStone::GoToSpecifiedFloor() {
    // Tested before the latch is set, so a press without a choice only plays a sound and the
    // player can still choose.
    if (currentSelectedWarpButton == nullptr) {
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    if (isDisableButton) {
        return;
    }
    // Set before the advert, whose callback may come later; until then a second press or a leave
    // must not start another move.
    isDisableButton = true;
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    Manager().CommandCover(true);
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = true;
    }
    // Only hides the panel. The selection has to survive, as MoveFloor reads it when the callback
    // runs.
    warpButtonUI_->SetActive(false);
    // An interstitial advert plays before every warp; whatever its outcome, the warp follows
    // (at once when there is no advert manager, or adverts were removed).
    if (AdManager* ads = AdManager::Inst()) {
        ads->ShowInterstitialAd([this](bool isSuccess) { MoveFloor(isSuccess); });
    } else {
        MoveFloor(true);
    }
}

void WarpStone::MoveFloor(bool) {
    Manager().Screen().HideNpc();
    GameManager* game = GameManager::Inst();
    // Read before the place changes, since ClosePlace clears the selection. With nothing selected
    // the warp goes to floor 1.
    const int floor = currentSelectedWarpButton != nullptr ? currentSelectedWarpButton->floor : 1;
    if (game != nullptr) {
        game->currentFloor = floor;
    }
    // The exterior view follows the new floor at once.
    Manager().outsideView().SetPosition();
    if (floor == 1) {
        Manager().PlaceChanger(*Manager().baseCamp);
    } else {
        Manager().PlaceChanger(*Manager().towerRoka1);
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipWarp);
}

void WarpStone::LeavePlace() {
    if (isDisableButton) {
        return;
    }
    isDisableButton = true;
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    QueueAndPlay({Text(StringKey::ROOM_LEAVE)});
    // Returns to the camp only when the player came from it. Unlike a warp, leaving keeps
    // currentFloor.
    if (Manager().prevPlace == Manager().baseCamp) {
        Manager().PlaceChanger(*Manager().baseCamp);
    } else {
        Manager().PlaceChanger(*Manager().towerRoka1);
    }
}

}  // namespace bs
