/*
 * Fills the inherited master data when the singleton awakes, from the CSV texts given at
 * construction or else from the tables folder, and logs each problem as an error without stopping.
 */
#include "data/data_manager.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace bs {

DataManager::DataManager(std::map<std::string, std::string> csvTables)
    : csvTables_(std::move(csvTables)) {}

void DataManager::SingletonAwake() {
    std::vector<std::string> problems;
    if (csvTables_) {
        for (const DataProblem& problem : LoadCsvTexts(*csvTables_)) {
            problems.push_back(problem.ToString());
        }
    } else {
        problems = Load(GetEngine().Device().contentFolder / "tables");
    }
    for (const std::string& problem : problems) {
        log::Error(problem);
    }
}

}  // namespace bs
