/*
 * Runs what happens between the knight's death and either his revival or the start of a new
 * knight. GameOver opens the continue or the final screen, and the player's choice ends in
 * RevivalNow or NewChallenge, both of which close the screens through CloseGameOver before
 * changing anything else. isGameOver is true in between; it makes late presses and repeated
 * answers harmless. Reviving restores health and resumes the battle or place, while a new
 * challenge turns the equipment into relics and then starts the transition to the next knight.
 */
#include "character/game_over_manager.h"

#include <vector>

#include "battle/battle_manager.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "character/storage_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "store/ad_manager.h"
#include "store/add_gem_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// Null when there is no battle manager or it has no player, so callers check the result.
PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

void PlaySE(Clip clip) {
    // SoundManager::Inst() gives a reference that cannot be tested for null, so the engine is
    // checked instead.
    if (Engine::HasCurrent()) {
        SoundManager::Inst().PlaySE(clip);
    }
}

void Save() {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

void CoverPlace(bool covered) {
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(covered);
    }
}

}  // namespace

// The shipped settings replace the header's defaults for these five values; revivalGemPrice is not
// among them and keeps its 30.
GameOverManager::GameOverManager() {
    const KnightsSettings settings = KnightsSettings::Shipped();
    hp1Price = settings.hp1Price;
    fadeTime = settings.fadeTime;
    expansionTime = settings.expansionTime;
    sizeEndValue = settings.sizeEndValue;
}

void GameOverManager::SingletonAwake() {
    // The other methods use the panels and texts without null checks, so the view must be built
    // before they run.
    BuildView();
}

bool GameOverManager::InCombat() const {
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->inCombat;
}

void GameOverManager::PlayButtonSE() {
    PlaySE(Clip::AudioClipButtonPush);
}

// --- The death ---

void GameOverManager::GameOver() {
    isGameOver = true;
    CoverPlace(true);
    if (Engine::HasCurrent()) {
        // Paired with ResumeBGM at the end of RevivalNow.
        SoundManager::Inst().PauseAndSaveBGM();
    }
    PlaySE(Clip::AudioClipGameover);
    // Both screens are hidden first, so that just the one chosen below shows even if the other was
    // left open.
    continueUI->SetActive(false);
    gameOverUI->SetActive(false);
    RelabelView();
    gameOverParent->SetActive(true);
    gameOverParent->BringToFront();
    Save();
    const GameManager* game = GameManager::Inst();
    // Without a GameManager the knight counts as not yet a dead man and gets the continue screen.
    if (game != nullptr && game->isDeadman) {
        gameOverUI->SetActive(true);
        YouDiedAnimation(gameoverText);
    } else {
        ShowContinueUI();
    }
}

void GameOverManager::ShowContinueUI() {
    continueUI->SetActive(true);
    // Clearing the selection makes the first press select again, so a choice left from an earlier
    // death cannot run at one tap.
    currentButtonID = -1;
    isSelected = false;
    for (const auto& cursor : cursorList) {
        cursor->SetActive(false);
    }
    YouDiedAnimation(youdiedText);
}

void GameOverManager::OnClickButton(int id) {
    if (id < 0 || id >= kCommandCount || !isGameOver) {
        return;
    }
    // Pressing another command moves the selection instead of running it: 0, then 2, then 2 again
    // gives up and never revives.
    if (!isSelected || currentButtonID != id) {
        PlayButtonSE();
        SelectCommand(id);
        return;
    }
    for (const auto& cursor : cursorList) {
        cursor->SetActive(false);
    }
    // Reset before the command runs, because RevivalByGem can return with the screen still open.
    // The next press then has to select afresh.
    isSelected = false;
    currentButtonID = -1;
    switch (static_cast<Command>(id)) {
        case Command::RevivalByBlood:
            RevivalNow(false);
            break;
        case Command::RevivalByGem:
            RevivalByGem();
            break;
        case Command::GiveUp:
            GiveUp();
            break;
    }
}

void GameOverManager::SelectCommand(int id) {
    currentButtonID = id;
    isSelected = true;
    for (int i = 0; i < kCommandCount; ++i) {
        cursorList[static_cast<std::size_t>(i)]->SetActive(i == id);
    }
}

// --- Revival ---

GameOverManager::BloodRevival GameOverManager::RevivalByBloodOf(float hp, float maxHp, float blood,
                                                                int hp1Price) {
    const float price = static_cast<float>(hp1Price);
    // An overkill below 0 is not a debt the blood must pay back first.
    hp = hp > 0 ? hp : 0.0f;
    // A price of 0 or less would heal for nothing; then health is simply filled.
    if (price <= 0) {
        return {maxHp > hp ? maxHp : hp, blood};
    }
    // With health at 0 of 100, 55 blood and a price of 10, this buys 5 points and leaves 5 blood.
    // It stops as soon as health is full or the blood no longer pays for a whole point.
    while (hp < maxHp && blood >= price) {
        blood -= price;
        hp += 1;
    }
    // Reached at 0 when the blood could not pay for one point, such as 7 at a price of 10. The
    // point is free and the 7 blood stays, so the knight does not come back dead.
    if (hp <= 0) {
        hp += 1;
    }
    return {hp, blood};
}

// Gems restore half of the maximum health and leave the blood alone; blood buys health point by
// point. The price in gems must already have been taken by RevivalByGem.
void GameOverManager::RevivalNow(bool isUseGem) {
    PlayButtonSE();
    CloseGameOver();
    PlayerUnit* player = Player();
    GameManager* game = GameManager::Inst();
    StringKey key = StringKey::GAMEOVER_REBIRTH;
    if (player != nullptr) {
        if (isUseGem) {
            player->currentHp = player->maxHp / 2;
            isRevivaledByGem = true;
            key = StringKey::USE_GEM_REBIRTH;
        } else {
            // Without a GameManager there is no blood to spend, and a knight at 0 comes back with
            // one point.
            const float blood = game != nullptr ? game->currentBlood : 0.0f;
            const BloodRevival revival =
                RevivalByBloodOf(player->currentHp, player->maxHp, blood, hp1Price);
            log::Info(revival.bloodLeft < static_cast<float>(hp1Price)
                          ? "Bloodを使い切ったのでBreak"
                          : "回復");
            player->currentHp = revival.hp;
            if (game != nullptr) {
                game->currentBlood = revival.bloodLeft;
                game->SetBloodText();
                // Marks the knight as a dead man, so that his next death leads to the final
                // screen. A revival by gems does not do this.
                game->DeadmanSwitcher(true);
            }
        }
        player->RemovalAllDebuff();
        player->UpdateView();
    }
    if (const LanguageManager* language = LanguageManager::Inst()) {
        if (TextManager* messages = TextManager::Inst()) {
            messages->AddMessage(language->GetStringAndReplace(key));
            messages->PlayMessage();
        }
    }
    // In battle the player can act again and the fight goes on; the place's commands are not
    // touched.
    if (BattleManager* battle = BattleManager::Inst(); battle != nullptr && battle->inCombat) {
        battle->isActable = true;
        battle->ResumeBattle();
    } else if (PlaceManager* places = PlaceManager::Inst();
               places != nullptr && places->currentPlace != nullptr) {
        // Outside battle the place takes commands again once the text has been read.
        places->StartRoutine(places->currentPlace->WaitTextAndEnableButton());
    }
    // Saved after the health and blood are settled, so the save holds the revived knight.
    Save();
    if (Engine::HasCurrent()) {
        SoundManager::Inst().ResumeBGM();
    }
}

void GameOverManager::RevivalByGem() {
    PlayButtonSE();
    // Tested before ReduceGem, so a second attempt costs no gems.
    if (isRevivaledByGem) {
        return;
    }
    GameManager* game = GameManager::Inst();
    if (game != nullptr && game->ReduceGem(revivalGemPrice)) {
        RevivalNow(true);
        return;
    }
    // The death screen stays open behind the dialog, so after visiting the shop the player can
    // choose again.
    if (DialogManager* dialogs = DialogManager::Inst()) {
        dialogs->ShowDialogYesNo(
            StringKey::ERROR_NOT_ENOUGH_GEM_AND_BUY,
            [] {
                if (AddGemManager* shop = AddGemManager::Inst()) {
                    shop->Show();
                }
            },
            nullptr);
    }
}

// --- A new knight ---

void GameOverManager::GiveUp() {
    NewChallenge(false);
}

void GameOverManager::NewChallenge(bool isNoLostBlood) {
    // CloseGameOver clears isGameOver, so a second call, such as a late advert answer, neither
    // counts another death nor takes the new knight's equipment.
    if (!isGameOver) {
        return;
    }
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        ++order->deathCount;
        // The blood not yet reported is lost for the order.
        order->currentGetExp = 0;
    }
    PlayButtonSE();
    CloseGameOver();
    // The relics are filed under the player's current nameID, so this must come before the move to
    // the next knight.
    LostItem();
    StartNewKnight(isNoLostBlood);
}

void GameOverManager::StartNewKnight(bool isNoLostBlood) {
    PlaceManager* places = PlaceManager::Inst();
    BattleManager* battle = BattleManager::Inst();
    if (places == nullptr || battle == nullptr) {
        return;
    }
    // The routine is started on the PlaceManager, and GoToKnight's result is handed to the
    // transition to be run as part of it.
    places->StartRoutine(places->ErTransitionEvents(battle->GoToKnight(isNoLostBlood)));
}

// Keeping the blood costs a watched advert, unless the player has adverts removed; then the new
// challenge starts at once.
void GameOverManager::NewChallengeNoLostBlood() {
    const GameManager* game = GameManager::Inst();
    if (game != nullptr && game->isDeleteAds) {
        NewChallenge(true);
        return;
    }
    PlayButtonSE();
    DialogManager* dialogs = DialogManager::Inst();
    if (dialogs == nullptr) {
        return;
    }
    dialogs->ShowDialogYesNo(
        StringKey::REWARD_BLOOD_CONTINUE,
        [this] { AdManager::ShowAdOrRefuse([this](bool watched) { OnResultAd(watched); }); },
        nullptr);
}

// An unwatched advert changes nothing but shows a notice, and the death screen stays open for
// another choice.
void GameOverManager::OnResultAd(bool watched) {
    if (watched) {
        NewChallenge(true);
        return;
    }
    if (DialogManager* dialogs = DialogManager::Inst()) {
        dialogs->ShowDialogClose(StringKey::REWARD_SHOP_3, nullptr);
    }
}

void GameOverManager::LostItem() {
    GameManager* game = GameManager::Inst();
    PlayerUnit* player = Player();
    std::vector<StorageManager::Piece> relics;
    if (player != nullptr) {
        // Taking the pieces out, rather than reading them, hands their ownership to the relic
        // list. It must be done before InitEquip below, which destroys whatever is still worn.
        for (int slot = 0; slot < EquipSlot::kSlotCount; ++slot) {
            if (auto piece = player->equipSlot.TakeEquipItem(static_cast<EquipSlot::Type>(slot))) {
                relics.push_back(std::move(piece));
            }
        }
    }
    if (game != nullptr) {
        // Taking index 0 repeatedly empties the list without an index that would shift as pieces
        // leave.
        while (game->GetEquipItemCount() > 0) {
            if (auto piece = game->TakeEquipItem(0)) {
                relics.push_back(std::move(piece));
            }
        }
        game->normalItemList.clear();
    }
    if (StorageManager* storage = StorageManager::Inst()) {
        // Also called when there are no relics; without a player the list is filed under -1.
        storage->AddDeadItemList(player != nullptr ? player->nameID : -1, std::move(relics), true);
    }
    if (player != nullptr) {
        player->equipSlot.InitEquip();
        // The statistics still reflect the lost equipment until they are worked out again from the
        // starting kit.
        player->StatusCalc();
    }
    isFirstDead = true;
}

void GameOverManager::CloseGameOver() {
    isGameOver = false;
    gameOverParent->SetActive(false);
    continueUI->SetActive(false);
    gameOverUI->SetActive(false);
    // The animation is cancelled before the titles are reset, and both titles are reset because
    // either may have been the one playing.
    YouDiedAnimationCancel();
    YouDiedAnimationEndInit(*youdiedText);
    YouDiedAnimationEndInit(*gameoverText);
    if (PlayerUnit* player = Player()) {
        player->RemovalAllDebuff();
    }
}

void GameOverManager::TittleButton() {
    PlayButtonSE();
    if (ConfigManager* config = ConfigManager::Inst()) {
        config->OnClickGoToTitle();
    }
}

// Gives one line while the death screen is open, for example "continue | selected 1 | revived by
// gems".
void GameOverManager::ReportState(StateBlock& block) const {
    if (!IsRegisteredInstance() || !gameOverParent->active) {
        return;
    }
    std::string screen = continueUI->active ? "continue" : gameOverUI->active ? "final" : "none";
    if (currentButtonID >= 0) {
        screen += " | selected " + std::to_string(currentButtonID);
    }
    if (isRevivaledByGem) {
        screen += " | revived by gems";
    }
    block.Add(StateSection::Controls, "gameover", screen);
}

}  // namespace bs
