// bloodspire_content_check [content-dir]: checks the master tables and the content the code relies
// on. Prints one line per problem, "file:row:column: what", and exits 1 when there is any.
//
// bloodspire_content_check --write-accepted FILE [content-dir]: the build's step. Runs the checks
// the game runs at start and writes FILE, a source file that gives the game the fingerprint of
// this content when they found nothing (and no fingerprint otherwise: the game then checks its
// content at every start and refuses it, as it would without this step).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "check_runner.h"
#include "content_digest.h"

namespace {

int WriteAccepted(const std::filesystem::path& out, const std::filesystem::path& contentDir) {
    const std::vector<std::string> checks = bs::content_check::StartUpChecks();
    const auto problems = bs::content_check::CheckContent(contentDir, &checks);
    for (const auto& problem : problems) {
        std::fprintf(stderr, "warning: %s\n", bs::content_check::FormatProblem(problem).c_str());
    }
    const std::string digest =
        problems.empty() ? bs::content_check::ContentDigest(contentDir) : std::string();
    const std::filesystem::path partial = out.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << "// Written by bloodspire_content_check --write-accepted from "
             << contentDir.generic_string() << "\n"
             << "#include \"content_digest.h\"\n\n"
             << "std::string_view bs::content_check::AcceptedContentDigest() {\n"
             << "    return \"" << digest << "\";\n"
             << "}\n";
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", partial.string().c_str());
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, out, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.string().c_str(),
                     error.message().c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--write-accepted" && argc <= 4) {
        return WriteAccepted(argv[2], argc == 4 ? argv[3] : BLOODSPIRE_CONTENT_DIR);
    }
    if (argc > 2) {
        std::fprintf(stderr,
                     "usage: %s [content-dir]\n       %s --write-accepted FILE [content-dir]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path contentDir = argc == 2 ? argv[1] : BLOODSPIRE_CONTENT_DIR;
    const auto problems = bs::content_check::CheckContent(contentDir);
    for (const auto& problem : problems) {
        std::printf("%s\n", bs::content_check::FormatProblem(problem).c_str());
    }
    return problems.empty() ? 0 : 1;
}
