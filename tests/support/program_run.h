#pragma once
// The real program, started through the shell as a player or a script would start it: what it
// printed and how it ended.

#include <filesystem>
#include <string>

namespace bs::test {

struct ProgramRun {
    int status = -1;  // the exit status; 128 + the signal when a signal ended it
    std::string out;  // its standard output (and what the command line sent there)
};

// Runs `commandLine` through /bin/sh and reads its standard output to the end.
ProgramRun RunCommand(const std::string& commandLine);

// bloodspire --headless <options> --data-dir <folder>/data --script <folder>/script.txt, with
// `script` written to that file first; standard error is dropped.
ProgramRun RunScript(const std::string& script, const std::filesystem::path& folder,
                     const std::string& options);

}  // namespace bs::test
