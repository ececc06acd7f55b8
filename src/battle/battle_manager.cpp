/*
 * Runs a battle: builds its view, sets up both sides, passes the turn back and forth, resumes a
 * saved fight and plays the effects. BattleInit and EnemyFirstInit share BattleInitCommon and
 * differ in who acts first. TurnEnd awaits the knight's turn end, EnemyTurn starts the enemy's
 * action, and EnemyTurnEnd leads back to PlayerTurn, which saves. The routines share flags such as
 * isActable, isEnemyTurn and inCombat, and test KnightIsDown after their waits so that a dead
 * knight gets no further turn. SingletonAwake has to build the view before the command panel and
 * the description window can be added to it.
 */
#include "battle/battle_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "battle/battle_tutorial_manager.h"
#include "battle/effect_animation.h"
#include "character/game_over_manager.h"
#include "character/player_unit.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "run/util.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "tower/corridor_look.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// ChangeBackGround picks by a number from 1, so entry 0 is background 1. Entries 4 to 9 follow the
// attributes 1 to 6, which ElementBackground relies on; reordering them would put a boss in the
// wrong room.
constexpr std::array<const char*, 10> kBackgrounds = {
    "TowerRoka1", "TowerRoka2", "TowerRoom", "TowerRoka", "LightRoom",
    "DarkRoom",   "FireRoom",   "WaterRoom", "EarthRoom", "WindRoom"};

// Without a game manager the battle counts as being on floor 1.
int CurrentFloor() {
    const GameManager* game = GameManager::Inst();
    return game != nullptr ? game->currentFloor : 1;
}

bool InRoom() {
    const GameManager* game = GameManager::Inst();
    return game != nullptr && game->inRoom;
}

bool InTutorial() {
    const BattleTutorialManager* tutorial = BattleTutorialManager::Inst();
    return tutorial != nullptr && tutorial->IsInTutorial();
}

std::string WithEnemy(StringKey key, const grammar::Name& name) {
    return BattleText::FillName(BattleText::Get(key), "Enemy", name);
}

}  // namespace

// These settings are copied once, so changing them later does not reach the members. Others, such
// as flashDelay, are read from settings at each use. The gauge's current maximum starts at the
// full one and is lowered later by petrification.
BattleManager::BattleManager(BattleSettings values) : settings(values) {
    useItemIsActed = settings.useItemIsActed;
    changeEquipIsActed = settings.changeEquipIsActed;
    escapeCost = settings.escapeCost;
    guardCost = settings.guardCost;
    NoAnimationWaitTime = settings.NoAnimationWaitTime;
    actionGauge.maxPoint = actionGauge.currentMaxPoint = settings.maxPoint;
    enemyAI.maxStun = settings.maxStun;
}

// Without a running engine there is no content folder and the built-in values stand. A file that
// fails to load costs a warning and does not stop the battle.
BattleSettings BattleManager::DefaultSettings() {
    BattleSettings values;
    if (Engine::HasCurrent()) {
        std::string error;
        const auto file = Engine::Current().Device().contentFolder / "settings.json";
        if (!values.Load(file, &error)) {
            log::Warning(error);
        }
    }
    return values;
}

void BattleManager::SingletonAwake() {
    Scene& scene = GetScene();
    // BuildView comes first: battleCommand, the parent of the command buttons, and battleScene,
    // the parent of the description window, are created there.
    BuildView();
    BattleSystem& system = scene.Create<BattleSystem>();
    system.maxUpDamage = settings.maxUpDamage;
    system.startActionWait = settings.startActionWait;
    BattleCommandManager& commands = scene.Create<BattleCommandManager>();
    commands.blinkTime = settings.commandBlinkTime;
    if (battleCommand) {
        commands.BuildView(*battleCommand);
    }
    EffectAnimation& effects = scene.Create<EffectAnimation>();
    effects.frameSeconds = settings.effectFrameSeconds;
    // The description window lies over the picture, under the commands.
    auto desc = battleScene->Add<ui::Panel>("battle.desc", Rect{40, 170, 640, 220});
    desc->picture = "Images/UI/Frame";
    desc->color = Color::Hex(0x140f14, 0.92f);
    system.descWindow = desc;
    system.actionName = desc->Add<ui::Text>("battle.desc.name", Rect{20, 10, 600, 44});
    system.attack = desc->Add<ui::Text>("battle.desc.power", Rect{20, 60, 600, 40});
    system.hitRate = desc->Add<ui::Text>("battle.desc.hit", Rect{20, 104, 600, 40});
    system.description = desc->Add<ui::Text>("battle.desc.text", Rect{20, 148, 600, 64});
    for (auto* text : {system.actionName.get(), system.attack.get(), system.hitRate.get(),
                       system.description.get()}) {
        text->style.size = 26;
        text->color = Color::Hex(0xe8dcc8);
    }
    desc->SetActive(false);
}

void BattleManager::Update(double) {
    // Skips an instance that is not the registered singleton, and the time before the player and
    // the view exist.
    if (!IsRegisteredInstance() || player == nullptr || !knightHpBar) {
        return;
    }
    // The bar is 260 wide at full health: 45 of 150 health is 0.3 and gives 78. The clamp keeps
    // health above the maximum from drawing past the frame, and a maximum of 0 shows an empty bar
    // instead of dividing by it.
    const float shown =
        player->maxHp > 0 ? std::clamp(player->currentHp / player->maxHp, 0.0f, 1.0f) : 0.0f;
    knightHpBar->rect.w = 260.0f * shown;
    // Neither pointer ordering before the other means both share one owner, so this is the same
    // text object as last time. A rebuilt view brings a new object, which is filled even when the
    // numbers are unchanged.
    const bool sameLine =
        !shownHp_.text.owner_before(knightHpText) && !knightHpText.owner_before(shownHp_.text);
    // The string is built and set on a change of text object, health or maximum, not on each
    // frame.
    if (!sameLine || !(shownHp_.current == player->currentHp) || !(shownHp_.max == player->maxHp)) {
        knightHpText->SetText("HP " + BattleText::Number(player->currentHp) + "/" +
                              BattleText::Number(player->maxHp));
        shownHp_ = ShownHp{knightHpText, player->currentHp, player->maxHp};
    }
}

void BattleManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    battleScene = canvas.Add<ui::Panel>("battle.screen", Rect{0, 96, 720, 764});
    battleScene->color = Color::Hex(0x0c0a0e);
    battleScene->raycastTarget = true;  // the place beneath takes no presses in battle
    backgroundImg = battleScene->Add<ui::Image>("battle.background", Rect{0, 0, 720, 464});
    backgroundImg->picture = "Images/BG/TowerRoka1";
    backgroundImg->backdrop = true;

    auto group = battleScene->Add<ui::Group>("battle.enemy", Rect{0, 0, 720, 464});
    enemy.group = group;
    enemy.image = group->Add<ui::Image>("battle.enemy.image", Rect{288, 220, 144, 144});
    // Effects are drawn in a clear square of 400 around the enemy: its centre, 160 + 200 by 92 +
    // 200, is the picture's centre, 288 + 72 by 220 + 72, both 360 by 292. Move the two together.
    enemyImageTransform = group->Add<ui::Panel>("battle.effects", Rect{160, 92, 400, 400});
    enemyImageTransform->color = Color::Black().WithAlpha(0.0f);
    auto hpBack = group->Add<ui::Panel>("battle.enemy.hpBack", Rect{160, 376, 400, 16});
    hpBack->picture = "Images/UI/GaugeHpBack";
    enemy.hpBar = group->Add<ui::Panel>("battle.enemy.hp", Rect{160, 376, 400, 16});
    enemy.hpBar->picture = "Images/UI/GaugeHp";
    enemy.hpText = group->Add<ui::Text>("battle.enemy.hpText", Rect{160, 396, 400, 36});
    enemy.hpText->style.size = 24;
    enemy.debuffDefIcon = group->Add<ui::Panel>("battle.enemy.break", Rect{580, 366, 120, 40});
    enemy.debuffDefIcon->picture = "Images/UI/Buff/DefDown";
    enemy.textDebuffDef =
        enemy.debuffDefIcon->Add<ui::Text>("battle.enemy.breakText", Rect{40, 0, 80, 40});
    enemy.debuffDefIcon->SetActive(false);
    enemyAI.waitTurnText = group->Add<ui::Text>("battle.enemy.charge", Rect{20, 366, 140, 36});
    enemyAI.stunText = group->Add<ui::Text>("battle.enemy.stun", Rect{20, 406, 140, 36});
    enemyAI.waitTurnText->SetActive(false);
    enemyAI.stunText->SetActive(false);

    auto digits = group->Add<ui::Panel>("battle.damage", Rect{160, 96, 400, 64});
    digits->color = Color::Black().WithAlpha(0.0f);
    // The damage digits get their parent, the enemy picture and their timings here, before
    // ShowDamage can be called.
    damageText.parentTransform = digits;
    damageText.enemyImage = enemy.image;
    damageText.up = settings.damageUp;
    damageText.upTime = settings.damageUpTime;
    damageText.down = settings.damageDown;
    damageText.downTime = settings.damageDownTime;
    damageText.timeLag = settings.damageTimeLag;
    damageText.destroyWaitTime = settings.damageDestroyWaitTime;
    enemyBlink.img_Target = enemy.image;
    enemyBlink.time = settings.enemyBlinkTime;

    auto gauge = battleScene->Add<ui::Panel>("battle.gauge", Rect{0, 468, 720, 44});
    gauge->color = Color::Black().WithAlpha(0.0f);
    auto frame = gauge->Add<ui::Image>("battle.gauge.frame", Rect{20, 6, 372, 32});
    frame->picture = "Images/UI/GaugeFrame";
    actionGauge.img_Bar = gauge->Add<ui::Panel>("battle.gauge.bar", Rect{26, 12, 0, 20});
    actionGauge.img_Bar->picture = "Images/UI/GaugeFill";
    actionGauge.petroIcon = gauge->Add<ui::Panel>("battle.gauge.petro", Rect{330, 12, 60, 20});
    actionGauge.petroIcon->picture = "Images/UI/GaugePetro";
    actionGauge.petroIcon->SetActive(false);
    actionGauge.point_Img = gauge->Add<ui::Image>("battle.gauge.point", Rect{400, 2, 40, 40});
    // The points held ("AP 2/6") and what each turn adds ("+2 a turn"), each named.
    const layout::TextBox& figure = layout::kBattleGaugeLabel;
    actionGauge.point_Text =
        gauge->Add<ui::Text>("battle.gauge.text", Rect{446, 2, figure.rect.w, figure.rect.h});
    actionGauge.count_Text =
        gauge->Add<ui::Text>("battle.gauge.count", Rect{580, 2, figure.rect.w, figure.rect.h});
    for (ui::Text* label : {actionGauge.point_Text.get(), actionGauge.count_Text.get()}) {
        label->bestFit = true;
        label->minSize = figure.minSize;
        label->maxSize = figure.size;
        label->style.size = figure.size;
        label->style.wrap = false;
        label->style.vAlign = VAlign::Middle;
    }

    // The knight's own health, which the place's panel shows outside battle.
    auto knightHpBack = group->Add<ui::Panel>("battle.knight.hpBack", Rect{20, 14, 260, 14});
    knightHpBack->picture = "Images/UI/GaugeHpBack";
    knightHpBack->color = Color::Hex(0x3a1418);
    knightHpBar = knightHpBack->Add<ui::Panel>("battle.knight.hp", Rect{0, 0, 260, 14});
    knightHpBar->picture = "Images/UI/GaugeHp";
    knightHpBar->color = Color::Hex(0xc83c32);
    knightHpText = group->Add<ui::Text>("battle.knight.hpText", Rect{20, 30, 260, 32});
    knightHpText->style.size = 24;
    knightHpText->color = Color::Hex(0xe8dcc8);

    battleCommand = battleScene->Add<ui::Panel>("battle.commands", Rect{0, 516, 720, 244});
    battleCommand->color = Color::Black().WithAlpha(0.0f);
    // The item and equipment commands are the menu's two tabs; each cover lies on its tab, so
    // it shows only while the menu is open and nowhere else.
    auto makeCover = [](const char* id) {
        auto cover = std::make_shared<ui::Panel>(id);
        cover->color = Color::Black().WithAlpha(0.4f);
        cover->raycastTarget = true;
        cover->SetActive(false);
        return cover;
    };
    // The covers are kept by the manager, not by a parent, so they survive until their tabs exist.
    // AttachCover is tried here and again whenever a cover is shown or hidden.
    itemCover = makeCover("battle.itemCover");
    equipCover = makeCover("battle.equipCover");
    AttachCover(*itemCover, kItemCommandId);
    AttachCover(*equipCover, kEquipCommandId);
    // The loot picture and the red flash hang on the canvas itself, so hiding battleScene does not
    // hide them; each has its own active state.
    lootImage = canvas.Add<ui::Image>("battle.loot", Rect{296, 300, 128, 128});
    lootImage->SetActive(false);
    damageFlashPanel = canvas.Add<ui::Flash>("battle.flash");
    damageFlashPanel->color = Color::Hex(0xc01010, 0.0f);
    damageFlashPanel->SetActive(false);
    damageFlash.img_Target = damageFlashPanel;
    damageFlash.opacity = settings.damageFlashOpacity;
    damageFlash.time = settings.damageFlashTime;
    // The screen stays hidden until BattleInitCommon turns it on.
    battleScene->SetActive(false);
}

// --- Rules as numbers ---

float BattleManager::FirstStrikeChance(float enemyAgi, float eva) {
    // Enemy agility 10 against evasion 12 gives 30 - 12 = 18 percent; evasion 30 or more gives 0.
    // There is no upper limit here, so high agility can pass 100.
    return std::max(enemyAgi * 3.0f - eva, 0.0f);
}

bool BattleManager::IsBossFloor(int floor) {
    // BattleMusic picks the boss tune by the same digit, so a change to this rule belongs in both
    // places.
    return Util::GetDigitValue(floor, 1) == 0;
}

Clip BattleManager::BattleMusic(int enemyId, int floor, int lastBossEnemyId, int hunterEnemyId,
                                int observerEnemyId) {
    // The order of the tests decides. The last boss comes before the special enemies, and those
    // before the floor's own boss, so an enemy that fits two groups gets the earlier tune. For the
    // last boss and the observer, id 0 means that none is set.
    if (lastBossEnemyId != 0 && enemyId == lastBossEnemyId) {
        return Clip::AudioClipBgmLastBossBattle;
    }
    if ((enemyId >= 601 && enemyId <= 604) || enemyId == hunterEnemyId ||
        (observerEnemyId != 0 && enemyId == observerEnemyId)) {
        return Clip::AudioClipBgmNPCBattle;
    }
    // An enemy whose number equals the floor is that floor's boss. A digit of 3 gives
    // BossBattle01, 8 gives BossBattle02 and 0 gives BossBattle03.
    if (enemyId == floor) {
        const int digit = Util::GetDigitValue(floor, 1);
        if (digit == 0) {
            return Clip::AudioClipBgmBossBattle03;
        }
        return digit <= 5 ? Clip::AudioClipBgmBossBattle01 : Clip::AudioClipBgmBossBattle02;
    }
    return Clip::AudioClipBgmBattle;
}

// Gathers the ways to be beaten: no health, the ninth petrification stack, a curse that has run
// out, or the game-over flag. The counters are tested as well as the flag because a death flow may
// set the flag later. With no player the answer is false.
bool BattleManager::KnightIsDown() const {
    if (player == nullptr) {
        return false;
    }
    const GameOverManager* over = GameOverManager::Inst();
    return player->currentHp <= 0 || player->petro >= 9 ||
           (player->isCurse && player->curse <= 0) || (over != nullptr && over->isGameOver);
}

// --- Starting ---

void BattleManager::BattleInit() {
    if (player != nullptr) {
        // Recalculated before the roll, because the evasion read below is part of the first-strike
        // chance.
        player->StatusCalc();
    }
    const DataManager* data = DataManager::Inst();
    const Entity_EnemyData::Param* row = nullptr;
    if (data != nullptr && !data->enemyDataList().empty()) {
        row = &data->enemyDataList()[static_cast<std::size_t>(
            data->SearchEnemyID(GenerateEnemyNumber))];
    }
    const float chance = FirstStrikeChance(row != nullptr ? row->EnemyAgi : 0,
                                           player != nullptr ? player->status.EVA : 0);
    // The roll is made before the tutorial test, so a tutorial battle draws the same numbers.
    const bool first = Util::Probability(chance);
    // A first strike takes the other way in: EnemyFirstInit does its own common set-up, so this
    // path must return before BattleInitCommon below.
    if (first && !InTutorial()) {
        isEnemyTurn = true;
        EnemyFirstInit(1);
        return;
    }
    BattleInitCommon();
    isEnemyTurn = false;
    // The name is ready because BattleInitCommon has initialised enemyAI; queued earlier, the text
    // would carry the previous enemy's name.
    BattleText::Queue(WithEnemy(StringKey::BATTLE_SPAWN, enemyAI.enemyName));
    BattleText::Play();
    isActable = true;
    isActed = false;
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->CheckCommand();
    }
    SetEnemyLoot(ChooseBattleReward(true));
    couldTreasureBox = false;
}

// Situation 1 is a first strike and 2 a mimic from a treasure box. The commands are locked at
// once, since the enemy's turn starts only after the transition and the texts.
void BattleManager::EnemyFirstInit(int situation) {
    BattleInitCommon();
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
    StartRoutine(EnemyFirstStart(situation));
}

Routine BattleManager::EnemyFirstStart(int situation) {
    const TransitionPanel* panel = TransitionPanel::Inst();
    // Holds the texts back for the time the transition panel gives, or not at all without a panel.
    co_await Wait(panel != nullptr ? panel->transitionWaitTime() : 0.0);
    if (situation == 2) {
        BattleText::Queue(WithEnemy(StringKey::TRESURE_MIMIC, enemyAI.enemyName));
    } else if (situation == 1) {
        BattleText::Queue(WithEnemy(StringKey::BATTLE_SPAWN, enemyAI.enemyName));
        BattleText::Queue(WithEnemy(StringKey::BATTLE_FIRSTATTACK, enemyAI.enemyName));
    }
    BattleText::Play();
    if (TextManager* text = TextManager::Inst()) {
        auto done = [text] { return text->endTextQueue; };
        co_await Until(done);
    }
    EnemyTurn();
}

// Resets what one battle may leave for the next and sets up both sides. The order matters: the
// knight's status feeds the commands and the gauge, the enemy is initialised before its AI takes
// it over, and the background comes last because it reads the enemy's attribute.
void BattleManager::BattleInitCommon() {
    isEscape = false;
    inCombat = true;
    successEscape = false;
    onetimeChangeEquip = false;
    isTreasureBox = false;
    onetimeUseItem = false;
    battleRewardExists = false;
    battleRewardType = RewardType::Item;
    battleRewardID = 0;
    // BuildView creates the command panel together with the screen, so testing the screen covers
    // both.
    if (battleScene) {
        battleScene->SetActive(true);
        battleCommand->SetActive(true);
    }
    if (player != nullptr) {
        player->StatusCalc();
    }
    if (BattleCommandManager* commands = BattleCommandManager::Inst()) {
        commands->BattleCommandInit();
    }
    if (player != nullptr) {
        actionGauge.SetCount(player->status.EVA, player->CheckWeight());
    }
    // Petrification can come in from before this battle, so the gauge starts with its stacks
    // counted in.
    actionGauge.Init(player != nullptr ? static_cast<float>(player->petro) : 0.0f);
    ResetBuffParamator();
    const DataManager* data = DataManager::Inst();
    // The row stays null when there is no enemy data, and is then passed on as null together with
    // the enemy's number.
    const Entity_EnemyData::Param* row = nullptr;
    if (data != nullptr && !data->enemyDataList().empty()) {
        row = &data->enemyDataList()[static_cast<std::size_t>(
            data->SearchEnemyID(GenerateEnemyNumber))];
    }
    enemy.EnemyInit(row, GenerateEnemyNumber, CurrentFloor());
    enemyAI.InitializeEnemyUnit(enemy);
    enemy.DisableGuardBreak();
    if (Engine::HasCurrent()) {
        SoundManager::Inst().PlayBGM(BattleMusic(GenerateEnemyNumber, CurrentFloor(),
                                                 lastBossEnemyID, hunterEnemyID, observerEnemyID));
    }
    ElementBackground();
}

void BattleManager::ChangeBackGround(int index) {
    // The number is stored even when it is outside 1 to 10 or there is no picture, because
    // GetCurrentPlaceBG and LoadBattleStatus read it later.
    backgroundNumberIndex = index;
    if (index >= 1 && index <= 10 && backgroundImg) {
        backgroundImg->picture =
            std::string("Images/BG/") + kBackgrounds[static_cast<std::size_t>(index - 1)];
        // A corridor's battle is fought before that band's corridor picture.
        if (index <= 2) {
            // Replaces the path set just above: background 2 asks for corridor picture 1 of the
            // current floor, while 5 keeps "LightRoom".
            backgroundImg->picture = CorridorPicture(index - 1, CurrentFloor());
        }
    }
}

BasePlace::BG BattleManager::GetCurrentPlaceBG() const {
    switch (backgroundNumberIndex) {
        case 1:
            return BasePlace::BG::TowerRoka1;
        case 2:
            return BasePlace::BG::TowerRoka2;
        case 3:
            return BasePlace::BG::TowerRoom;
        case 4:
            return BasePlace::BG::TowerRoka;
        // The attribute rooms, 5 to 10, and unknown numbers are answered with the plain tower
        // room.
        default:
            return BasePlace::BG::TowerRoom;
    }
}

void BattleManager::ElementBackground() {
    log::Info("element background");
    // Attribute rooms belong to boss floors and there just to fights inside a room; a corridor
    // fight on such a floor keeps its background.
    if (!IsBossFloor(CurrentFloor()) || !InRoom()) {
        return;
    }
    log::Info("boss battle");
    const int attribute = enemy.enemyData.EnemyAtt;
    log::Info("attribute " + std::to_string(attribute));
    // Attribute 3 becomes background 7, which is "FireRoom" in kBackgrounds. An attribute outside
    // 1 to 6 leaves the picture as it is.
    if (attribute >= 1 && attribute <= 6) {
        ChangeBackGround(attribute + 4);
    }
}

// --- Turns ---

void BattleManager::PlayerTurn() {
    if (player != nullptr) {
        StartRoutine(player->PlayerTurnStart());
    }
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = false;
    }
    isActable = true;
    isActed = false;
    // Item use and equipment change are allowed anew each turn, so their marks are cleared and the
    // covers lifted from the tabs.
    onetimeUseItem = false;
    onetimeChangeEquip = false;
    ItemCover(false);
    EquipCover(false);
    // A parry prepared in the last turn has lasted through the enemy's action and ends here, as
    // the guard does below.
    parryActionData = nullptr;
    parryProbability = 0;
    if (player != nullptr) {
        // The gain is worked out again because evasion and carried weight may have changed since
        // the last turn. It has to precede AddTurnGain, and both precede CheckCommand, so that the
        // commands are judged by the new points.
        actionGauge.SetCount(player->status.EVA, player->CheckWeight());
    }
    actionGauge.AddTurnGain();
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->CheckCommand();
    }
    guard = 0;
    if (player != nullptr) {
        player->UpdateBattleStatus();
    }
    // Saved at the end, so the save holds a turn that is ready to play, with the points already
    // added. LoadBattleStatus counts on this.
    Save();
}

Routine BattleManager::TurnEnd() {
    // Locks the knight's side before the wait below, so no second action can slip in while the
    // status texts play. The enemy's turn is started from within the knight's turn end, not here.
    isActable = false;
    successEscape = false;
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
    if (player != nullptr) {
        co_await player->PlayerTurnEnd();
    }
}

void BattleManager::EnemyTurn() {
    // A bleed or poison tick at the knight's turn end can kill him before the death flow has
    // marked the game over; a dead knight gives the enemy no turn.
    if (KnightIsDown()) {
        return;
    }
    isEnemyTurn = true;
    StartRoutine(ErEnemyTurn());
}

Routine BattleManager::ErEnemyTurn() {
    const BattleTutorialManager* tutorial = BattleTutorialManager::Inst();
    // A tutorial step can leave out the enemy's action; the turn still ends in the normal way
    // below.
    if (tutorial == nullptr || !tutorial->IsSkipEnemyAttack()) {
        co_await enemyAI.ChooseAction();
    }
    // When the attack has beaten the knight, the displays are refreshed and the turn stops here,
    // so PlayerTurn does not hand the commands back during the death flow.
    if (KnightIsDown()) {
        if (player != nullptr) {
            player->UpdateBattleStatus();
        }
        enemyAI.UpdateParam();
        co_return;
    }
    // After an escape there is no battle to return to, so the turn is not passed on.
    if (!isEscape) {
        co_await EnemyTurnEnd();
    }
}

Routine BattleManager::EnemyTurnEnd() {
    TextManager* text = TextManager::Inst();
    if (text != nullptr) {
        auto done = [text] { return text->endTextQueue; };
        co_await Until(done);
    }
    // The AI's counters are updated after the texts have finished, so the display does not run
    // ahead of the message being read.
    enemyAI.UpdateParam();
    co_await Wait(text != nullptr ? text->playInterval : 0.0);
    // Tested again after the two waits, during which the knight may have died or the battle ended.
    if (KnightIsDown() || !inCombat) {
        co_return;
    }
    isEnemyTurn = false;
    PlayerTurn();
    // The tutorial moves on after PlayerTurn, so its next step finds the knight's turn fully set
    // up.
    if (BattleTutorialManager* tutorial = BattleTutorialManager::Inst();
        tutorial != nullptr && tutorial->IsInTutorial()) {
        tutorial->NextEvent();
    }
}

void BattleManager::WaitStart() {
    StartRoutine(ErWaitStart());
}

Routine BattleManager::ErWaitStart() {
    // The knight becomes able to act one frame later, so input handled in the current frame still
    // meets the old state.
    co_await NextFrame();
    isActable = true;
}

void BattleManager::ResumeBattle() {
    isEnemyTurn = false;
    // This is a full turn start: the points grow, the guard falls and the game is saved.
    PlayerTurn();
}

void BattleManager::ResetBuffParamator() {
    parryActionData = nullptr;
    parryProbability = 0;
    guard = 0;
    tempAttackDamage = 0;
    tempMagicDamage = 0;
    tempEvasion = 0;
    if (player != nullptr) {
        // Comes last so that the status display is drawn from the cleared values.
        player->UpdateBattleStatus();
    }
}

bool BattleManager::IsEnemyCannotEscape() const {
    // Enemies 901 to 919, both ends included, hold the knight in the fight; IsEnableEscape adds
    // that there is no escape inside a room.
    return GenerateEnemyNumber >= 901 && GenerateEnemyNumber <= 919;
}

bool BattleManager::IsEnableEscape() const {
    return !InRoom() && !IsEnemyCannotEscape();
}

void BattleManager::AttachCover(ui::Panel& cover, std::string_view commandId) {
    // A cover that already has a parent is left alone, so this can be called as often as wanted.
    if (cover.Parent() != nullptr) {
        return;
    }
    // The menu may be built after the battle; until its tab exists the cover hangs in no tree
    // and draws nothing.
    ui::Element* command = GetScene().Canvas().Find(commandId);
    if (command == nullptr) {
        return;
    }
    // The cover takes the tab's size from its upper left corner, in the tab's own coordinates.
    // shared_from_this needs a cover owned by a shared_ptr, which makeCover provides.
    cover.rect = Rect{0, 0, command->rect.w, command->rect.h};
    command->AddChild(cover.shared_from_this());
}

void BattleManager::ItemCover(bool shown) {
    if (itemCover) {
        AttachCover(*itemCover, kItemCommandId);
        itemCover->SetActive(shown);
    }
}

void BattleManager::EquipCover(bool shown) {
    if (equipCover) {
        AttachCover(*equipCover, kEquipCommandId);
        equipCover->SetActive(shown);
    }
}

void BattleManager::Save() {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

// --- Resuming ---

void BattleManager::LoadBattleStatus() {
    ++loadBattleStatusCount_;
    placeNotOpened_ = true;
    // The enemy's number has to be known first, because BattleInitCommon looks up the enemy by it.
    GenerateEnemyNumber = SaveDataManager::GetGenerateEnemyNumber();
    BattleInitCommon();
    isEnemyTurn = false;
    // Saved values go over the fresh set-up. The other way round, BattleInitCommon would reset
    // them, among them the flags for the item and equipment covers.
    SaveDataManager::LoadBattleForInit();
    isActable = true;
    ItemCover(onetimeUseItem);
    EquipCover(onetimeChangeEquip);
    if (player != nullptr) {
        actionGauge.ChangeMaxPoint(static_cast<float>(player->petro));
        // The saved points stand, even where petrification has shrunk the gauge since.
        actionGauge.point =
            SaveDataManager::GetKeyValue(SaveKey::BattleActionGaugePoint, actionGauge.point);
    }
    actionGauge.SetCount(-1);
    actionGauge.UpdateView();
    // Draws the background by the stored number; ElementBackground further down may still replace
    // it in a boss room.
    ChangeBackGround(backgroundNumberIndex);
    enemy.UpdateView();
    enemyAI.RestoreParam(enemyAI.currentTurn, enemyAI.waitTurn, enemyAI.isSkillWait, enemyAI.stun,
                         enemyAI.nextSkillId, enemyAI.isCursedByCurrentEnemy);
    ElementBackground();
    if (player != nullptr) {
        player->UpdateBattleStatus();
    }
    enemyAI.UpdateParam();
    // The knight's death is tested before the enemy's, so a save with both at 0 resumes as a
    // defeat.
    if (player != nullptr && player->currentHp <= 0) {
        BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::GAMEOVER_DEATH), "Player",
                                               BattleText::PlayerForms()));
        BattleText::Play();
        if (BattleSystem* system = BattleSystem::Inst()) {
            system->CheckCommand();
        }
        if (GameOverManager* over = GameOverManager::Inst()) {
            // The flag is set at once here, before StageFailed runs, as the death has already
            // happened.
            over->isGameOver = true;
        }
        StartRoutine(StageFailed());
        return;
    }
    if (enemy.currentHp <= 0) {
        // Killed inside the victory (while making room for the loot): finish it, never win twice.
        isActable = false;
        if (BattleSystem* system = BattleSystem::Inst()) {
            system->DisableCommand();
        }
        enemy.EnemyDeadFade();
        StartRoutine(ResumeVictory());
        return;
    }
    // An ordinary resume goes back to the knight's commands without PlayerTurn, which would add
    // the turn's points a second time.
    BattleText::Queue(WithEnemy(StringKey::BATTLE_MONSTER_WAITING, enemyAI.enemyName));
    BattleText::Play();
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->CheckCommand();
    }
}

// --- Effects ---

void BattleManager::PlayActionEffect(const Entity_ActionData::Param& row) {
    // Both flags are lowered first and must come up again on whichever way is taken, or a flow
    // that waits for them would hang. Without a known first effect NoAnimationWait raises both
    // after a pause; with a single effect the second flag is raised at once.
    isAnimationEnd1 = false;
    isAnimationEnd2 = false;
    const EffectAnimation* effects = EffectAnimation::Inst();
    if (row.ActAnim1 == 0 || effects == nullptr || effects->Get(row.ActAnim1) == nullptr) {
        StartRoutine(NoAnimationWait());
        return;
    }
    GenerateEffect(row, 1, 1);
    if (row.ActAnim2 != 0) {
        // The routine keeps the row's address while it waits for the first effect, so the row has
        // to outlive it.
        StartRoutine(PlaySecondEffect(&row));
    } else {
        isAnimationEnd2 = true;
    }
}

Routine BattleManager::NoAnimationWait() {
    co_await Wait(NoAnimationWaitTime);
    isAnimationEnd1 = true;
    isAnimationEnd2 = true;
}

Routine BattleManager::PlaySecondEffect(const Entity_ActionData::Param* row) {
    auto done = [this] { return isAnimationEnd1; };
    co_await Until(done);
    GenerateEffect(*row, 2, 2);
}

void BattleManager::GenerateEffect(const Entity_ActionData::Param& row, int anim, int index) {
    const EffectAnimation* effects = EffectAnimation::Inst();
    const ActionEffect* effect = effects->Get(anim == 1 ? row.ActAnim1 : row.ActAnim2);
    // The second effect plays at the first one's speed: the speed comes from ActAnim1 whichever
    // column was asked for. The index tells which of the two end flags the effect belongs to.
    const ActionEffect* speedOf = effects->Get(row.ActAnim1);
    if (effect == nullptr) {
        // An effect number past the list: stand in with the pause so the battle goes on.
        (index == 1 ? isAnimationEnd1 : isAnimationEnd2) = true;
        return;
    }
    PlaySE(effect->soundKey);
    GetScene().Create<EffectObject>(enemyImageTransform, *effect,
                                    speedOf != nullptr ? speedOf->animationSpeed : 1.0f,
                                    effects->frameSeconds, index);
}

void BattleManager::ShowDamage(float damage) {
    damageText.PlayDamageTextAnimation(*this, damage);
}

void BattleManager::ShowEffectWord(AttackEffectText::Type type) {
    AttackEffectText::Create(*this, type, enemyImageTransform, damageText, nullptr);
}

void BattleManager::PlayEnemyBlink() {
    StartRoutine(ErEnemyBlink());
}

Routine BattleManager::ErEnemyBlink() {
    // The blink is held back by flashDelay, read from the settings at each hit.
    co_await Wait(settings.flashDelay);
    enemyBlink.Play(GetScene().Tweens());
}

void BattleManager::PlayDamageFlash() {
    damageFlash.Play(GetScene().Tweens());
}

void BattleManager::PlaySE(Clip clip) {
    // Without a running engine the sound is skipped, so the battle rules can run silently.
    if (Engine::HasCurrent()) {
        SoundManager::Inst().PlaySE(clip);
    }
}

void BattleManager::PlaySEAfter(Clip clip, double seconds) {
    StartRoutine(ErPlaySEAfter(clip, seconds));
}

Routine BattleManager::ErPlaySEAfter(Clip clip, double seconds) {
    co_await Wait(seconds);
    PlaySE(clip);
}

// --- The state block ---

void BattleManager::ReportState(StateBlock& block) const {
    // Outside a battle nothing is added, as the enemy and gauge values would be left over from the
    // last one.
    if (!inCombat) {
        return;
    }
    block.Add(StateSection::Tail, "enemy",
              std::to_string(GenerateEnemyNumber) + " | " + BattleText::Number(enemy.currentHp) +
                  "/" + BattleText::Number(enemy.maxHp));
    block.Add(StateSection::Tail, "gauge",
              BattleText::Number(actionGauge.point) + "/" +
                  BattleText::Number(actionGauge.currentMaxPoint) + " | +" +
                  BattleText::Number(actionGauge.count));
    // The line reads, for example, "3 | enemy | charging 2 | stun 1". A negative waitTurn means no
    // charge, so a charge in its last step still shows as "charging 0".
    std::string turn = std::to_string(enemyAI.currentTurn) + " | " +
                       (isEnemyTurn ? "enemy" : (isActable ? "knight" : "knight acting"));
    if (enemyAI.waitTurn >= 0) {
        turn += " | charging " + std::to_string(enemyAI.waitTurn);
    }
    if (enemyAI.stun > 0) {
        turn += " | stun " + std::to_string(enemyAI.stun);
    }
    block.Add(StateSection::Tail, "turn", turn);
    if (const BattleSystem* system = BattleSystem::Inst();
        system != nullptr && system->descWindow && system->descWindow->active) {
        block.Add(StateSection::Tail, "described", system->actionName->GetText());
    }
    // The effect word and the digits where they are drawn, so that a screenshot can be held
    // against them: "Critical | word x,y,w,h | digits x,y,w,h" (canvas pixels, whole).
    const ui::Element* word =
        Engine::HasCurrent() ? Engine::Current().FindElement("battle.effectWord") : nullptr;
    if (word != nullptr && word->IsShownInTree()) {
        auto box = [](Rect r) {
            return std::to_string(static_cast<int>(r.x)) + "," +
                   std::to_string(static_cast<int>(r.y)) + "," +
                   std::to_string(static_cast<int>(r.w)) + "," +
                   std::to_string(static_cast<int>(r.h));
        };
        Rect digits{};
        bool any = false;
        for (const auto& digit : damageText.numObjectList) {
            if (!digit->IsShownInTree()) {
                continue;
            }
            const Rect d = digit->WorldRect();
            // The first visible digit is taken as it is; joined with the empty rectangle it would
            // stretch the box to the canvas corner.
            if (!any) {
                digits = d;
                any = true;
                continue;
            }
            // The right and bottom edges are worked out before x and y move, since they need the
            // old ones. Boxes 100,50,20,30 and 125,48,20,30 join to 100,48,45,32.
            const float right = std::max(digits.x + digits.w, d.x + d.w);
            const float bottom = std::max(digits.y + digits.h, d.y + d.h);
            digits.x = std::min(digits.x, d.x);
            digits.y = std::min(digits.y, d.y);
            digits.w = right - digits.x;
            digits.h = bottom - digits.y;
        }
        // The cast relies on the element with this id being an image. Its picture name is cut
        // after the last slash; with no slash, rfind's npos plus 1 wraps to 0 and the whole name
        // stays.
        const auto& shown = static_cast<const ui::Image&>(*word);
        block.Add(StateSection::Tail, "effect",
                  shown.picture.substr(shown.picture.rfind('/') + 1) + " | word " +
                      box(word->WorldRect()) + " | digits " + (any ? box(digits) : "none"));
    }
}

}  // namespace bs
