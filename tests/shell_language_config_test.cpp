// Text lookups and their fallbacks, the language choice, fixed labels, and the settings panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/input_event.h"
#include "run/prefs_file.h"
#include "run/save_data_manager.h"
#include "shell/shell_world.h"

namespace bs::test {
namespace {

// The loop assigns currentLanguage directly, so it tests the lookups without going through
// SetLanguage, which also writes the choice to the save.
TEST(LanguageManager, GetStringReadsTheColumnOfEachLanguage) {
    struct Case {
        Language language;
        const char* text;
    };
    ShellWorld w;
    // The rows cover the six languages by name. A new language needs a row here and a member
    // pointer in the table below.
    for (const Case& c : {Case{Language::JA, "歩いた"}, Case{Language::EN, "You walk on."},
                          Case{Language::CN, "你走着"}, Case{Language::FR, "Tu avances."},
                          Case{Language::PT, "Você anda."}, Case{Language::KO, "걸었다"}}) {
        w.language->currentLanguage = c.language;
        EXPECT_EQ(w.language->GetString(StringKey::HALL_WALK), c.text)
            << LanguageCode(c.language) << ": the first of two rows with the same name wins";
        EXPECT_EQ(w.language->GetFont(), LanguageCode(c.language));
        // The expected name is picked by using the language's integer value as an index into a
        // table of member pointers. The table must therefore keep the order of the enum: value 0
        // reads Jp, value 1 reads En, and so on. The argument 7 is expected to give row 0 of the
        // list, so it is not a list position.
        EXPECT_EQ(w.language->GetName(7),
                  std::string(w.data.nameList()[0].*
                              (std::array{&Entity_Name::Param::Jp, &Entity_Name::Param::En,
                                          &Entity_Name::Param::Cn, &Entity_Name::Param::Fr,
                                          &Entity_Name::Param::Pr,
                                          &Entity_Name::Param::Ko}[static_cast<int>(c.language)])));
    }
}

// Lookups that find nothing return a usable value instead of failing: a missing row gives an empty
// string, an odd hand type gives the main hand's label, and an unknown language gives empty texts
// with the Japanese font.
TEST(LanguageManager, FallbacksForMissingKeysOddHandTypesAndUnknownLanguages) {
    ShellWorld w;
    EXPECT_EQ(w.language->GetString(StringKey::TITLE_STAFF), "") << "no row";
    // 8 still has a label of its own below, so 9 is the first value past it; -1 and 100 cover the
    // other side and a value far outside.
    for (int handType : {9, -1, 100}) {
        EXPECT_EQ(w.language->GetEquipPart(handType), "Main hand") << handType;
    }
    EXPECT_EQ(w.language->GetEquipPart(2), "Off hand");
    EXPECT_EQ(w.language->GetEquipPart(8), "Accessory");
    // The cast produces a value outside the six languages. The key and the name used next do have
    // rows, so the empty results come from the language and not from a missing row.
    w.language->currentLanguage = static_cast<Language>(9);
    EXPECT_EQ(w.language->GetString(StringKey::HALL_WALK), "");
    EXPECT_EQ(w.language->GetName(7), "");
    EXPECT_EQ(w.language->GetFont(), "ja");
    EXPECT_FALSE(w.language->CanUseBestFit());
}

TEST(LanguageManager, BestFitOnlyForEnglishFrenchAndPortuguese) {
    ShellWorld w;
    for (int i = 0; i < kLanguageCount; ++i) {
        // Counting from 0 to kLanguageCount works only while the enum's values are contiguous and
        // start at 0.
        const auto language = static_cast<Language>(i);
        w.language->currentLanguage = language;
        // A language added to the enum is expected to refuse best fit until it is listed here.
        const bool latin =
            language == Language::EN || language == Language::FR || language == Language::PT;
        EXPECT_EQ(w.language->CanUseBestFit(), latin) << LanguageCode(language);
    }
}

TEST(LanguageManager, PlayerPlaceholderIsReplacedOnlyWhenThereIsAKnight) {
    ShellWorld w;
    EXPECT_EQ(w.language->GetStringAndReplace(StringKey::BATTLE_WIN), "{Player} wins!");
    // The knight supplies the name that replaces the placeholder. GetString still returns the raw
    // text afterwards, so the replacement belongs to GetStringAndReplace and does not alter the
    // table.
    w.SetKnight(10, 10);
    EXPECT_EQ(w.language->GetStringAndReplace(StringKey::BATTLE_WIN), "Aldric wins!");
    EXPECT_EQ(w.language->GetString(StringKey::BATTLE_WIN), "{Player} wins!");
}

TEST(LanguageManager, OtherTablesUseTheirLanguageColumns) {
    ShellWorld w;
    Entity_EquipList::Param sword;
    // The space after the prefix is part of the data: "Vieille " + "épée" + "+2" gives "Vieille
    // épée+2", with no separator added by the lookup.
    sword.Lv_Fr = "Vieille ";
    sword.EquipNameFr = "épée";
    sword.SetPowerUpLevel(2);
    Entity_EnemyData::Param enemy;
    enemy.EnemyNameKo = "슬라임";
    Entity_ActionData::Param action;
    action.ActionDesc2_Po = "Dano {0}";
    // The three rows are filled in different language columns, so the language has to be switched
    // before each lookup.
    w.language->currentLanguage = Language::FR;
    EXPECT_EQ(w.language->GetEquipName(sword), "Vieille épée+2");
    w.language->currentLanguage = Language::KO;
    EXPECT_EQ(w.language->GetMonsterName(enemy), "슬라임");
    w.language->currentLanguage = Language::PT;
    // The description comes back with its {0} unfilled; putting the number in is left to the
    // caller.
    EXPECT_EQ(w.language->GetActionDesc2(action), "Dano {0}");
}

// Each block builds its own HeadlessWorld, so a language saved or a launch setting made in one
// block does not reach the next. The second block depends on this, because the first one has just
// saved French.
TEST(LanguageManager, SavedLanguageLaunchOverrideAndPseudoLanguage) {
    {
        HeadlessWorld world;
        // The key has to be saved before LoadNow creates the manager, which takes its language
        // from the save at that point.
        SaveDataManager::SetKeyValue(SaveKey::Language, static_cast<int>(Language::KO));
        MasterData data;
        LanguageManager* language = nullptr;
        world.LoadNow("Main", [&](Scene& s) { language = &s.Create<LanguageManager>(data); });
        EXPECT_EQ(language->currentLanguage, Language::KO);
        // Unlike an assignment to currentLanguage, SetLanguage also stores the choice, which the
        // next line reads back.
        language->SetLanguage(Language::FR);
        EXPECT_EQ(SaveDataManager::LoadLanguage(), Language::FR);
    }
    {
        HeadlessWorld world;  // the device speaks English and nothing is saved
        EXPECT_EQ(SaveDataManager::LoadLanguage(), Language::EN);
        // 42 matches no language, so loading falls back to the device's language instead of
        // casting the number.
        SaveDataManager::SetKeyValue(SaveKey::Language, 42);
        EXPECT_EQ(SaveDataManager::LoadLanguage(), Language::EN) << "damaged value";
    }
    {
        HeadlessWorld world;
        SaveDataManager::SetKeyValue(SaveKey::Language, static_cast<int>(Language::KO));
        // With Korean saved and "pt" given at launch, the launch setting wins for this run while
        // the save keeps Korean.
        world.engine().SetLaunchSetting("language", "pt");
        MasterData data;
        LanguageManager* language = nullptr;
        world.LoadNow("Main", [&](Scene& s) { language = &s.Create<LanguageManager>(data); });
        EXPECT_EQ(language->currentLanguage, Language::PT);
        EXPECT_EQ(SaveDataManager::LoadLanguage(), Language::KO) << "the override is not saved";
    }
    {
        HeadlessWorld world;
        world.engine().SetLaunchSetting("language", "xx");
        // The pseudo language transforms text from the string table, so this block loads real rows
        // to have something to transform.
        const MasterData data = MasterData::FromCsv({{"Entity_StringData", kShellStrings}});
        LanguageManager* language = nullptr;
        world.LoadNow("Main", [&](Scene& s) { language = &s.Create<LanguageManager>(data); });
        EXPECT_TRUE(language->isPseudo);
        // "{Player} wins!" keeps its placeholder intact so that it can still be replaced later;
        // the letters around it get accents, and brackets and a tilde mark the ends.
        EXPECT_EQ(language->GetString(StringKey::BATTLE_WIN), "[{Player} wïñš!~]");
    }
    EXPECT_EQ(LanguageManager::Pseudo("Leave the tower"), "[Ŀéàvé ţĥé ţöwéŕ~~~]");
    // Placeholders add no padding: the 15 plain characters above get three tildes, while these 14,
    // mostly placeholders, get one.
    EXPECT_EQ(LanguageManager::Pseudo("{0} of {Enemy}"), "[{0} öf {Enemy}~]");
}

// Three labels separate two kinds of "off": an inactive element is still relabelled, while a
// disabled LocalizationComponents is skipped.
TEST(LanguageManager, UpdateAllTextRelabelsEveryEnabledFixedLabel) {
    ShellWorld w;
    Scene& scene = *w.world.engine().Scenes().Top();
    auto shown = scene.Canvas().Add<ui::Text>("test.label");
    auto hidden = scene.Canvas().Add<ui::Text>("test.hidden");
    hidden->SetActive(false);
    auto off = scene.Canvas().Add<ui::Text>("test.off");
    scene.Create<LocalizationComponents>(shown, StringKey::SELECT_YES);
    scene.Create<LocalizationComponents>(hidden, StringKey::SELECT_NO);
    // The component is disabled before its first frame, yet its Start still labels it once; the
    // "No" expected below comes from there.
    scene.Create<LocalizationComponents>(off, StringKey::SELECT_NO).enabled = false;
    // The labels receive their first text in Start, which needs a frame to run.
    w.world.Frames(1);
    EXPECT_EQ(shown->GetText(), "Yes");
    w.language->currentLanguage = Language::KO;
    LanguageManager::UpdateAllText();
    EXPECT_EQ(shown->GetText(), "네");
    EXPECT_EQ(shown->style.fontKey, "ko");
    EXPECT_EQ(hidden->GetText(), "아니요") << "inactive labels too";
    EXPECT_EQ(off->GetText(), "No") << "labelled once by its own Start, then left alone";
    w.language->currentLanguage = Language::FR;
    // A second change of language shows that the disabled component stays skipped.
    LanguageManager::UpdateAllText();
    EXPECT_EQ(off->GetText(), "No");
}

TEST(ConfigManager, TextSpeedCyclesBackAfterThreePressesAndFlashToggles) {
    ShellWorld w;
    const auto start = w.config->textSpeed;
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        // On the first pass the panel is closed and the press fails, so the right-hand side opens
        // the panel and presses again. Later passes succeed at the first press. Each pass thus
        // counts as one change of speed.
        ASSERT_TRUE(w.world.engine().Press("config.speed") ||
                    (w.config->OpenPanel(), w.world.engine().Press("config.speed")));
        labels.push_back(w.config->textTextSpeed->GetText());
    }
    // The speed starts at NORMAL, so the presses lead to FAST, SLOW and back to NORMAL, as the
    // labels below show.
    EXPECT_EQ(w.config->textSpeed, start);
    EXPECT_EQ(labels, (std::vector<std::string>{"Fast", "Slow", "Normal"}));
    EXPECT_EQ(w.config->textFlash->GetText(), "On");
    w.world.engine().Press("config.flash");
    EXPECT_FALSE(w.config->isFlash);
    EXPECT_EQ(w.config->textFlash->GetText(), "Off");
}

// What the save file on disk holds for the settings, as a restart would read it.
struct SavedSettings {
    int textSpeed;
    bool isFlash;
    float bgm;
};
// Opens a second PrefsFile on the same folder, so the values come from what was written and not
// from the running game's memory.
SavedSettings SettingsOnDisk(const std::filesystem::path& folder) {
    PrefsFile disk(folder, PrefsFile::Durability::Unsynced);
    // The defaults differ from what the tests expect, so a missing key shows up as a failure: -1
    // for the speed and the volume, and true for a flash that should read false.
    return {disk.ReadInt("ConfigTextSpeed", -1), disk.ReadBool("ConfigIsFlash", true),
            disk.ReadFloat("ConfigVolumeBGM", -1)};
}

// A changed setting reaches the disk at once: before, it waited for the next command's save and
// was lost through "To Title" or a kill.
TEST(ConfigManager, SettingsReachTheDiskAsTheyChangeAndLoadBack) {
    ShellWorld w;
    w.config->OpenPanel();
    w.world.engine().Press("config.speed");  // FAST
    w.world.engine().Press("config.flash");
    // The disk is read while the panel is still open, so the writes must come from the presses and
    // not from closing it.
    SavedSettings disk = SettingsOnDisk(w.world.dataFolder());
    EXPECT_EQ(disk.textSpeed, 2);
    EXPECT_FALSE(disk.isFlash);
    // The volumes go with the panel's close.
    w.config->sliderBGM->SetValue(0.25f);
    w.config->ClosePanel();
    EXPECT_FLOAT_EQ(SettingsOnDisk(w.world.dataFolder()).bgm, 0.25f);

    // Memory is set to values that differ from the disk, so the FAST and false expected below can
    // only come from LoadConfig.
    w.config->textSpeed = ConfigManager::TextSpeed::SLOW;
    w.config->isFlash = true;
    SaveDataManager::LoadConfig();
    EXPECT_EQ(w.config->textSpeed, ConfigManager::TextSpeed::FAST);
    EXPECT_FALSE(w.config->isFlash);
    EXPECT_EQ(w.config->textTextSpeed->GetText(), "Fast") << "loading refreshes the view";
    // 7 is no valid speed. The speed was FAST just before, so the NORMAL expected below is a real
    // fallback and not a leftover.
    SaveDataManager::SetKeyValue(SaveKey::ConfigTextSpeed, 7);
    SaveDataManager::LoadConfig();
    EXPECT_EQ(w.config->textSpeed, ConfigManager::TextSpeed::NORMAL) << "damaged speed";
}

TEST(ConfigManager, ToTheTitleWritesTheVolumesFirst) {
    ShellWorld w;
    // The button leads to the "Title" scene, so an empty one is registered under that name.
    w.world.engine().Scenes().Register("Title", [](Scene&) {});
    w.config->OpenPanel();
    w.config->sliderBGM->SetValue(0.4f);
    ASSERT_TRUE(w.world.engine().Press("config.title"));
    // No frame has run and the panel was not closed, so the press itself must have written the
    // volume, before the fade begins.
    EXPECT_FLOAT_EQ(SettingsOnDisk(w.world.dataFolder()).bgm, 0.4f);
}

// Through the input router, as a finger does: a press sets the value where it lands, a drag
// follows the finger, the effect volume changes on the release. Before, the sliders caught no
// press and it fell through to the panel.
TEST(ConfigManager, SlidersFollowAPressAndADragTheEffectSliderOnRelease) {
    struct Case {
        const char* id;
        float from;  // fraction of the slider's width where the finger lands
        float to;    // and where it is lifted
    };
    const Case cases[] = {{"config.bgm", 0.25f, 0.75f}, {"config.se", 0.8f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShellWorld w;
        SoundManager& sound = SoundManager::Inst();
        w.config->OpenPanel();
        // The opened panel gets one frame before the slider's rectangle is read.
        w.world.Frames(1);
        auto* slider = w.world.engine().FindElement(c.id);
        ASSERT_NE(slider, nullptr);
        const Rect rect = slider->WorldRect();
        const float y = rect.y + rect.h / 2;
        // Kept from before the press, so that the check during the drag can demand exactly the old
        // effect volume.
        const float seBefore = sound.SEVolume();
        // Injects one pointer event at a fraction of the slider's width and runs a frame so that
        // the router handles it. The rectangle's coordinates go into event.window unconverted, so
        // canvas and window must share one scale here.
        auto at = [&](InputEvent::Type type, float fraction) {
            InputEvent event;
            event.type = type;
            event.window = Vec2{rect.x + rect.w * fraction, y};
            w.world.backend().Inject(event);
            w.world.Frames(1);
        };
        at(InputEvent::Type::PointerDown, c.from);
        const bool music = std::string(c.id) == "config.bgm";
        if (music) {
            EXPECT_NEAR(sound.BGMVolume(), c.from, 0.01f);
        }
        at(InputEvent::Type::PointerMove, c.to);
        if (!music) {
            EXPECT_FLOAT_EQ(sound.SEVolume(), seBefore) << "not before the release";
        }
        at(InputEvent::Type::PointerUp, c.to);
        // The release lands where the move ended, so the music stays at 0.75, while the effect
        // volume goes from its old value to 0.1 at this point.
        EXPECT_NEAR(music ? sound.BGMVolume() : sound.SEVolume(), c.to, 0.01f);
    }
}

TEST(ConfigManager, BackToTheTitleFadesThenLoadsTitle) {
    ShellWorld w;
    w.world.engine().Scenes().Register("Title", [](Scene&) {});
    // One second of fade is 60 frames, so 30 frames give an alpha of 0.5. The tolerance of 0.02 is
    // a little more than one frame's step of 1/60.
    w.config->timeFadeOut = 1.0f;
    w.config->OpenPanel();
    std::string reason;
    ASSERT_TRUE(w.world.engine().Press("config.title", &reason)) << reason;
    w.world.Frames(30);
    EXPECT_NEAR(w.config->panelFade->Alpha(), 0.5f, 0.02f);
    EXPECT_EQ(w.world.engine().Scenes().Top()->Name(), "Main");
    // Together with the first 30 this makes 62 frames, two more than the fade, which leaves room
    // for the scene change.
    w.world.Frames(32);
    EXPECT_EQ(w.world.engine().Scenes().Top()->Name(), "Title");
}

}  // namespace
}  // namespace bs::test
