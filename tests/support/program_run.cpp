/*
 * Runs a shell command, or the real program on a script file, and collects its output and exit
 * status.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace bs::test {

ProgramRun RunCommand(const std::string& commandLine) {
    ProgramRun run;
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (pipe == nullptr) {
        // No process was started, so status stays -1.
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // Follows the shell's convention: signal 9 gives 137.
        run.status = 128 + WTERMSIG(status);
    }
    return run;
}

ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder,
                     const std::string& options) {
    const std::filesystem::path file = folder / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the program starts.
    std::ofstream(file) << script;
    return RunCommand(std::string(BLOODSPIRE_BINARY) + " --headless " + options + " --data-dir " +
                      (folder / "data").string() + " --script " + file.string() + " 2>/dev/null");
}

}  // namespace bs::test
