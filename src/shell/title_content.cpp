/*
 * Reads one CSV table of texts from the content folder on first use and hands out the same
 * constant data afterwards.
 */
#include "shell/title_content.h"

#include <fstream>
#include <sstream>

#include "data/master_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {

const MasterData& TitleContentTables() {
    // Runs on the first call only. A file that cannot be opened is logged and not tried again, so
    // later calls get the same unfilled data.
    static const MasterData tables = [] {
        const std::filesystem::path folder = CurrentContentFolder();
        const std::filesystem::path file = folder / "tables" / "Entity_StringData.csv";
        MasterData data;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            log::Warning("the title's texts cannot be read at " + file.string());
            return data;
        }
        std::ostringstream text;
        text << in.rdbuf();
        for (const DataProblem& problem : data.LoadCsvTexts({{"Entity_StringData", text.str()}})) {
            log::Warning(problem.ToString());
        }
        return data;
    }();
    return tables;
}

}  // namespace bs
