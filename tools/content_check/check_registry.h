// tools/content_check/check_registry.h
#pragma once
// The shared registry contract, kept exactly as agreed with the other checkers' authors.
// clang-format off
#include <filesystem>
#include <string>
#include <vector>
namespace bs { class MasterData; }
namespace bs::content_check {
struct Problem {
    std::string file;    // e.g. "Entity_EnemyData.csv"
    int row = 0;         // 1-based data row (the header is row 0); 0 when the problem is the whole file
    std::string column;  // column name, or empty
    std::string what;    // what is wrong, in plain English
};
struct Context {
    std::filesystem::path contentDir;  // the content/ folder (tables in contentDir / "tables")
    const bs::MasterData* data = nullptr;  // the loaded tables; null when loading itself failed
};
using CheckFunction = void (*)(const Context&, std::vector<Problem>&);
// Registers a check at static-initialisation time; checks run in name order.
struct CheckRegistrar { CheckRegistrar(const char* name, CheckFunction check); };
}  // namespace bs::content_check
#define BS_CONTENT_CHECK(NAME)                                                              \
    static void NAME(const ::bs::content_check::Context&, std::vector<::bs::content_check::Problem>&); \
    static ::bs::content_check::CheckRegistrar NAME##_registrar(#NAME, &NAME);               \
    static void NAME(const ::bs::content_check::Context& context,                           \
                     std::vector<::bs::content_check::Problem>& problems)
