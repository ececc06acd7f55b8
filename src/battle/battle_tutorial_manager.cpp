/*
 * Leads the player through a scripted practice battle as a state machine: phase holds the current
 * step and RunEvent performs it. Text steps queue messages, cover the controls and move on through
 * WaitIsActive once the texts are read. Wait steps free a control and return; the phase then stays
 * until NextEvent is called, which the menu callbacks do for the equipment and item steps.
 * BattleStart gives the knight a practice set, and Complete loads the initial items and equipment
 * again and lets the covers go.
 */
#include "battle/battle_tutorial_manager.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "character/menu_manager.h"
#include "character/player_unit.h"
#include "platform/engine.h"
#include "run/game_manager.h"
#include "run/save_codec.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

using P = BattleTutorialManager::Phase;
using K = StringKey;

// Falls back to the key's name both without a language manager and for an empty text, so a missing
// text shows as its key rather than as a blank message.
std::string Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetStringAndReplace(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

void CommandCover(bool covered) {
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(covered);
    }
}

// Indexed by the numeric value of Phase, so the names must stand in the enum's order; a phase
// added to one needs its place in the other.
constexpr const char* kPhaseNames[] = {"Start",
                                       "StartYesNo",
                                       "BattleStart",
                                       "PlayTextPushEquipButton",
                                       "WaitPushEquipButton",
                                       "WaitPushEquipItemButton",
                                       "PlayTextPushAttack00",
                                       "WaitPushAttack00",
                                       "PlayTextDesc1",
                                       "WaitPushTurnEnd",
                                       "PlayTextPushAttack01",
                                       "WaitPushAttack01",
                                       "PlayTextDesc2",
                                       "WaitPushTurnEnd2",
                                       "PlayTextDesc3",
                                       "WaitPushItemButton",
                                       "WaitPushUseItemButton",
                                       "PlayTextDesc4",
                                       "WaitPushAttack00_2",
                                       "PlayTextDesc5",
                                       "PlayTextDesc6",
                                       "Complete"};

}  // namespace

const char* BattleTutorialManager::PhaseName(Phase value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index <= static_cast<int>(P::Complete) ? kPhaseNames[index] : "?";
}

// The cover panel and the prompt are built first because EnableCover and ShowConfirm use them
// without a null check.
void BattleTutorialManager::SingletonAwake() {
    BuildView();
}

void BattleTutorialManager::SingletonStart() {
    // The menus tell the tutorial what was opened and done; they ask nothing back.
    if (MenuManager* menu = MenuManager::Inst()) {
        // OnClickMenu looks at the phase alone, so the check for a running tutorial is made here;
        // OnMenuAction makes its own.
        menu->onTutorialMenuOpen = [this](MenuState state) {
            if (IsInTutorial()) {
                OnClickMenu(state);
            }
        };
        menu->onTutorialAdvance = [this] { OnMenuAction(); };
    }
}

// Needs both the game's flag and an unfinished phase. Once phase is Complete this is false even
// before Complete() clears the flag.
bool BattleTutorialManager::IsInTutorial() const {
    const GameManager* game = GameManager::Inst();
    return game != nullptr && game->isNewBattleTutorial && phase != Phase::Complete;
}

// Holds for the first turn end only. At WaitPushTurnEnd2 it is false, so the enemy may strike
// there and leave the wound that the item steps heal.
bool BattleTutorialManager::IsSkipEnemyAttack() const {
    return IsInTutorial() && phase == Phase::WaitPushTurnEnd;
}

void BattleTutorialManager::SetNextEvent() {
    if (phase != Phase::Complete) {
        // The enum's order is the script's order, so adding one gives the next step, and Complete
        // is where it stops.
        phase = static_cast<Phase>(static_cast<int>(phase) + 1);
    }
}

void BattleTutorialManager::NextEvent() {
    SetNextEvent();
    RunEvent();
}

// Performs the current phase without changing it, except where PlayTextDesc3 jumps ahead. Code
// that sets phase directly must call this afterwards, as the yes and no handlers do.
void BattleTutorialManager::RunEvent() {
    switch (phase) {
        case P::Start:
            PlayText({K::BATTLE_TUTORIAL01}, true, false);
            break;
        case P::StartYesNo:
            ShowConfirm();
            break;
        case P::BattleStart:
            BattleStart();
            break;
        case P::PlayTextPushEquipButton:
            PlayText({K::BATTLE_TUTORIAL02, K::BATTLE_TUTORIAL03}, true, false);
            break;
        case P::WaitPushEquipButton:
            EnableEquipOnly();
            break;
        case P::WaitPushEquipItemButton:
        case P::WaitPushUseItemButton:
            // Passes the escape and guard flags, which also uncover the item and equipment lists
            // in EnableButton; the choice in the open menu is made there.
            EnableEquipItemOnly();
            break;
        case P::PlayTextPushAttack00:
            CloseMenu();
            PlayText({K::BATTLE_TUTORIAL04}, true, false);
            break;
        case P::WaitPushAttack00:
        case P::WaitPushAttack00_2:
            // Only the first flag is set, so command 0 is free and the rest stays covered, the
            // menu button included.
            EnableButton(true, false, false, false, false, false, false, false, false, false, false,
                         false);
            break;
        case P::PlayTextDesc1:
            PlayText({K::BATTLE_TUTORIAL05, K::BATTLE_TUTORIAL06, K::BATTLE_TUTORIAL07,
                      K::BATTLE_TUTORIAL09, K::BATTLE_TUTORIAL10, K::BATTLE_TUTORIAL11,
                      K::BATTLE_TUTORIAL12, K::BATTLE_TUTORIAL13, K::BATTLE_TUTORIAL14},
                     true, false);
            break;
        case P::WaitPushTurnEnd:
        case P::WaitPushTurnEnd2:
            EnableTurnEndOnly();
            break;
        case P::PlayTextPushAttack01:
            PlayText({K::BATTLE_TUTORIAL15}, true, false);
            break;
        case P::WaitPushAttack01:
            EnableButton(false, true, false, false, false, false, false, false, false, false, false,
                         false);
            break;
        case P::PlayTextDesc2:
            PlayText({K::BATTLE_TUTORIAL16, K::BATTLE_TUTORIAL17}, true, false);
            break;
        case P::PlayTextDesc3: {
            // A herb cannot be used at full health: with no wound (the enemy missed) the item
            // steps would wait for ever, so they are passed over.
            const BattleManager* battle = BattleManager::Inst();
            if (battle != nullptr && battle->player != nullptr && battle->player->IsFullHp()) {
                // Runs the later phase straight away, so texts 18 to 20 and both item waits are
                // skipped and text 21 comes next.
                phase = P::PlayTextDesc4;
                RunEvent();
                break;
            }
            PlayText({K::BATTLE_TUTORIAL18, K::BATTLE_TUTORIAL19, K::BATTLE_TUTORIAL20}, true,
                     false);
            break;
        }
        case P::WaitPushItemButton:
            // The ninth flag is the item one. It frees the item tab and also the button that opens
            // the menu, which is covered only while all four menu flags are false.
            EnableButton(false, false, false, false, false, false, false, false, true, false, false,
                         false);
            break;
        case P::PlayTextDesc4:
            CloseMenu();
            PlayText({K::BATTLE_TUTORIAL21}, true, false);
            break;
        case P::PlayTextDesc5:
            PlayText({K::BATTLE_TUTORIAL22, K::BATTLE_TUTORIAL23, K::BATTLE_TUTORIAL24,
                      K::BATTLE_TUTORIAL25},
                     true, true);
            break;
        case P::PlayTextDesc6:
            // PlayText covers the controls too, but only after the sounds, so they are covered
            // here for the time before it.
            DisableAllButton();
            StartRoutine(PlayTextDesc6());
            break;
        case P::Complete:
            Complete();
            break;
    }
}

Routine BattleTutorialManager::PlayTextDesc6() {
    // Three sounds with 0.3 seconds after each, so the text starts about 0.9 seconds in.
    for (int i = 0; i < 3; ++i) {
        if (Engine::HasCurrent()) {
            SoundManager::Inst().PlaySE(Clip::AudioClipEquip);
        }
        co_await Wait(0.3);
    }
    PlayText({K::BATTLE_TUTORIAL26, K::BATTLE_TUTORIAL27}, true, true);
}

void BattleTutorialManager::PlayText(std::initializer_list<StringKey> listKey, bool isAutoNext,
                                     bool isLastWait) {
    CommandCover(true);
    // A text phase leaves nothing free: the control of the wait before it would otherwise stay
    // open, and an action or turn end pressed while the texts play would move the tutorial on
    // past the step that asks for it.
    if (IsInTutorial()) {
        DisableAllButton();
    }
    TextManager* messages = TextManager::Inst();
    if (messages != nullptr) {
        for (StringKey key : listKey) {
            messages->AddMessage(Text(key));
        }
        messages->PlayMessageWaitTapVer(isLastWait);
    }
    StartRoutine(WaitIsActive(isAutoNext));
}

Routine BattleTutorialManager::WaitIsActive(bool isAutoNext) {
    auto read = [] {
        const TextManager* messages = TextManager::Inst();
        // A missing text window counts as read, so the tutorial moves on instead of waiting for
        // ever.
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(read);
    // With isAutoNext the next phase takes over the covers. Without it, as for the closing text of
    // Complete, they are removed here, but only if no tutorial is running.
    if (isAutoNext) {
        NextEvent();
    } else if (!IsInTutorial()) {
        CommandCover(false);
        EnableCover(false);
    }
}

void BattleTutorialManager::ShowConfirm() {
    confirmUI->SetMethod([this] { OnClickYes(); }, [this] { OnClickNo(); });
    EnableYesNoOnly();
}

void BattleTutorialManager::OnClickYes() {
    // The first answer changes the phase, so a second tap on either answer does nothing.
    if (phase != Phase::StartYesNo) {
        return;
    }
    phase = Phase::BattleStart;
    RunEvent();
}

void BattleTutorialManager::OnClickNo() {
    if (phase != Phase::StartYesNo) {
        return;
    }
    phase = Phase::Complete;
    RunEvent();
}

void BattleTutorialManager::OnClickMenu(MenuState menuState) {
    // Opening the other page is ignored: Equip during WaitPushItemButton leaves the phase as it
    // is.
    if ((phase == Phase::WaitPushItemButton && menuState == MenuState::Item) ||
        (phase == Phase::WaitPushEquipButton && menuState == MenuState::Equip)) {
        NextEvent();
    }
}

void BattleTutorialManager::OnMenuAction() {
    if (!IsInTutorial()) {
        return;
    }
    const BattleManager* battle = BattleManager::Inst();
    // Each wait takes only its own action: a piece put on, or an item used.
    if ((phase == Phase::WaitPushEquipItemButton && battle != nullptr &&
         battle->onetimeChangeEquip) ||
        (phase == Phase::WaitPushUseItemButton && battle != nullptr && battle->onetimeUseItem)) {
        NextEvent();
    }
}

void BattleTutorialManager::CloseMenu() {
    // PlayTextDesc4 can be reached with the item steps skipped and no menu open, so an open menu
    // is not assumed.
    if (MenuManager* menu = MenuManager::Inst(); menu != nullptr && menu->IsOpen()) {
        menu->CloseMenu();
    }
}

// --- The battle ---

void BattleTutorialManager::BattleStart() {
    DisableAllButton();
    SaveDataManager::SetInitialItem("1");
    if (GameManager* game = GameManager::Inst()) {
        // Cleared first, so that the list holds just the practice pieces decoded from
        // defaultEquipItems.
        game->ClearEquipItemList();
        for (const save_codec::EquipEntry& entry : save_codec::DecodeEquipList(defaultEquipItems)) {
            game->AddEquipItem(entry.id, entry.power);
        }
    }
    BattleManager* battle = BattleManager::Inst();
    if (battle != nullptr && battle->player != nullptr) {
        // Noted before the equipment is removed and the fight begins; Complete gives this value
        // back.
        hpBeforeBattle_ = battle->player->currentHp;
        // Taking the equipment off must come before StatusCalc, so that the statistics are those
        // of the bare knight.
        battle->player->equipSlot.DeleteEquip();
        battle->player->StatusCalc();
    }
    if (battle != nullptr) {
        // The enemy has to be chosen before BattleInit sets up the fight.
        battle->GenerateEnemyNumber = enemyID;
        battle->BattleInit();
    }
    DisableAllButton();
    StartRoutine(WaitIsActive(true));
}

void BattleTutorialManager::Complete() {
    DisableAllButton();
    BattleManager* battle = BattleManager::Inst();
    // Kept in a local so that the health and cover steps below go by the state on entry, after
    // StageClear has been started. It is true while a fight is still on.
    const bool battleEnded = battle != nullptr && battle->inCombat;
    if (battleEnded) {
        battle->isTreasureBox = false;
        battle->isEscape = true;
        battle->StartRoutine(battle->StageClear());
    }
    SaveDataManager::SetInitialDefaultItem();
    SaveDataManager::LoadInitialEquipItem();
    if (battle != nullptr && battle->player != nullptr) {
        PlayerUnit& player = *battle->player;
        // Recalculated after the initial items and equipment are loaded, as maxHp limits the
        // health given back below.
        player.StatusCalc();
        // A practice leaves no wound: the knight walks out as he walked in (a kill during it
        // would have brought him back so too, as nothing of it is saved).
        if (battleEnded && hpBeforeBattle_ > 0) {
            // The maximum may now be lower than the noted health: 40 noted with a maximum of 35
            // gives 35.
            player.currentHp = std::min(hpBeforeBattle_, player.maxHp);
            player.UpdateView();
        }
    }
    if (GameManager* game = GameManager::Inst()) {
        game->isNewBattleTutorial = false;
    }
    if (battleEnded) {
        // After a fight no closing text is played, so nothing else here would remove the covers;
        // they stay two seconds while StageClear is under way.
        StartRoutine(HideCoverLater(2.0));
    } else {
        PlayText({K::KNIGHT_SELECT}, false, false);
    }
}

Routine BattleTutorialManager::HideCoverLater(double seconds) {
    co_await Wait(seconds);
    EnableCover(false);
}

void BattleTutorialManager::ReportState(StateBlock& block) const {
    // The phase is reported only while the tutorial runs, so a finished or unused one adds no
    // entry.
    if (!IsRegisteredInstance() || !IsInTutorial()) {
        return;
    }
    block.Add(StateSection::Tail, "tutorial", PhaseName(phase));
}

}  // namespace bs
