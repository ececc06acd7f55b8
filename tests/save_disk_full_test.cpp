// The real program on a data folder whose disk is full: the player is told in one line, in the
// window, in text mode and at the terminal, that the game cannot be saved; the save on disk stays
// whole and loads once there is room again.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "save_test_helpers.h"
#include "support/program_run.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = test::kBaseCampSave;
// Start, then walk from the base camp into the knights' hall: a save point.
constexpr const char* kWalkIntoTheHall = "idle\nclick title.start\nidle\npress 0\nidle\ndump\n";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The "notice:" lines of a run's output.
std::string NoticeLines(const std::string& out) {
    std::string lines;
    std::size_t at = 0;
    while ((at = out.find("notice: ", at)) != std::string::npos) {
        if (at == 0 || out[at - 1] == '\n') {
            const std::size_t end = out.find('\n', at);
            lines += out.substr(at, end - at) + "\n";
        }
        at += 8;
    }
    return lines;
}

// The data folder is a small tmpfs of its own, mounted for the test (root only).
class SaveDiskFullTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(data);
        if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0) {
            skipReason = std::string("cannot mount a small tmpfs for the data folder (") +
                         std::strerror(errno) + "; needs root)";
            return;
        }
        mounted = true;
        test::WriteFile(data / "save.prefs", kSave);
    }
    void TearDown() override {
        if (mounted) {
            ::umount2(data.c_str(), MNT_DETACH);
        }
    }

    // Writes zeros until the disk refuses any more.
    void FillTheDisk() {
        FILE* filler = std::fopen((data / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, '\0');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
        // A byte at a time fills the last partial block.
        filler = std::fopen((data / "filler-tail").c_str(), "wb");
        if (filler != nullptr) {
            while (std::fputc(0, filler) != EOF && std::fflush(filler) == 0) {
            }
            std::fclose(filler);
        }
    }

    test::TempFolder folder;
    fs::path data = folder.Path() / "data";
    bool mounted = false;
    std::string skipReason;
};

TEST_F(SaveDiskFullTest, ThePlayerIsToldOnceAndTheLastSaveIsKeptWhole) {
    if (!mounted) {
        GTEST_SKIP() << skipReason;
    }
    FillTheDisk();
    // How the player plays: by a script, by the text mode's commands, or as a person at the
    // terminal.
    enum class Mode { Script, Text, Terminal };
    struct Case {
        const char* language;
        const char* notice;  // the start of the notice
        Mode mode;
    };
    const Case cases[] = {
        {"en", "Cannot save: the disk is full", Mode::Script},
        {"ja", "セーブできません", Mode::Script},
        {"fr", "Sauvegarde impossible", Mode::Text},
        {"pt", "Não foi possível salvar", Mode::Terminal},
    };
    const fs::path input = folder.Path() / "input.txt";
    for (const Case& c : cases) {
        const std::string game = std::string(BLOODSPIRE_BINARY) + " --lang " + c.language +
                                 " --data-dir " + data.string() + " < " + input.string() +
                                 " 2>/dev/null";
        test::ProgramRun run;
        switch (c.mode) {
            case Mode::Script:
                run = test::RunScript(kWalkIntoTheHall, folder.Path(),
                                      std::string("--lang ") + c.language);
                break;
            case Mode::Text:
                test::WriteFile(input, "click title.start\npress 0\n");
                run = test::RunCommand(game + " --headless --text");
                break;
            case Mode::Terminal:
                // Start, then the order hall (the second choice at the base camp).
                test::WriteFile(input, "1\n2\n");
                run = test::RunCommand(game + " --terminal");
                break;
        }
        ASSERT_EQ(run.status, 0) << c.language << "\n" << run.out;
        if (c.mode == Mode::Terminal) {
            EXPECT_NE(run.out.find(c.notice), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("O jogo está salvo."), std::string::npos)
                << "the farewell must not say the game is saved:\n"
                << run.out;
        } else {
            const std::string notices = NoticeLines(run.out);
            EXPECT_EQ(notices.rfind(std::string("notice: ") + c.notice, 0), 0u)
                << c.language << "\n"
                << run.out;
            // One line in each state block after the failed save, not a line a frame.
            EXPECT_EQ(std::count(notices.begin(), notices.end(), '\n'), 1) << notices;
        }
        EXPECT_EQ(ReadAll(data / "save.prefs"), kSave) << c.language;
    }

    fs::remove(data / "filler");
    fs::remove(data / "filler-tail");
    const test::ProgramRun again = test::RunScript(
        "idle\nclick title.start\nidle\ndump\npress 0\nidle\ndump\n", folder.Path(), "--lang en");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("place: BaseCamp\nfloor: 7\nblood: 1234\n"), std::string::npos)
        << "the kept save loads:\n"
        << again.out;
    EXPECT_NE(again.out.find("place: Knight\n"), std::string::npos) << again.out;
    EXPECT_EQ(NoticeLines(again.out), "") << "with room again the save succeeds";
    EXPECT_NE(ReadAll(data / "save.prefs"), kSave);
}

}  // namespace
}  // namespace bs
