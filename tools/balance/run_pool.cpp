#include "balance/run_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace bs::balance {

namespace {

std::filesystem::path LinesFile(const RunSpec& spec) {
    return spec.dataFolder / "climb.csv";
}
std::filesystem::path ResultFile(const RunSpec& spec) {
    return spec.dataFolder / "result.txt";
}

// In the child: play, write the lines and a one-line result beside the run's save.
[[noreturn]] void PlayInChild(const RunSpec& spec) {
    std::ostringstream lines;
    const RunResult result = PlayKnight(spec, lines);
    {
        std::ofstream out(LinesFile(spec));
        out << lines.str();
    }
    std::ofstream summary(ResultFile(spec));
    summary << result.highestFloor << ' ' << result.deaths << ' ' << result.commands << ' '
            << result.ending << ' ' << result.staffRoll << ' ' << result.outcome << '\n';
    for (const std::string& fault : result.faults) {
        summary << fault << '\n';
    }
    summary.flush();
    std::_Exit(0);
}

RunResult ReadResult(const RunSpec& spec) {
    RunResult result;
    std::ifstream in(ResultFile(spec));
    if (!(in >> result.highestFloor >> result.deaths >> result.commands >> result.ending >>
          result.staffRoll >> result.outcome)) {
        result.outcome = "crashed";
        result.faults.push_back("the run of seed " + std::to_string(spec.seed) +
                                " ended without a result");
        return result;
    }
    std::string line;
    std::getline(in, line);
    std::string fault;
    while (std::getline(in, line)) {
        fault += line + "\n";
    }
    if (!fault.empty()) {
        result.faults.push_back(fault);
    }
    return result;
}

}  // namespace

std::vector<RunResult> RunAll(const std::vector<RunSpec>& specs, int jobs, std::ostream& out) {
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::vector<RunResult> results(specs.size());
    auto reap = [&] {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid > 0) {
            running.erase(pid);
        }
    };
    while (next < specs.size() || !running.empty()) {
        if (next < specs.size() && static_cast<int>(running.size()) < jobs) {
            std::filesystem::create_directories(specs[next].dataFolder);
            std::filesystem::remove(ResultFile(specs[next]));
            out.flush();
            const pid_t pid = ::fork();
            if (pid == 0) {
                PlayInChild(specs[next]);
            }
            if (pid < 0) {
                reap();
                continue;
            }
            running[pid] = next++;
            continue;
        }
        reap();
    }
    for (std::size_t i = 0; i < specs.size(); ++i) {
        results[i] = ReadResult(specs[i]);
        std::ifstream lines(LinesFile(specs[i]));
        // Streaming an empty buffer would mark `out` failed.
        if (lines && lines.peek() != std::ifstream::traits_type::eof()) {
            out << lines.rdbuf();
        }
    }
    out.flush();
    return results;
}

}  // namespace bs::balance
