// Dialogs with their check box, and the sound manager's channels and music.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio.h"
#include "run/save_data_manager.h"
#include "shell/shell_world.h"

namespace bs::test {
namespace {

// Drives the dialog window and the sound manager on a headless engine whose silent audio device
// records plays. FakeClip makes a clip with a path and a length, UseFakeSounds installs one for
// each clip value, and PlaysOf counts the recorded plays by path. The dialog tests press buttons
// by id through the engine, then look at the widgets, the answers and the saved keys. Each test
// builds its own world, and fake sounds have to be installed before the plays that are to be
// counted.
SoundClip FakeClip(Clip clip, double seconds) {
    SoundClip sound;
    sound.path = ClipResourcePath(clip);
    sound.seconds = seconds;
    sound.missing = false;
    return sound;
}

// Gives every clip a one-second (music: minute-long) sound so the silent device keeps it busy.
void UseFakeSounds(SoundManager& sound) {
    std::vector<SoundManager::ClipData> clips;
    for (int i = 0; i < kClipCount; ++i) {
        // The cast relies on the Clip values running from 0 to kClipCount - 1 without a gap.
        const auto clip = static_cast<Clip>(i);
        clips.push_back(
            {std::string(ClipName(clip)), clip, FakeClip(clip, IsMusicClip(clip) ? 60.0 : 1.0)});
    }
    sound.SetClipList(std::move(clips));
}

// Counts starts, not sounds still running: music that was stopped and played again counts twice,
// and an effect dropped for want of a channel counts zero.
long PlaysOf(HeadlessWorld& world, Clip clip) {
    const auto& history = world.backend().SilentAudio().History();
    return std::count_if(history.begin(), history.end(),
                         [&](const PlayRecord& r) { return r.path == ClipResourcePath(clip); });
}

// The same widgets serve one dialog after another, so each call must also switch off what the last
// one left on. Showing the close dialog first would expose a Close button left over in the Yes/No
// one.
TEST(DialogManager, CloseDialogThenYesNoShowsTwoButtonsAndHidesClose) {
    ShellWorld w;
    w.dialog->ShowDialogClose(StringKey::HALL_WALK, nullptr);
    EXPECT_TRUE(w.dialog->buttonClose->active);
    EXPECT_FALSE(w.dialog->buttonOk->active);
    EXPECT_EQ(w.dialog->buttonClose->Label().GetText(), "Close");
    // The test strings hold two rows for HALL_WALK, and the first one has to win over "Second
    // row".
    EXPECT_EQ(w.dialog->textMessage->GetText(), "You walk on.");

    w.dialog->ShowDialogYesNo(StringKey::HALL_WALK, nullptr, nullptr);
    EXPECT_TRUE(w.dialog->buttonOk->active);
    EXPECT_TRUE(w.dialog->buttonCancel->active);
    EXPECT_FALSE(w.dialog->buttonClose->active);
    EXPECT_EQ(w.dialog->buttonOk->Label().GetText(), "Yes");
    EXPECT_EQ(w.dialog->buttonCancel->Label().GetText(), "No");

    // The doubled backslash puts a backslash and an n into the text, and the dialog must turn that
    // pair into a line break. The label given as nullopt falls back to "Confirm", while "Keep" is
    // shown as passed.
    w.dialog->ShowDialogOkCancel("Spend?\\nSure", std::nullopt, std::string("Keep"), nullptr,
                                 nullptr);
    EXPECT_EQ(w.dialog->buttonOk->Label().GetText(), "Confirm");
    EXPECT_EQ(w.dialog->buttonCancel->Label().GetText(), "Keep");
    EXPECT_EQ(w.dialog->textMessage->GetText(), "Spend?\nSure");
}

// The window must close before the answer's action runs. The other way round, closing would hide
// the dialog that the action had just opened.
TEST(DialogManager, AnswersCallTheirActionAfterTheWindowClosed) {
    ShellWorld w;
    std::string answered;
    w.dialog->ShowDialogYesNo(
        "first?",
        [&] {
            answered += "yes;";
            // Sets up a new dialog while the answer of the old one is still running, so the window
            // has to cope with its actions being replaced at that moment.
            w.dialog->ShowDialogClose("next", nullptr);
        },
        [&] { answered += "no;"; });
    std::string reason;
    ASSERT_TRUE(w.world.engine().Press("dialog.yes", &reason)) << reason;
    EXPECT_EQ(answered, "yes;");
    EXPECT_TRUE(w.dialog->IsShown()) << "the action opened the next dialog";
    EXPECT_EQ(w.dialog->textMessage->GetText(), "next");
    ASSERT_TRUE(w.world.engine().Press("dialog.close"));
    EXPECT_FALSE(w.dialog->IsShown());
    EXPECT_EQ(answered, "yes;") << "the close dialog had no action";

    w.dialog->ShowDialogYesNo("again?", nullptr, [&] { answered += "no;"; });
    w.world.engine().Press("dialog.no");
    EXPECT_EQ(answered, "yes;no;");
    w.dialog->ShowDialogYesNo(
        "quiet?", [&] { answered += "!"; }, nullptr);
    // Closing without an answer runs neither action, so no "!" is added to the text.
    w.dialog->CloseWindow();
    EXPECT_EQ(answered, "yes;no;");
}

TEST(DialogManager, CheckBoxIsRememberedOnlyForTheDialogThatShowsIt) {
    const SaveKey key = SaveKey::ConfigIsNoDialogUseGemInStorage;
    {
        // A dialog with a box names the key; a later one without a box writes nothing.
        ShellWorld w;
        w.dialog->ShowDialogYesNo("spend a gem?", nullptr, nullptr, true, "Don't ask", key, false);
        EXPECT_TRUE(w.dialog->toggleCheck->active);
        w.dialog->toggleCheck->SetOn(true);
        // Replaces the first dialog before it was answered, so its tick must be dropped and not
        // carried over to this one.
        w.dialog->ShowDialogYesNo("plain?", nullptr, nullptr);
        EXPECT_FALSE(w.dialog->toggleCheck->active);
        w.world.engine().Press("dialog.yes");
        // The fallback is true, so a false result has to come from the store: the key holds false,
        // and the tick set above never reached it.
        EXPECT_FALSE(SaveDataManager::GetKeyBool(key, true)) << "the ticked box was not stored";
    }
    {
        // Defaulting to on for a key never stored: shown ticked, and the final state is stored.
        ShellWorld w;
        // Depends on the new world starting with an empty store. The false left by the block above
        // would otherwise win over the default and show the box unticked.
        w.dialog->ShowDialogYesNo("spend a gem?", nullptr, nullptr, true, "Don't ask", key, true);
        EXPECT_TRUE(w.dialog->toggleCheck->IsOn());
        EXPECT_EQ(w.dialog->toggleCheck->Label().GetText(), "Don't ask");
        std::string reason;
        ASSERT_TRUE(w.world.engine().Press("dialog.check", &reason)) << reason;
        EXPECT_FALSE(w.dialog->toggleCheck->IsOn());
        w.world.engine().Press("dialog.no");
        // Answering No keeps the state of the box as well. With true as the fallback, false proves
        // that the unticked state was really written.
        EXPECT_FALSE(SaveDataManager::GetKeyBool(key, true));
        // The next dialog reads what was stored.
        w.dialog->ShowDialogYesNo("spend a gem?", nullptr, nullptr, true, "Don't ask", key, true);
        EXPECT_FALSE(w.dialog->toggleCheck->IsOn());
    }
}

TEST(DialogManager, TheBackdropBlocksWhatLiesBelowAndAnsweringSoundsTwice) {
    ShellWorld w;
    UseFakeSounds(SoundManager::Inst());
    int presses = 0;
    auto below = w.world.engine().Scenes().Top()->Canvas().Add<ui::Button>(
        "test.below", Rect{100, 500, 200, 100});
    below->onClick = [&] { ++presses; };
    w.dialog->ShowDialogYesNo("modal?", nullptr, nullptr);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipButtonPush), 1) << "showing sounds once";
    std::string reason;
    // Press refuses a button that something else covers instead of simply calling its onClick,
    // which is what makes the backdrop testable.
    EXPECT_FALSE(w.world.engine().Press("test.below", &reason));
    EXPECT_EQ(reason, "covered");
    EXPECT_FALSE(w.world.engine().Press("message.window"));
    EXPECT_EQ(presses, 0);
    w.world.engine().Press("dialog.yes");
    // One play from showing the dialog, one from the press and one from the window hiding make 3.
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipButtonPush), 3) << "press and hide";
    // The same button works once the dialog is gone, so it was the backdrop that blocked it and
    // not the button's own state.
    EXPECT_TRUE(w.world.engine().Press("test.below"));
    EXPECT_EQ(presses, 1);
}

TEST(SoundManager, LivesInThePersistentSceneAcrossSceneChanges) {
    ShellWorld w;
    SoundManager& sound = SoundManager::Inst();
    EXPECT_EQ(&sound.GetScene(), &w.world.engine().Scenes().Persistent());
    // No SetClipList call comes before this, so the manager must have filled the list by itself.
    EXPECT_EQ(sound.clipList().size(), static_cast<std::size_t>(kClipCount));
    w.world.LoadNow("Title", [](Scene&) {});
    w.world.Frames(1);
    // Addresses are compared because a manager rebuilt for the new scene could match the old one
    // in all its values.
    EXPECT_EQ(&SoundManager::Inst(), &sound);
}

TEST(SoundManager, MusicAlreadyPlayingIsNotRestarted) {
    ShellWorld w;
    SoundManager& sound = SoundManager::Inst();
    UseFakeSounds(sound);
    sound.PlayBGM(Clip::AudioClipBgmDungeon);
    w.world.Frames(30);
    sound.PlayBGM(Clip::AudioClipBgmDungeon);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipBgmDungeon), 1);
    // Thirty frames at 60 a second make 0.5 seconds. A restart by the second PlayBGM would have
    // put the position back to 0.
    EXPECT_NEAR(w.world.backend().SilentAudio().PlayingFor(0), 0.5, 1e-6) << "no restart";
    sound.PlayBGM(Clip::AudioClipBgmBattle);
    EXPECT_EQ(sound.oldBGMClip, Clip::AudioClipBgmBattle);
    // If the guard against restarts looked only at the last clip asked for, the next call would be
    // skipped after this stop and the count would stay at 1.
    sound.StopBGM();
    sound.PlayBGM(Clip::AudioClipBgmBattle);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipBgmBattle), 2) << "stopped music starts again";
}

TEST(SoundManager, AThirdQuickEffectIsDroppedWhileTwoChannelsAreBusy) {
    ShellWorld w;
    SoundManager& sound = SoundManager::Inst();
    UseFakeSounds(sound);
    Mixer& mixer = w.world.engine().GetMixer();
    // Leave exactly two effect channels free.
    const SoundClip hold = FakeClip(Clip::AudioClipWarp, 100.0);
    for (int i = 2; i < mixer.EffectCount(); ++i) {
        mixer.Effect(i).Play(hold);
    }
    sound.PlaySE(Clip::AudioClipSlash01);
    sound.PlaySE(Clip::AudioClipSlash02);
    sound.PlaySE(Clip::AudioClipSlash03);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipSlash01), 1);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipSlash02), 1);
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipSlash03), 0);
    w.world.Seconds(1.0);  // the first two have ended
    sound.PlaySE(Clip::AudioClipSlash03);
    // Exactly 1 also shows that the refused effect was dropped and not queued, since a queued one
    // would have added a play of its own.
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipSlash03), 1);
}

TEST(SoundManager, AnEntryWithoutASoundFileOnlyWarns) {
    ShellWorld w;
    SoundManager& sound = SoundManager::Inst();
    // The entry exists but holds no sound, so both play calls must check the optional before using
    // it.
    sound.SetClipList({{"no file", Clip::AudioClipGuard, std::nullopt}});
    sound.PlaySE(Clip::AudioClipGuard);
    sound.PlayBGM(Clip::AudioClipGuard);
    EXPECT_TRUE(w.world.backend().SilentAudio().History().empty());
}

TEST(SoundManager, PausedMusicResumesAfterRevivalAndDungeonMusicWhenNoneWasKept) {
    {
        // The inner block ends this world before the next one is built, as both reach their
        // manager through SoundManager::Inst().
        ShellWorld w;
        SoundManager& sound = SoundManager::Inst();
        UseFakeSounds(sound);
        sound.ResumeBGM();
        EXPECT_EQ(sound.oldBGMClip, Clip::AudioClipBgmDungeon);
        EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipBgmDungeon), 1);
    }
    ShellWorld w;
    SoundManager& sound = SoundManager::Inst();
    UseFakeSounds(sound);
    sound.PlayBGM(Clip::AudioClipBgmBossBattle02);
    // Pausing stores the clip by its name, so the choice survives other music being played before
    // the resume.
    sound.PauseAndSaveBGM();
    EXPECT_FALSE(w.world.engine().GetMixer().Music().IsPlaying());
    EXPECT_EQ(SaveDataManager::GetKeyString(SaveKey::SoundPauseBGMClip, ""),
              "AudioClipBgmBossBattle02");
    sound.PlayBGM(Clip::AudioClipBgmFirstFloor);  // something else in between
    sound.ResumeBGM();
    EXPECT_EQ(sound.oldBGMClip, Clip::AudioClipBgmBossBattle02);
    // The second play is the resume: it goes into the history as a new start of the clip.
    EXPECT_EQ(PlaysOf(w.world, Clip::AudioClipBgmBossBattle02), 2);
    // A damaged name falls back to the dungeon music.
    SaveDataManager::SetKeyString(SaveKey::SoundPauseBGMClip, "AudioClipBgmNope");
    // Calls the loader directly, so this covers reading a bad name and not the music that would
    // follow.
    EXPECT_EQ(SaveDataManager::LoadSoundBGMClip(), Clip::AudioClipBgmDungeon);
}

// The volumes must be stored before the first Inst() call, because the manager reads them when it
// is created. A bare HeadlessWorld leaves room for that, while ShellWorld would have set up its
// managers already.
TEST(SoundManager, VolumesAreLoadedAtCreationAndSavedWithTheSettings) {
    HeadlessWorld world;
    SaveDataManager::SetKeyValue(SaveKey::ConfigVolumeBGM, 0.25f);
    SaveDataManager::SetKeyValue(SaveKey::ConfigVolumeSE, 0.5f);
    SoundManager& sound = SoundManager::Inst();
    EXPECT_FLOAT_EQ(sound.BGMVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.SEVolume(), 0.5f);
    sound.SetSEVolume(0.75f);
    // An effect can land on any of the channels, so the setter has to reach them all, not just the
    // idle ones.
    for (int i = 0; i < world.engine().GetMixer().EffectCount(); ++i) {
        EXPECT_FLOAT_EQ(world.engine().GetMixer().Effect(i).Volume(), 0.75f);
    }
    // Takes no volume as an argument: it has to fetch the current one from the sound manager. The
    // store held 0.5 until now, so reading 0.75 back proves the write.
    SaveDataManager::SaveConfigSound();
    EXPECT_FLOAT_EQ(SaveDataManager::GetKeyValue(SaveKey::ConfigVolumeSE, 0.0f), 0.75f);
}

}  // namespace
}  // namespace bs::test
