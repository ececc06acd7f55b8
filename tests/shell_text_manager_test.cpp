// The message window under the virtual clock: 60 frames a second, so 0.03 s a character is
// 1.8 frames and a 0.5 s pause is 30 frames. A message set during a frame counts that frame as
// its first frame of typing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/state_report.h"
#include "shell/shell_layout.h"
#include "shell/shell_world.h"

namespace bs::test {
namespace {

using Speed = ConfigManager::TextSpeed;

// The first message finishes in frame 18 and the pause ends in frame 48. That frame shows the
// second message and already counts as typing, so it finishes in 48 + 17 = 65. The third is shown
// in 65 + 30 = 95 and finishes in 112; the queue ends in 142.
TEST(TextManagerPacing, ThreeQueuedMessagesFollowTypingPlusPauseToTheFrame) {
    ShellWorld w(0.5f);
    w.config->textSpeed = Speed::NORMAL;  // 10 characters: 0.3 s, 18 frames of typing
    for (const char* m : {"0123456789", "abcdefghij", "ABCDEFGHIJ"}) {
        w.text->AddMessage(m);
    }
    w.text->PlayMessage();
    EXPECT_FALSE(w.text->endTextQueue);
    EXPECT_EQ(w.text->text->GetText(), "0123456789") << "the first message is taken at once";

    std::vector<int> shownAt;
    std::vector<int> finishedAt;
    int endAt = -1;
    // Taken after PlayMessage, so the first message, already showing, is not recorded in shownAt.
    std::string last = w.text->text->GetText();
    bool wasFinished = w.text->finish;
    // The limit of 300 frames ends the loop even if the queue does not; endAt then stays -1 and
    // the last check fails.
    for (int frame = 1; frame <= 300 && endAt < 0; ++frame) {
        w.world.Frames(1);
        if (w.text->text->GetText() != last) {
            last = w.text->text->GetText();
            shownAt.push_back(frame);
        }
        // Records only the change from unfinished to finished; without wasFinished, the frames of
        // the pause would be recorded too.
        if (w.text->finish && !wasFinished) {
            finishedAt.push_back(frame);
        }
        wasFinished = w.text->finish;
        if (w.text->endTextQueue) {
            endAt = frame;
        }
    }
    EXPECT_EQ(finishedAt, (std::vector<int>{18, 65, 112}));
    // Each next message comes exactly 30 frames (the pause) after the previous one finished.
    EXPECT_EQ(shownAt, (std::vector<int>{48, 95}));
    EXPECT_EQ(endAt, 142) << "one pause after the last message finished";
}

TEST(TextManagerPacing, TypingTimeFollowsTheTextSpeed) {
    struct Case {
        Speed speed;
        int frames;  // for 50 characters
    };
    // 50 characters at 0.02, 0.03 and 0.04 s take 1.0, 1.5 and 2.0 s, which is 60, 90 and 120
    // frames. MAX is paced like NORMAL.
    for (const Case& c : {Case{Speed::FAST, 60}, Case{Speed::NORMAL, 90}, Case{Speed::SLOW, 120},
                          Case{Speed::MAX, 90}}) {
        ShellWorld w;
        w.config->textSpeed = c.speed;
        w.text->Message(std::string(50, 'x'));
        EXPECT_EQ(w.FramesUntil([&] { return w.text->finish; }), c.frames)
            << "speed " << static_cast<int>(c.speed);
        // ShownText is the part revealed so far, while GetText gives the whole message from the
        // start; equality here means that typing reached the end.
        EXPECT_EQ(w.text->text->ShownText(), std::string(50, 'x'));
    }
}

TEST(TextManagerPacing, TypingRevealsCharactersFromTheLeft) {
    ShellWorld w;
    w.config->textSpeed = Speed::FAST;  // 0.02 s a character
    w.text->Message("abcdefghij");
    // 6 frames are 0.1 s, enough for five characters at 0.02 s each.
    w.world.Frames(6);  // 0.1 s
    EXPECT_EQ(w.text->text->ShownText(), "abcde");
}

TEST(TextManagerPlaceholders, PlayerNameIsTypedButTimedByThePlaceholder) {
    ShellWorld w;
    w.SetKnight(100, 100);
    w.config->textSpeed = Speed::FAST;
    // "{Player} wins.{n}Done" is 21 characters: 0.42 s, 26 frames (the name would give 22).
    w.text->Message("{Player} wins.{n}Done");
    // 0.42 s is 25.2 frames, so typing ends in the 26th.
    EXPECT_EQ(w.FramesUntil([&] { return w.text->finish; }), 26);
    EXPECT_EQ(w.text->text->ShownText(), "Aldric wins.\nDone");
}

// Without a knight there is no name to insert, so {Player} stays as written, while Message still
// turns {n} into a line break.
TEST(TextManagerPlaceholders, WithoutAKnightThePlayerPlaceholderStays) {
    ShellWorld w;
    w.text->FlushText("{Player}");
    EXPECT_EQ(w.text->text->ShownText(), "{Player}") << "FlushText shows the text unchanged";
    w.text->Message("{Player}{n}x");
    // Completes the typing at once, so the text can be checked without running frames.
    w.text->TapToFinish();
    EXPECT_EQ(w.text->text->ShownText(), "{Player}\nx");
}

TEST(TextManagerColour, RedAtOrBelowThirtyPercentOfMaximumHealth) {
    struct Case {
        float current;
        float maximum;
        bool red;
    };
    // The limit is a share of the maximum and includes the boundary: 30 of 100 and 15 of 50 are
    // both 30 percent and red, while 31 of 100 and 16 of 50 are just above it.
    for (const Case& c : {Case{30, 100, true}, Case{31, 100, false}, Case{0, 100, true},
                          Case{100, 100, false}, Case{15, 50, true}, Case{16, 50, false}}) {
        ShellWorld w;
        // Health is set before the message because the colour is checked right after the call,
        // with no frame in between.
        w.SetKnight(c.current, c.maximum);
        w.text->Message("hit");
        // Compares "is red" with the expected flag, so a wrongly red text fails as well as a
        // missing red.
        EXPECT_EQ(w.text->text->color == w.text->redColor, c.red) << c.current << "/" << c.maximum;
        w.text->ItemMessage("item");
        EXPECT_EQ(w.text->itemDescText->color == w.text->redColor, c.red);
    }
}

TEST(TextManagerTaps, WaitTapVersionWaitsForATapAfterTheLastMessageOnlyWhenAsked) {
    for (bool isLastWait : {true, false}) {
        ShellWorld w(0.5f);
        w.config->textSpeed = Speed::FAST;
        w.text->AddMessage("0123456789");  // 12 frames of typing
        w.text->PlayMessageWaitTapVer(isLastWait);
        if (isLastWait) {
            // 600 frames are ten seconds, far beyond the 42 that typing and pause need, so it is
            // the missing tap that holds the queue open.
            w.world.Frames(600);
            EXPECT_FALSE(w.text->endTextQueue) << "still waiting for the tap";
            EXPECT_TRUE(w.text->nextMark->active);
            EXPECT_EQ(w.world.engine().CollectState().Value("next"), "shown");
            std::string reason;
            ASSERT_TRUE(w.world.engine().Press("message.window", &reason)) << reason;
            EXPECT_FALSE(w.text->nextMark->active);
            // The press hides the mark at once, but the waiting routine needs a frame to notice
            // the tap and end the queue.
            w.world.Frames(1);
            EXPECT_TRUE(w.text->endTextQueue);
        } else {
            // With no wait asked for, the queue ends by itself after 12 frames of typing and 30 of
            // pause, and the mark is hidden.
            EXPECT_EQ(w.FramesUntil([&] { return w.text->endTextQueue; }), 12 + 30);
            EXPECT_FALSE(w.text->nextMark->active);
        }
    }
}

TEST(TextManagerTaps, EachNextMessageWaitsForATap) {
    ShellWorld w;
    w.config->textSpeed = Speed::FAST;
    w.text->AddMessage("first");
    w.text->AddMessage("second");
    // The false concerns only the wait after the last message; between two messages a tap is still
    // required.
    w.text->PlayMessageWaitTapVer(false);
    // "first" is typed in 6 frames, so after 300 the window is waiting for its tap, as tapReady
    // confirms.
    w.world.Frames(300);
    EXPECT_EQ(w.text->text->ShownText(), "first");
    EXPECT_TRUE(w.text->tapReady);
    w.world.engine().Press("message.window");
    w.world.Frames(1);
    EXPECT_EQ(w.text->text->GetText(), "second");
}

// A place that opens while the last place's words still play queues its own and plays them: the
// later play takes the queue over, so that each tap shows exactly the next line (two plays taking
// turns at one queue showed two lines on one tap and skipped the first of them).
TEST(TextManagerTaps, ALaterPlayTakesTheQueueOverAndEachTapShowsTheNextLine) {
    struct Case {
        const char* name;
        bool firstWaitsForTaps;
    };
    for (const Case& c : {Case{"over paced words", false}, Case{"over tapped words", true}}) {
        ShellWorld w;
        w.config->textSpeed = Speed::FAST;
        w.text->AddMessage("corridor");
        w.text->AddMessage("more corridor");
        if (c.firstWaitsForTaps) {
            w.text->PlayMessageWaitTapVer(false);
        } else {
            w.text->PlayMessage();
        }
        // The first play has already taken "corridor", which leaves "more corridor" at the front
        // of the queue, ahead of the rooms added next.
        w.world.Frames(2);
        for (const char* line : {"room 1", "room 2", "room 3"}) {
            w.text->AddMessage(line);
        }
        w.text->PlayMessageWaitTapVer(false);
        // The later play takes the front message at once, so the list starts with "more corridor"
        // before the first tap.
        std::vector<std::string> shown = {w.text->text->GetText()};
        for (int tap = 0; tap < 6 && !w.text->endTextQueue; ++tap) {
            // The longest line, "more corridor", needs 16 frames of typing. 120 frames leave time
            // for the pause as well, so the press counts as the awaited tap and does not merely
            // complete the typing.
            w.world.Frames(120);
            w.world.engine().Press("message.window");
            w.world.Frames(2);
            // Records a text when it changes, so a tap that skipped a line would leave a gap in
            // the list.
            if (w.text->text->GetText() != shown.back()) {
                shown.push_back(w.text->text->GetText());
            }
        }
        w.world.Frames(120);
        EXPECT_EQ(shown, (std::vector<std::string>{"more corridor", "room 1", "room 2", "room 3"}))
            << c.name;
        EXPECT_TRUE(w.text->endTextQueue) << c.name;
    }
}

TEST(TextManagerTaps, ATapWhileTypingCompletesTheMessageAndATapAwaitedByNobodyChangesNothing) {
    ShellWorld w;
    // Message is called directly, without a play, so no routine is waiting for a tap once the
    // typing is done.
    w.text->Message("a long line that types slowly");
    w.world.Frames(2);
    EXPECT_FALSE(w.text->finish);
    // A press during typing completes the message at once, with no frame needed; the next press
    // finds nothing to complete and leaves tap and tapReady as they were.
    ASSERT_TRUE(w.world.engine().Press("message.window"));
    EXPECT_TRUE(w.text->finish);
    EXPECT_EQ(w.text->text->ShownText(), "a long line that types slowly");

    const bool tapBefore = w.text->tap;
    w.world.engine().Press("message.window");
    EXPECT_EQ(w.text->tap, tapBefore);
    EXPECT_FALSE(w.text->tapReady);
    EXPECT_EQ(w.text->text->ShownText(), "a long line that types slowly");
}

TEST(TextManagerQueue, EmptyQueueAndStopAndSceneChange) {
    ShellWorld w;
    w.text->LoadMessage();  // only logs
    EXPECT_EQ(w.text->text->GetText(), "");
    EXPECT_EQ(w.text->GetTopQueueData(), "");

    // PlayInterval with nothing queued leaves endTextQueue alone and ends one pause later.
    w.text->endTextQueue = false;
    w.text->PlayMessage();
    EXPECT_FALSE(w.text->endTextQueue);
    // A routine started between frames counts its waits from the second frame (as one started
    // in an Update would from the next): 30 frames of pause end in frame 31.
    EXPECT_EQ(w.FramesUntil([&] { return w.text->endTextQueue; }), 31);

    w.text->AddMessage("one");
    w.text->AddMessage("two");
    EXPECT_EQ(w.text->GetTopQueueData(), "one");
    // Typed directly while "one" and "two" wait in the queue, so the scene change has both a
    // running text and queued messages to clear.
    w.text->Message("typing");
    w.world.Frames(2);
    // Marks the message as finished without completing it: the queue is emptied and the shown text
    // goes back to nothing, unlike TapToFinish, which reveals the rest.
    w.text->TextSceneChangeInit();
    EXPECT_TRUE(w.text->finish);
    EXPECT_TRUE(w.text->messageQueue.empty());
    EXPECT_EQ(w.text->text->ShownText(), "") << "the typing is rewound";
}

TEST(TextManagerQueue, ItemMessageTakesTheTimeOfOneCharacterAndLeavesTheQueueAlone) {
    ShellWorld w;
    w.config->textSpeed = Speed::SLOW;  // 0.04 s: 3 frames
    w.text->AddMessage("queued");
    w.text->ItemMessage("Potion{n}x2");
    // The item text has its own typing and does not make the message window count as busy.
    EXPECT_TRUE(w.text->finish);
    // 0.04 s is 2.4 frames, so the whole item text is still incomplete after two frames and
    // complete in the third, whatever its length.
    w.world.Frames(2);
    EXPECT_NE(w.text->itemDescText->ShownText(), "Potion\nx2");
    w.world.Frames(1);
    EXPECT_EQ(w.text->itemDescText->ShownText(), "Potion\nx2");
    EXPECT_EQ(w.text->messageQueue.size(), 1u);
}

TEST(TextManagerState, MessageLineShowsTheTextAsTyped) {
    ShellWorld w;
    w.config->textSpeed = Speed::FAST;
    w.text->Message("abcdefghij");
    w.world.Frames(6);
    // The report carries the part revealed after 0.1 s, five characters, and not the full message.
    StateBlock state = w.world.engine().CollectState();
    EXPECT_EQ(state.Value("message"), "abcde");
    EXPECT_NE(state.Render().find("message: abcde\n"), std::string::npos);
}

TEST(TextManagerFit, BestFitOnlyForLanguagesThatAllowIt) {
    for (auto [code, fit] : {std::pair{"en", true}, std::pair{"ko", false}, std::pair{"fr", true},
                             std::pair{"ja", false}}) {
        HeadlessWorld world;
        // Set before LoadNow, because the managers created there take the language from it.
        world.engine().SetLaunchSetting("language", code);
        MasterData data;
        TextManager* text = nullptr;
        world.LoadNow("Main", [&](Scene& scene) {
            scene.Create<LanguageManager>(data);
            text = &scene.Create<TextManager>();
        });
        // One frame lets the window take over the font and fit settings before they are checked.
        world.Frames(1);
        EXPECT_EQ(text->text->bestFit, fit) << code;
        EXPECT_EQ(text->text->style.fontKey, code);
        EXPECT_EQ(text->text->minSize, bs::layout::kMessageText.minSize);
        // The item text may grow up to the message text's own size, so the two are tied together.
        EXPECT_EQ(text->itemDescText->maxSize, text->text->style.size);
    }
}

}  // namespace
}  // namespace bs::test
