/*
 * Turns the simulator's arguments into a BalanceOptions and a list of error texts. Parsing goes on
 * after a bad value, so one run can report several mistakes. A rejected number may already have
 * been stored, so the options are only meaningful when the error list is empty.
 */
#include "balance/balance_options.h"

#include <charconv>
#include <sstream>

namespace bs::balance {

namespace {

// The whole text has to be a number: "12x" stops before the end and fails, as do an empty text and
// one too large for T. The minimum is checked after `value` has been written, so a refused "0"
// still replaces the default.
template <typename T>
bool ReadNumber(const std::string& text, T& value, T minimum) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= minimum;
}

}  // namespace

std::string BalanceUsage() {
    return "usage: bloodspire_balance [--policy careful,spender,reckless|all] [--seeds N]\n"
           "         [--first-seed S] [--commands N] [--goal FLOOR] [--jobs J] [--out FILE.csv]\n"
           "         [--work DIR] [--content-dir DIR] [--save-patch FILE] [--trace]\n"
           "         [--expect-floor FLOOR] [--expect-ending]\n";
}

ParsedBalanceOptions ParseBalanceOptions(const std::vector<std::string>& arguments) {
    ParsedBalanceOptions parsed;
    BalanceOptions& o = parsed.options;
    auto error = [&](const std::string& text) { parsed.errors.push_back(text); };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            continue;
        }
        if (flag == "--trace") {
            o.trace = true;
            continue;
        }
        if (flag == "--expect-ending") {
            o.expectEnding = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error(flag + " needs a value");
            break;
        }
        // Unknown options take a value too, so the argument after one is not read as an option.
        const std::string& value = arguments[++i];
        bool good = true;
        if (flag == "--policy") {
            // The given names replace the default policy. "all" is spelled out here, so a new
            // policy has to be added to that list.
            o.policies.clear();
            std::stringstream names(value == "all" ? "careful,spender,reckless" : value);
            std::string name;
            while (std::getline(names, name, ',')) {
                if (auto kind = PolicyFromName(name)) {
                    o.policies.push_back(*kind);
                } else {
                    error("unknown policy " + name);
                }
            }
        } else if (flag == "--seeds") {
            good = ReadNumber(value, o.seeds, 1);
        } else if (flag == "--first-seed") {
            good = ReadNumber<std::uint64_t>(value, o.firstSeed, 0);
        } else if (flag == "--commands") {
            // 1L, because T is deduced from both arguments and `commands` is a long.
            good = ReadNumber(value, o.commands, 1L);
        } else if (flag == "--goal") {
            good = ReadNumber(value, o.goalFloor, 0);
        } else if (flag == "--jobs") {
            good = ReadNumber(value, o.jobs, 1);
        } else if (flag == "--expect-floor") {
            good = ReadNumber(value, o.expectFloor, 0);
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--work") {
            o.work = value;
        } else if (flag == "--content-dir") {
            o.content = value;
        } else if (flag == "--save-patch") {
            o.savePatch = value;
        } else {
            error("unknown option " + flag);
        }
        if (!good) {
            error("bad value for " + flag + ": " + value);
        }
    }
    return parsed;
}

}  // namespace bs::balance
