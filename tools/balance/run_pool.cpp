/*
 * Forks one child per plan and passes results back through two files in the plan's data folder.
 * The parent keeps the slots filled, waits for children to end, and reads the files only when none
 * is left. The file names are fixed, so plans need separate data folders.
 */
#include "balance/run_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace bs::balance {

namespace {

std::filesystem::path LinesFile(const RunPlan& plan) {
    return plan.dataFolder / "climb.csv";
}
std::filesystem::path ResultFile(const RunPlan& plan) {
    return plan.dataFolder / "result.txt";
}

// In the child: play, write the lines and a one-line result beside the run's save.
[[noreturn]] void PlayInChild(const RunPlan& plan) {
    std::ostringstream lines;
    const RunResult result = PlayKnight(plan, lines);
    {
        // The inner scope closes this file before the result is written; _Exit below runs no
        // destructors, which is also why the summary is flushed by hand.
        std::ofstream out(LinesFile(plan));
        out << lines.str();
    }
    std::ofstream summary(ResultFile(plan));
    summary << result.highestFloor << ' ' << result.deaths << ' ' << result.commands << ' '
            << result.ending << ' ' << result.staffRoll << ' ' << result.outcome << '\n';
    for (const std::string& fault : result.faults) {
        summary << fault << '\n';
    }
    summary.flush();
    // Leaves without exit handlers or static destructors, which belong to the parent's copy of the
    // program.
    std::_Exit(0);
}

RunResult ReadResult(const RunPlan& plan) {
    RunResult result;
    std::ifstream in(ResultFile(plan));
    // The exit status is not looked at: a first line that cannot be read in full is what marks a
    // run as crashed.
    if (!(in >> result.highestFloor >> result.deaths >> result.commands >> result.ending >>
          result.staffRoll >> result.outcome)) {
        result.outcome = "crashed";
        result.faults.push_back("the run of seed " + std::to_string(plan.seed) +
                                " ended without a result");
        return result;
    }
    std::string line;
    // Eats the rest of the first line; without it the loop would start with an empty fault.
    std::getline(in, line);
    std::string fault;
    while (std::getline(in, line)) {
        // Fault lines are joined into one entry, so faults holds at most one element here.
        fault += line + "\n";
    }
    if (!fault.empty()) {
        result.faults.push_back(fault);
    }
    return result;
}

}  // namespace

std::vector<RunResult> RunAll(const std::vector<RunPlan>& plans, int jobs, std::ostream& out) {
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::vector<RunResult> results(plans.size());
    auto reap = [&] {
        int status = 0;
        // Blocks until any child of the process ends, so a caller's own children would be
        // collected here too.
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid > 0) {
            running.erase(pid);
        }
    };
    while (next < plans.size() || !running.empty()) {
        if (next < plans.size() && static_cast<int>(running.size()) < jobs) {
            std::filesystem::create_directories(plans[next].dataFolder);
            // A result left by an earlier run would hide a crash of this one.
            std::filesystem::remove(ResultFile(plans[next]));
            // fork copies unwritten buffers, so they are emptied first.
            out.flush();
            const pid_t pid = ::fork();
            if (pid == 0) {
                PlayInChild(plans[next]);
            }
            // next has not moved, so the same plan is tried again after the wait.
            if (pid < 0) {
                reap();
                continue;
            }
            running[pid] = next++;
            continue;
        }
        reap();
    }
    // Reading by plan index gives the plans' order, whichever child ended first.
    for (std::size_t i = 0; i < plans.size(); ++i) {
        results[i] = ReadResult(plans[i]);
        std::ifstream lines(LinesFile(plans[i]));
        // Streaming an empty buffer would mark `out` failed.
        if (lines && lines.peek() != std::ifstream::traits_type::eof()) {
            out << lines.rdbuf();
        }
    }
    out.flush();
    return results;
}

}  // namespace bs::balance
