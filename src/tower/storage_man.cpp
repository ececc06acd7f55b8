/*
 * Runs the warehouse keeper's five commands: three open storage windows, one sells a further page
 * for gems, one returns to the hall. Two dark panels laid over command buttons show what is
 * unavailable: the relic cover follows whether a knight has fallen, the expand cover follows the
 * storage level. Buying a page passes from OnClick_03 to ConfirmExpand and its dialog, then to
 * OnClickExecuteExpand or OnClickCancelExpand. The managers are looked up at each use and may be
 * null, in which case the step is skipped.
 */
#include "tower/storage_man.h"

#include "character/game_over_manager.h"
#include "character/storage_manager.h"
#include "data/const.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/dialog_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "store/add_gem_manager.h"
#include "tower/knight.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Continues behind the inserted text, so a replacement containing the searched token cannot
    // loop.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool NoKnightHasFallen() {
    const GameOverManager* gameOver = GameOverManager::Inst();
    const StorageManager* storage = StorageManager::Inst();
    // Either sign is enough: the first-death flag or a dead character in storage. If both managers
    // are missing, nobody counts as fallen.
    const bool fallen = (gameOver != nullptr && gameOver->isFirstDead) ||
                        (storage != nullptr && storage->GetCountDeadChara() > 0);
    return !fallen;
}

}  // namespace

StorageMan::StorageMan(PlaceManager& manager) : BasePlace(manager) {
    commandStringList = {StringKey::WAREHOUSE_SELECT_1W, StringKey::WAREHOUSE_SELECT_2,
                         StringKey::WAREHOUSE_SELECT_3, StringKey::WAREHOUSE_SELECT_4,
                         StringKey::SELECT_LEAVE};
    textData = UIButtonTextData{};
    // The command buttons must already be on the canvas when this object is built. If one is not
    // found its cover stays null, which is why the uses test the pointer.
    deadGreyout_ = Cover(2, "storage.relics.cover");
    disableExpandButtonPanel_ = Cover(3, "storage.expand.cover");
}

std::shared_ptr<ui::Panel> StorageMan::Cover(int command, const char* id) {
    ui::Element* button =
        Manager().GetScene().Canvas().Find("place.command." + std::to_string(command));
    if (button == nullptr) {
        return nullptr;
    }
    // Placed at the button's own origin with the button's size, so it spans the whole button. The
    // size is read once, here.
    auto cover = button->Add<ui::Panel>(id, Rect{0, 0, button->rect.w, button->rect.h});
    cover->color = Color::Hex(0x000000, 0.6f);
    // Makes the panel take the press instead of the button beneath it, so it has to stay inactive
    // until it is wanted.
    cover->raycastTarget = true;
    cover->SetActive(false);
    return cover;
}

void StorageMan::OpenPlace() {
    npcComment = {Text(StringKey::WAREHOUSE_TEXT_01)};
    OpenPlaceDetail(Clip::AudioClipBgmFirstFloor, StringKey::NPCNAME_KNIGHT, npcComment,
                    BG::TowerRoom, npcImage, false);
    // The expand cover is settled at once, while the relic cover starts hidden and is decided by
    // WaitIsActive when the greeting has ended.
    UpdateDisableExpandButtun();
    SetDeadGreyOut(false);
    Manager().StartRoutine(WaitIsActive());
}

Routine StorageMan::WaitIsActive() {
    auto read = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(read);
    // The knight may have left while the text was playing. Without this test the relic cover could
    // come back after ClosePlace had hidden it.
    if (Manager().currentPlace == this) {
        UpdateRelicCover();
    }
}

void StorageMan::ClosePlace() {
    ClearNPC(true);
    HideDisableExpandButton();
    SetDeadGreyOut(false);
}

void StorageMan::SetDeadGreyOut(bool shown) {
    if (deadGreyout_) {
        deadGreyout_->SetActive(shown);
    }
}

void StorageMan::UpdateRelicCover() {
    SetDeadGreyOut(NoKnightHasFallen());
}

void StorageMan::OnClick(int id) {
    switch (id) {
        case 0:
            OnClick_00();
            break;
        case 1:
            OnClick_01();
            break;
        case 2:
            OnClick_02();
            break;
        case 3:
            OnClick_03();
            break;
        case 4:
            OnClick_04();
            break;
        default:
            break;
    }
}

void StorageMan::OnClick_00() {
    // The relic cover is taken off before a window opens, here and in the next command, even if
    // there is no storage manager.
    SetDeadGreyOut(false);
    if (StorageManager* storage = StorageManager::Inst()) {
        storage->handOverStorage->OpenWindow();
    }
}

void StorageMan::OnClick_01() {
    SetDeadGreyOut(false);
    if (StorageManager* storage = StorageManager::Inst()) {
        storage->itemStorage->OpenWindow();
    }
}

void StorageMan::OnClick_02() {
    // The cover stops the press; the test stands behind it for a press from anywhere else.
    if (NoKnightHasFallen()) {
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
        return;
    }
    SetDeadGreyOut(false);
    if (StorageManager* storage = StorageManager::Inst()) {
        storage->deadItemStorage->OpenWindow();
    }
}

void StorageMan::OnClick_03() {
    const StorageManager* storage = StorageManager::Inst();
    // For whole numbers this is the same as a level at or above MaxExpandStorage.
    // UpdateDisableExpandButtun uses the same test, so the press and the cover agree.
    if (storage == nullptr || storage->expandLevel > Const::Param::MaxExpandStorage - 1) {
        return;
    }
    ConfirmExpand();
}

void StorageMan::OnClick_04() {
    SetDeadGreyOut(false);
    if (Manager().knight != nullptr) {
        Manager().PlaceChangeNoTransition(*Manager().knight);
    }
}

int StorageMan::GetPriceExpandStorage() const {
    const StorageManager* storage = StorageManager::Inst();
    // The price follows the level already reached: level 0 gives 50, level 1 gives 75, level 2
    // gives 100. Without a storage manager it is that of level 0.
    return PriceForLevel(storage != nullptr ? storage->expandLevel : 0);
}

void StorageMan::ConfirmExpand() {
    const std::string text = Replace(Text(StringKey::WAREHOUSE_EXPANSION), "{stone}",
                                     std::to_string(GetPriceExpandStorage()));
    // The same sentence goes to the message queue and into the dialog.
    QueueAndPlay({text});
    if (GameManager* game = GameManager::Inst()) {
        // Goes up before the dialog is shown; ConfirmExpandWait, started at the end, takes it down
        // again.
        game->SetControllerCover(true);
    }
    if (DialogManager* dialogs = DialogManager::Inst()) {
        dialogs->ShowDialogYesNo(
            text, [this] { OnClickExecuteExpand(); }, [this] { OnClickCancelExpand(); });
    }
    Manager().StartRoutine(ConfirmExpandWait());
}

// Waits for the question's text and a short pause, not for the answer, so the controller is freed
// while the dialog may still be open. The pause is 0.5 when there is no TextManager.
Routine StorageMan::ConfirmExpandWait() {
    auto read = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(read);
    const TextManager* messages = TextManager::Inst();
    co_await Wait(messages != nullptr ? messages->playInterval : 0.5);
    if (GameManager* game = GameManager::Inst()) {
        game->SetControllerCover(false);
    }
}

void StorageMan::OnClickExecuteExpand() {
    GameManager* game = GameManager::Inst();
    StorageManager* storage = StorageManager::Inst();
    // Tested before any gems are taken, so the knight does not pay for a page that cannot be
    // added.
    if (game == nullptr || storage == nullptr || !storage->CanExpandStorage()) {
        return;
    }
    // The price is worked out again from the current level, not carried over from the question. A
    // failed payment leaves the storage alone and offers the gem shop; buying gems there does not
    // resume the expansion, which has to be chosen again.
    if (!game->ReduceGem(GetPriceExpandStorage())) {
        if (DialogManager* dialogs = DialogManager::Inst()) {
            dialogs->ShowDialogYesNo(
                StringKey::ERROR_NOT_ENOUGH_GEM_AND_BUY,
                [] {
                    if (AddGemManager* shop = AddGemManager::Inst()) {
                        shop->Show();
                    }
                },
                [] {});
        }
        return;
    }
    storage->ExpandStorage();
    QueueAndPlay({Text(StringKey::WAREHOUSE_EXPANSION_2)});
    // Covers the command at once if this purchase reached the last level.
    UpdateDisableExpandButtun();
}

void StorageMan::OnClickCancelExpand() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    QueueAndPlay({Text(StringKey::WAREHOUSE_TEXT_01)});
}

void StorageMan::UpdateDisableExpandButtun() {
    const StorageManager* storage = StorageManager::Inst();
    if (disableExpandButtonPanel_) {
        disableExpandButtonPanel_->SetActive(
            storage != nullptr && storage->expandLevel > Const::Param::MaxExpandStorage - 1);
    }
}

void StorageMan::HideDisableExpandButton() {
    if (disableExpandButtonPanel_) {
        disableExpandButtonPanel_->SetActive(false);
    }
}

void StorageMan::ReportState(StateBlock& block) const {
    const StorageManager* storage = StorageManager::Inst();
    if (storage == nullptr) {
        return;
    }
    // At level 1 with no fallen knight and the greeting over, the line reads "expand price 75 |
    // relics covered".
    block.Add("keeper", "expand price " + std::to_string(GetPriceExpandStorage()) +
                            (deadGreyout_ && deadGreyout_->active ? " | relics covered" : "") +
                            (disableExpandButtonPanel_ && disableExpandButtonPanel_->active
                                 ? " | expand covered"
                                 : ""));
}

}  // namespace bs
