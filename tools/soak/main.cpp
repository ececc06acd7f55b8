// bloodspire_soak: a careless random player that is killed at random moments. See docs/soak.md.

#include <signal.h>

#include <iostream>

#include "platform/log.h"
#include "soak/soak_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    bs::soak::ParsedSoakOptions parsed = bs::soak::ParseSoakOptions(arguments);
    if (parsed.help || !parsed.errors.empty()) {
        for (const std::string& error : parsed.errors) {
            std::cerr << "bloodspire_soak: " << error << '\n';
        }
        std::cerr << bs::soak::SoakUsage();
        return parsed.errors.empty() ? 0 : 2;
    }
    // A game that dies while a command is being written must not take the soak with it.
    ::signal(SIGPIPE, SIG_IGN);
    // The save parser names the pieces it skips; the soak reports broken saves itself.
    bs::log::SetMinimumLevel(bs::log::Level::Error);
    bs::soak::SoakRun run(std::move(parsed.options), std::cout);
    return run.Run();
}
