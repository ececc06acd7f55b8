// Runs the real program headless on scripts and checks what it prints and how it ends.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/headless_world.h"
#include "support/program_run.h"

namespace bs {
namespace {

using test::ProgramRun;

ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder) {
    return test::RunScript(script, folder, "--seed 7");
}

class EndToEndTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-e2e");
};

TEST_F(EndToEndTest, TheTitleFadesIntoMainAndPrintsTheState) {
    const ProgramRun run = RunScript(
        "idle\n"
        "dump\n"
        "expect ^scene: Title$\n"
        "click title.start\n"
        "idle\n"
        "dump\n"
        "expect ^title: story$\n"
        // The opening story of the first start: one tap a page.
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "click title.story.skip\nidle\n"
        "dump\n"
        "expect ^scene: Main$\n",
        folder);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("button: title.start | "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene: Main\n"), std::string::npos) << run.out;
}

TEST_F(EndToEndTest, AFailingExpectEndsWithStatusThree) {
    const ProgramRun run = RunScript("idle\nexpect ^scene: Nowhere$\n", folder);
    EXPECT_EQ(run.status, 3);
}

TEST_F(EndToEndTest, KillEndsAtOnce) {
    const ProgramRun run = RunScript("dump\nkill\ndump\n", folder);
    EXPECT_EQ(run.status, 128 + SIGKILL);
    EXPECT_EQ(run.out.find("scene:"), run.out.rfind("scene:"));  // only the first dump
}

}  // namespace
}  // namespace bs
