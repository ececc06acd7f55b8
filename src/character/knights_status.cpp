/*
 * Keeps the order's level, experience and records, and runs the progress report and the retirement
 * dialogue. Gains pile up first: blood through TotalBloodCount, floors through
 * TowerProgressUpdate, monsters in the MonsterCollection. KnightsProgressReport then turns what is
 * new since the last report into experience and contribution, and retirement pays the contribution
 * into the experience. Both may raise the level, and both end in KnightStatusViewUpdate, which
 * rebuilds the figures for the status panel. Dialogue steps queue their messages first and then
 * start a routine that waits for the queue to be read before it acts and lifts the control cover.
 */
#include "character/knights_status.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "collection/monster_collection.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/shipped_folders.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/knight.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// Falls back to the key's own name when there is no LanguageManager or the string is empty, so a
// missing translation shows up on screen instead of leaving a blank.
std::string Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again and the loop ends. `from` must not be empty, since an empty string is found at
// every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Cuts the fraction off instead of rounding: 299.9 reads "299", so the display does not claim a
// threshold before it is reached.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

// Gives an empty string when the battle, its player or the language is missing; a name placeholder
// then simply vanishes from the message.
std::string KnightName() {
    const BattleManager* battle = BattleManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    if (battle == nullptr || battle->player == nullptr || language == nullptr) {
        return {};
    }
    return language->GetName(battle->player->nameID);
}

// Adds to the queue without starting playback, so several lines can be gathered before one play
// call. Like Play, it does nothing without a TextManager.
void Queue(const std::string& text) {
    if (TextManager* messages = TextManager::Inst()) {
        messages->AddMessage(text);
    }
}

void Play() {
    if (TextManager* messages = TextManager::Inst()) {
        messages->PlayMessage();
    }
}

void PlaySE(Clip clip) {
    // SoundManager::Inst() gives a reference with nothing to test for null, so the engine is
    // checked first; without one the sound is skipped and the rules still run.
    if (Engine::HasCurrent()) {
        SoundManager::Inst().PlaySE(clip);
    }
}

// Waits until the queue has been read, then the pause between messages.
Routine WaitQueueAndInterval() {
    TextManager* messages = TextManager::Inst();
    // Without a TextManager there is nothing to read, so the wait ends at once and the calling
    // routine carries on with its work.
    if (messages == nullptr) {
        co_return;
    }
    auto done = [messages] { return messages->endTextQueue; };
    co_await Until(done);
    co_await Wait(messages->playInterval);
}

void SetControllerCover(bool status) {
    if (GameManager* game = GameManager::Inst()) {
        game->SetControllerCover(status);
    }
    // The blocked controls are read in the tap-to-advance mode: the window stays tappable.
    if (TextManager* messages = TextManager::Inst();
        status && messages != nullptr && messages->window) {
        messages->window->BringToFront();
    }
}

// Overwrites `field` only when the key exists and holds a number; otherwise the default already in
// it stays. A fractional number read into an integer field loses its fraction.
template <class T>
void ReadField(const nlohmann::json& section, const char* name, T& field) {
    const auto it = section.find(name);
    if (it == section.end()) {
        return;
    }
    if (!it->is_number()) {
        log::Warning(std::string("settings: knights.") + name + " is not a number");
        return;
    }
    field = it->get<T>();
}

}  // namespace

// --- Settings ---

KnightsSettings KnightsSettings::Shipped() {
    const std::filesystem::path folder = CurrentContentFolder();
    return Load(folder / "settings.json");
}

// Starts from the defaults and replaces what the file supplies, so the result is usable in every
// case. A missing file or "knights" section is accepted silently, while unreadable JSON is logged.
KnightsSettings KnightsSettings::Load(const std::filesystem::path& file) {
    KnightsSettings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    // The last argument turns exceptions off: a syntax error yields a discarded value, which the
    // next test catches.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::Warning("settings: " + file.string() + " cannot be read; the order's defaults stay");
        return settings;
    }
    const auto section = root.find("knights");
    if (section == root.end() || !section->is_object()) {
        return settings;
    }
    ReadField(*section, "needKnightsExpMagnification", settings.needKnightsExpMagnification);
    ReadField(*section, "needRetireContribution", settings.needRetireContribution);
    ReadField(*section, "hp1Price", settings.hp1Price);
    ReadField(*section, "fadeTime", settings.fadeTime);
    ReadField(*section, "expansionTime", settings.expansionTime);
    ReadField(*section, "sizeEndValue", settings.sizeEndValue);
    return settings;
}

// --- The order ---

KnightsStatus::KnightsStatus(KnightsSettings values)
    : settings(values),
      needKnightsExpMagnification(values.needKnightsExpMagnification),
      needRetireContribution(values.needRetireContribution) {}

void KnightsStatus::SingletonAwake() {
    // Creates the report lines and the confirm dialog, which KnightsProgressReport and
    // ConfirmRetire use without testing them, so this must run before either.
    BuildView();
    currentMaxKnightExp = GetNextExp();
}

// The need is the current level's StatusUp times the magnification: 30 and 10 would give 300. A
// result of 0 means no data or no row, and the level-up code takes it as "no further level", not
// as a free one.
float KnightsStatus::GetNextExp() const {
    const DataManager* data = DataManager::Inst();
    const Entity_LevelData::Param* row =
        data != nullptr ? data->GetLevelDataAt(currentKnightsLevel) : nullptr;
    return row == nullptr ? 0.0f
                          : static_cast<float>(row->StatusUp) *
                                static_cast<float>(needKnightsExpMagnification);
}

// Raises one level and carries the excess over: 450 experience against a need of 300 leaves 150.
// It does not check that the experience suffices; that is the caller's part. Without a row for the
// next level it returns false and changes nothing.
bool KnightsStatus::KnightsLevelUp() {
    const DataManager* data = DataManager::Inst();
    if (data == nullptr || data->GetLevelDataAt(currentKnightsLevel + 1) == nullptr) {
        log::Warning("KnightsLevelUp: no level row " + std::to_string(currentKnightsLevel + 1));
        return false;
    }
    // Must be read before the level is incremented, because GetNextExp looks up the row of the
    // current level.
    const float need = GetNextExp();
    surpulsKnightExp = currentKnightsExp > need ? currentKnightsExp - need : 0.0f;
    currentKnightsExp = surpulsKnightExp;
    surpulsKnightExp = 0;
    ++currentKnightsLevel;
    currentMaxKnightExp = GetNextExp();
    return true;
}

// Returns the number of levels gained. The loop ends when the experience falls short, the need is
// 0 or the last row is reached. Callers enter only when experience exceeds the need, but inside
// the loop equality is enough: with needs of 100 and then 200, 300 experience gives two levels and
// leaves 0.
int KnightsStatus::LevelUpWhileEnough() {
    int gained = 0;
    currentMaxKnightExp = GetNextExp();
    while (currentMaxKnightExp > 0 && currentKnightsExp >= currentMaxKnightExp) {
        if (!KnightsLevelUp()) {
            break;
        }
        ++gained;
    }
    return gained;
}

// Sums the squares of the floors above the old record: from 3 to 5 gives 16 + 25 = 41. The old
// record itself is not paid again, and a record that has not grown gives 0.
float KnightsStatus::FloorProgress(int prevRecord, int record) {
    float exp = 0;
    for (int f = prevRecord + 1; f <= record; ++f) {
        exp += static_cast<float>(f) * static_cast<float>(f);
    }
    return exp;
}

// Five times the square of each new entry's number: from 2 to 4 entries gives 45 + 80 = 125.
float KnightsStatus::MonsterProgress(int prevCount, int count) {
    float exp = 0;
    for (int k = prevCount + 1; k <= count; ++k) {
        exp += 5.0f * static_cast<float>(k) * static_cast<float>(k);
    }
    return exp;
}

// What the next report would pay for the book as it stands; it changes no state.
float KnightsStatus::MonsterProgress() const {
    return MonsterProgress(prevMonsterCollectionProgress, MonstersInBook());
}

int KnightsStatus::MonstersInBook() {
    const MonsterCollection* book = MonsterCollection::Inst();
    return book != nullptr ? static_cast<int>(book->GetNumberOfMonsterCollections()) : 0;
}

int KnightsStatus::MonstersThatCanBeInBook() {
    MonsterCollection* book = MonsterCollection::Inst();
    return book != nullptr ? book->GetMaxMonsterCollections() : 0;
}

void KnightsStatus::TowerProgressUpdate() {
    if (const GameManager* game = GameManager::Inst()) {
        // A record, so a run that ends lower leaves it alone. prevTowerProgress is not touched
        // here: the gap between the two is what the next report pays for.
        towerProgress = std::max(towerProgress, game->currentFloor);
    }
    isDeparture = true;
}

void KnightsStatus::TotalBloodCount(float blood) {
    // Two counters take the same blood: totalGetBlood is the running record, while currentGetExp
    // waits for the report, which sets it back to 0.
    totalGetBlood += blood;
    currentGetExp += blood;
}

void KnightsStatus::MonsterCollectionProgressStatusView() {
    const int most = MonstersThatCanBeInBook();
    // A percentage, for example 30 of 120 gives 25. A maximum of 0, as when there is no
    // collection, gives 0 instead of a division by zero.
    monsterCollectionProgress =
        most > 0 ? static_cast<float>(MonstersInBook()) / static_cast<float>(most) * 100.0f : 0.0f;
}

// Recomputes the derived values before writing the strings, and pushes them to the panel if it is
// open. The returned reference is to a member that the next call overwrites.
const KnightStatusSub& KnightsStatus::KnightStatusViewUpdate() {
    MonsterCollectionProgressStatusView();
    currentMaxKnightExp = GetNextExp();
    statusSub.level = std::to_string(currentKnightsLevel);
    statusSub.exp = Whole(currentKnightsExp);
    statusSub.needExp = Whole(currentMaxKnightExp);
    statusSub.knightExpSliderMax = currentMaxKnightExp;
    statusSub.knightExpSliderValue = currentKnightsExp;
    statusSub.totalBlood = Whole(totalGetBlood);
    statusSub.deaths = std::to_string(deathCount);
    statusSub.restarts = std::to_string(restartCount);
    char percent[32];
    // Keeps one decimal, where std::to_string would print six. The panel appends the percent sign.
    std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(monsterCollectionProgress));
    statusSub.monsterBook = percent;
    statusSub.highestFloor = std::to_string(towerProgress);
    statusSub.contribution = std::to_string(levelOfContribution);
    if (IsStatusPanelOpen()) {
        statusPanel->Refresh(statusSub);
    }
    return statusSub;
}

void KnightsStatus::OpenStatusPanel() {
    if (statusPanel) {
        // The figures are rebuilt before Show runs, so the panel opens with current values.
        statusPanel->Show(KnightStatusViewUpdate());
    }
}

void KnightsStatus::CloseStatusPanel() {
    if (statusPanel) {
        statusPanel->Hide();
    }
}

bool KnightsStatus::IsStatusPanelOpen() const {
    return statusPanel && statusPanel->IsShown();
}

// --- The report ---

bool KnightsStatus::IsReportOpen() const {
    return reportWindow && reportWindow->active;
}

void KnightsStatus::ShowLine(ReportLine& line, const std::string& before, const std::string& after,
                             float exp) {
    line.before->SetText(before);
    line.after->SetText(after);
    line.newRecord->SetActive(true);
    line.expTitle->SetActive(true);
    line.expText->SetActive(true);
    line.expText->SetText("+" + Whole(exp));
}

// For a record that has not moved: both sides show the same value, as in "5 -> 5", and the
// new-record mark and experience texts are switched off. ShowLine switches them on again, since
// the widgets are reused from report to report.
void KnightsStatus::HideLine(ReportLine& line, const std::string& value) {
    line.before->SetText(value);
    line.after->SetText(value);
    line.newRecord->SetActive(false);
    line.expTitle->SetActive(false);
    line.expText->SetActive(false);
}

void KnightsStatus::KnightsProgressReport() {
    if (reportWindow) {
        reportWindow->SetActive(true);
        reportWindow->BringToFront();
    }
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(true);
    }
    float floorExp = 0;
    // Pays for the floors since the last report. prevTowerProgress is moved up only after the sum
    // and the texts have used it; moving it is what keeps the same floors from being paid twice.
    // The monster block below works the same way.
    if (towerProgress > prevTowerProgress) {
        floorExp = FloorProgress(prevTowerProgress, towerProgress);
        ShowLine(floorLine, std::to_string(prevTowerProgress), std::to_string(towerProgress),
                 floorExp);
        prevTowerProgress = towerProgress;
    } else {
        HideLine(floorLine, std::to_string(prevTowerProgress));
    }
    float monsterExp = 0;
    const int inBook = MonstersInBook();
    if (inBook > prevMonsterCollectionProgress) {
        monsterExp = MonsterProgress(prevMonsterCollectionProgress, inBook);
        ShowLine(monsterLine, std::to_string(prevMonsterCollectionProgress), std::to_string(inBook),
                 monsterExp);
        prevMonsterCollectionProgress = inBook;
    } else {
        HideLine(monsterLine, std::to_string(prevMonsterCollectionProgress));
    }
    const float bloodExp = currentGetExp;
    // Blood has no earlier record to compare with, so its whole row disappears when none was
    // gathered, while the other two rows stay visible with unchanged values.
    bloodLine.row->SetActive(bloodExp != 0);
    if (bloodExp != 0) {
        ShowLine(bloodLine, Whole(bloodExp), Whole(bloodExp), bloodExp);
    }
    const float total = floorExp + monsterExp + bloodExp;
    currentKnightsExp += total;
    // Contribution grows by the same total without its fraction: 41 + 125 + 60.5 adds 226.5
    // experience but 226 contribution.
    levelOfContribution += static_cast<int>(total);
    currentMaxKnightExp = GetNextExp();
    StringKey key = total > 0 ? StringKey::KNIGHT_REPORT_01 : StringKey::KNIGHT_REPORT_03;
    // The last operand does the levelling, so it must stay behind the two tests. At the last level
    // it returns 0, and the ordinary report message is kept.
    if (currentMaxKnightExp > 0 && currentKnightsExp > currentMaxKnightExp &&
        LevelUpWhileEnough() > 0) {
        PlaySE(Clip::AudioClipLevelUp);
        key = StringKey::STATUS_KNIGHT_LEVEL_UP;
    }
    std::string text = Text(key);
    // Filled in after the level-up, so the message names the new level.
    ReplaceAll(text, "{Level}", std::to_string(currentKnightsLevel));
    Queue(text);
    Play();
    // Cleared once the blood has been paid, so a second report with no new gains has a total of 0
    // and uses KNIGHT_REPORT_03.
    currentGetExp = 0;
    KnightStatusViewUpdate();
}

void KnightsStatus::CloseReportWindow() {
    // Makes a repeated close harmless: the closing message is queued once for each opened report.
    if (!IsReportOpen()) {
        return;
    }
    reportWindow->SetActive(false);
    Queue(Text(StringKey::KNIGHT_REPORT_02));
    Play();
    // Started after the message is queued, and on the PlaceManager, since the routine belongs to
    // its current place.
    if (PlaceManager* places = PlaceManager::Inst(); places != nullptr && places->currentPlace) {
        places->StartRoutine(places->currentPlace->WaitTextAndEnableButton());
    }
}

// --- Retirement ---

void KnightsStatus::Retire() {
    // The refusal text takes the required contribution as {0} and the present one as {1}. In the
    // acceptance text further down, {0} is the present contribution.
    if (!CanRetire()) {
        std::string text = Text(StringKey::KNIGHT_RETIRE_TEXT);
        ReplaceAll(text, "{0}", std::to_string(needRetireContribution));
        ReplaceAll(text, "{1}", std::to_string(levelOfContribution));
        Queue(text);
        Play();
        return;
    }
    std::string text = Text(StringKey::KNIGHT_RETIRE_TEXT2);
    // The search is case-sensitive, so both spellings of the placeholder are replaced.
    ReplaceAll(text, "{player}", KnightName());
    ReplaceAll(text, "{Player}", KnightName());
    ReplaceAll(text, "{0}", std::to_string(levelOfContribution));
    Queue(text);
    Play();
    ConfirmRetire();
}

// Expects the question to be queued already: the controls are covered now, and ShowConfirmWait
// uncovers them once the queue has been read, so the answer cannot be given before that.
void KnightsStatus::ConfirmRetire() {
    SetControllerCover(true);
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(true);
    }
    confirmUI->SetMethod([this] { OnClickExecuteRetire(); }, [this] { OnClickCancelRetire(); });
    StartRoutine(ShowConfirmWait());
}

Routine KnightsStatus::ShowConfirmWait() {
    co_await WaitQueueAndInterval();
    SetControllerCover(false);
}

void KnightsStatus::OnClickExecuteRetire() {
    for (StringKey key : {StringKey::KNIGHT_RETIRE_01, StringKey::KNIGHT_RETIRE_02,
                          StringKey::KNIGHT_RETIRE_03, StringKey::KNIGHT_RETIRE_04}) {
        Queue(Text(key));
    }
    // Built at once, while the battle's player is still the retiring knight; GoToKnight is not
    // called until ExecuteRetire has waited for these messages.
    std::string announce = Text(StringKey::KNIGHT_RETIRE_ANNOUNCE);
    ReplaceAll(announce, "{Player}", KnightName());
    ReplaceAll(announce, "{0}", std::to_string(levelOfContribution));
    Queue(announce);
    if (TextManager* messages = TextManager::Inst()) {
        messages->PlayMessageWaitTapVer(true);
    }
    SetControllerCover(true);
    StartRoutine(ExecuteRetire());
}

// Pays the contribution into the experience: 226 on top of 150 makes 376, which against a need of
// 300 gives a level and leaves 76. Nothing here resets levelOfContribution, so a second call would
// pay it again; call it once per retirement.
void KnightsStatus::ApplyRetirement() {
    ++restartCount;
    currentKnightsExp += static_cast<float>(levelOfContribution);
    currentMaxKnightExp = GetNextExp();
    if (currentMaxKnightExp > 0 && currentKnightsExp > currentMaxKnightExp) {
        LevelUpWhileEnough();
    }
    KnightStatusViewUpdate();
}

Routine KnightsStatus::ExecuteRetire() {
    co_await WaitQueueAndInterval();
    // Applied after the messages but before the transition, so the order's figures are settled
    // when GoToKnight is called. Without a PlaceManager or BattleManager the retirement still
    // counts, and just the transition is left out.
    ApplyRetirement();
    SetControllerCover(false);
    PlaceManager* places = PlaceManager::Inst();
    BattleManager* battle = BattleManager::Inst();
    if (places != nullptr && battle != nullptr) {
        places->StartRoutine(places->ErTransitionEvents(battle->GoToKnight(true)));
    }
}

void KnightsStatus::OnClickCancelRetire() {
    SetControllerCover(true);
    StartRoutine(ExecuteCancel());
}

Routine KnightsStatus::ExecuteCancel() {
    co_await WaitQueueAndInterval();
    if (PlaceManager* places = PlaceManager::Inst(); places != nullptr && places->knight) {
        // The place changes while the controls are still covered, so input does not come back
        // until the knight's place has been set.
        places->PlaceChangeNoTransition(*places->knight);
    }
    SetControllerCover(false);
}

// --- The window ---

void KnightsStatus::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    statusPanel = std::make_unique<KnightStatusPanel>(canvas);
    reportWindow = canvas.Add<ui::Panel>("knights.report", Rect{60, 180, 600, 600});
    reportWindow->picture = "Images/UI/Frame";
    reportWindow->color = Color::Hex(0x1e1820);
    reportWindow->raycastTarget = true;
    auto title = reportWindow->Add<ui::Text>("knights.report.title", Rect{20, 16, 560, 50});
    title->SetText(Text(StringKey::KNIGHT_REPORT));
    title->style.size = 32;
    reportSubWindow = reportWindow->Add<ui::Panel>("knights.report.lines", Rect{0, 80, 600, 420});
    reportSubWindow->color = Color::Black().WithAlpha(0.0f);
    // Builds one report row and stores the widgets that ShowLine and HideLine rewrite. The
    // captions are read here once; KnightsProgressReport does not renew them.
    auto line = [this](ReportLine& l, const std::string& id, StringKey name, float y) {
        l.row = reportSubWindow->Add<ui::Panel>(id, Rect{20, y, 560, 130});
        l.row->color = Color::Black().WithAlpha(0.0f);
        auto label = l.row->Add<ui::Text>(id + ".name", Rect{0, 0, 360, 40});
        label->SetText(Text(name));
        l.newRecord = l.row->Add<ui::Text>(id + ".new", Rect{380, 0, 180, 40});
        l.newRecord->SetText(Text(StringKey::KNIGHT_NEW_RECORD));
        l.newRecord->color = Color::Hex(0xe0c040);
        l.before = l.row->Add<ui::Text>(id + ".before", Rect{0, 44, 200, 40});
        auto arrow = l.row->Add<ui::Text>(id + ".arrow", Rect{210, 44, 60, 40});
        arrow->SetText("->");
        l.after = l.row->Add<ui::Text>(id + ".after", Rect{280, 44, 200, 40});
        l.expTitle = l.row->Add<ui::Text>(id + ".expTitle", Rect{0, 88, 200, 36});
        l.expTitle->SetText(Text(StringKey::KNIGHT_EXP));
        l.expText = l.row->Add<ui::Text>(id + ".exp", Rect{210, 88, 200, 36});
    };
    // Rows are 130 high at a step of 140, so the third ends at 410, inside the 420 of the
    // sub-window.
    line(floorLine, "knights.report.floor", StringKey::STATUS_SUB_HIGHFLOOR, 0);
    line(monsterLine, "knights.report.monsters", StringKey::KNIGHT_REGISTERED_MONSTER_NUM, 140);
    line(bloodLine, "knights.report.blood", StringKey::KNIGHT_GET_BLOOD, 280);
    reportClose = reportWindow->Add<ui::Button>("knights.report.close", Rect{200, 520, 200, 60});
    reportClose->SetLabel("OK");
    reportClose->onClick = [this] { CloseReportWindow(); };
    reportWindow->SetActive(false);
    confirmUI = std::make_unique<ConfirmUI>(canvas, "knights.confirm", Rect{160, 700, 400, 90});
}

void KnightsStatus::ReportState(StateBlock& block) const {
    // An object that is not the registered instance adds nothing, so the block does not get a
    // second "order" entry from it.
    if (!IsRegisteredInstance()) {
        return;
    }
    block.Add(StateSection::Tail, "order",
              "level " + std::to_string(currentKnightsLevel) + " | exp " +
                  Whole(currentKnightsExp) + "/" + Whole(GetNextExp()) + " | contribution " +
                  std::to_string(levelOfContribution) + " | floor " +
                  std::to_string(towerProgress) + " | deaths " + std::to_string(deathCount) +
                  " | restarts " + std::to_string(restartCount) + " | blood " +
                  Whole(totalGetBlood) + " | unreported " + Whole(currentGetExp));
    if (IsStatusPanelOpen()) {
        block.Add(StateSection::Controls, "order.panel", statusPanel->Describe());
    }
    if (IsReportOpen()) {
        // Describes a row as displayed: "3 -> 5 +41" for a gain, "5 -> 5" when the experience text
        // is off, and "none" when the row itself is hidden, as the blood row can be.
        auto describe = [](const ReportLine& l) {
            if (!l.row->active) {
                return std::string("none");
            }
            return l.before->GetText() + " -> " + l.after->GetText() +
                   (l.expText->active ? " " + l.expText->GetText() : std::string());
        };
        block.Add(StateSection::Controls, "report",
                  "floor " + describe(floorLine) + " | monsters " + describe(monsterLine) +
                      " | blood " + describe(bloodLine));
    }
}

}  // namespace bs
