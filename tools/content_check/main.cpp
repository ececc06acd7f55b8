// bloodspire_content_check [content-dir]: checks the master tables and the content the code relies
// on. Prints one line per problem, "file:row:column: what", and exits 1 when there is any.

#include <cstdio>
#include <filesystem>

#include "check_runner.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [content-dir]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path contentDir = argc == 2 ? argv[1] : BLOODSPIRE_CONTENT_DIR;
    const auto problems = bs::content_check::CheckContent(contentDir);
    for (const auto& problem : problems) {
        std::printf("%s\n", bs::content_check::FormatProblem(problem).c_str());
    }
    return problems.empty() ? 0 : 1;
}
