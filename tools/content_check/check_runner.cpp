/*
 * Loads the tables, runs the registered checks over them and gathers the problems in one list,
 * loading problems first. CheckContent owns the loaded data on its stack and lends the checks a
 * pointer, so a check must not keep it after returning.
 */
#include "check_runner.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>

#include "data/data_problem.h"
#include "data/master_data.h"

namespace bs::content_check {

// A null list runs everything, an empty list runs nothing, and a listed name that is not
// registered is passed over silently.
std::vector<Problem> RunChecks(const Context& context, const std::vector<std::string>* only) {
    std::vector<Problem> problems;
    for (const RegisteredCheck& entry : RegisteredChecks()) {
        if (only && std::find(only->begin(), only->end(), entry.name) == only->end()) {
            continue;
        }
        entry.check(context, problems);
    }
    return problems;
}

std::vector<Problem> CheckContent(const std::filesystem::path& contentDir,
                                  const std::vector<std::string>* only) {
    std::vector<Problem> problems;
    const std::filesystem::path tables = contentDir / "tables";
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::is_directory(tables, error)) {
        problems.push_back({"tables", 0, "", "folder is missing (" + tables.string() + ")"});
        // Checks run even without tables, so each must cope with null data.
        const std::vector<Problem> more = RunChecks(Context{contentDir, nullptr}, only);
        problems.insert(problems.end(), more.begin(), more.end());
        return problems;
    }
    MasterData data;
    for (DataProblem& loaded : data.LoadFolder(tables)) {
        problems.push_back(
            {std::move(loaded.file), loaded.row, std::move(loaded.column), std::move(loaded.what)});
    }
    // The pointer is set even when loading reported problems, so non-null data does not mean that
    // every table loaded well.
    const std::vector<Problem> more = RunChecks(Context{contentDir, &data}, only);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

std::vector<std::string> StartUpChecks() {
    // Names here must equal the text given to BS_CONTENT_CHECK. A newly registered check runs at
    // start-up unless it is added to this list.
    static constexpr std::string_view kProseChecks[] = {"rendered_names"};
    std::vector<std::string> names;
    for (const RegisteredCheck& entry : RegisteredChecks()) {
        if (std::find(std::begin(kProseChecks), std::end(kProseChecks), entry.name) ==
            std::end(kProseChecks)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

std::string FormatProblem(const Problem& problem) {
    return FormatProblemLine(problem.file, problem.row, problem.column, problem.what);
}

}  // namespace bs::content_check
