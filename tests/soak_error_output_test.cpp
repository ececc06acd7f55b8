// What the soak makes of each line on the game's standard error.

#include <gtest/gtest.h>

#include "soak/error_output.h"

namespace bs::soak {
namespace {

// Checks how single lines of error output are sorted into kinds, and how ErrorOutput makes lines
// out of raw chunks. Feed returns the lines a chunk completes and holds back the rest, Finish
// hands over a rest that never got its newline, and Tail keeps a bounded, condensed list for the
// report.
TEST(SoakErrorOutput, ClassifiesLines) {
    struct Case {
        const char* line;
        ErrorLineKind kind;
    };
    // The same [error] mark gives two kinds: with "fatal:" after it the line is Fatal, otherwise
    // LoggedError.
    const Case cases[] = {
        {"==123==ERROR: AddressSanitizer: heap-use-after-free on address 0x602",
         ErrorLineKind::Sanitizer},
        {"src/run/util.cpp:40:12: runtime error: signed integer overflow",
         ErrorLineKind::Sanitizer},
        {"==123==ERROR: LeakSanitizer: detected memory leaks", ErrorLineKind::Sanitizer},
        {"SUMMARY: AddressSanitizer: 64 byte(s) leaked", ErrorLineKind::Sanitizer},
        {"[error] fatal: bad_alloc", ErrorLineKind::Fatal},
        {"terminate called after throwing an instance of 'std::out_of_range'",
         ErrorLineKind::Fatal},
        {"warning: press on dialog.yes ignored: covered", ErrorLineKind::PressIgnored},
        {"warning: line 12: still busy after 2 s", ErrorLineKind::StillBusy},
        {"[error] load failed\\n", ErrorLineKind::LoggedError},
        {"[warning] missing sound: Sounds/AudioClipBgmTitle", ErrorLineKind::Other},
        {"line 3: wait needs a number of seconds", ErrorLineKind::Other},
        // A press warning is the driver's own line, not a log line quoting one.
        {"[warning] warning: press on x ignored: hidden", ErrorLineKind::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyErrorLine(c.line), c.kind) << c.line;
    }
}

TEST(SoakErrorOutput, CompletesLinesAcrossReads) {
    // The number is how many entries the tail keeps. Four lines are complete after the third
    // chunk, so the oldest has dropped out by then.
    ErrorOutput output(3);
    EXPECT_TRUE(output.Feed("warning: press on a ig").empty());
    EXPECT_EQ(output.Feed("nored: hidden\n[error] one\n[err"),
              (std::vector<std::string>{"warning: press on a ignored: hidden", "[error] one"}));
    EXPECT_EQ(output.Feed("or] two\nthree\n"), (std::vector<std::string>{"[error] two", "three"}));
    // Only the last lines are kept for a report.
    EXPECT_EQ(output.Tail(), (std::deque<std::string>{"[error] one", "[error] two", "three"}));
    // The last chunk ended in a newline, so nothing is held back.
    EXPECT_TRUE(output.Finish().empty());
    output.Feed("cut off");
    EXPECT_EQ(output.Finish(), std::vector<std::string>{"cut off"});
    // Finish also puts the cut-off line into the tail, so a last message without a newline still
    // reaches the report.
    EXPECT_EQ(output.Tail().back(), "cut off");
}

TEST(SoakErrorOutput, TheTailSkipsIdlesAndFoldsRepeats) {
    ErrorOutput output(4);
    output.Feed("[warning] no audio source\n[warning] no audio source\n");
    // The busy line falls between the second and third warning. It is left out of the tail and
    // does not break the run, so the count reaches 3 instead of starting again.
    output.Feed("warning: line 9: still busy after 2 s\n[warning] no audio source\n");
    output.Feed("==1==ERROR: AddressSanitizer: heap-use-after-free\n");
    EXPECT_EQ(output.Tail(),
              (std::deque<std::string>{"[warning] no audio source (3 times)",
                                       "==1==ERROR: AddressSanitizer: heap-use-after-free"}));
}

}  // namespace
}  // namespace bs::soak
