/*
 * Turns the command line into one set of options plus a list of errors, so that a user sees
 * several mistakes at once. Arguments go into a queue that is read from left to right, and a case
 * file is spliced into that queue at the point where it is named, which lets its lines pass
 * through the same branches as typed options. Small helpers take a value from the queue, parse it
 * and record what is wrong with it. Checks that involve more than one option wait until the whole
 * queue has been read.
 */
#include "soak/soak_options.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace bs::soak {
namespace {

// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and an empty text
// fail. A number too large for T fails through ec. After "12x" the value has already been set to
// 12, so callers must go by the result.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// For an unsigned T the comparison with zero could never be true, so that branch is left out at
// compile time. A minus sign for such a type already fails in ParseNumber.
template <typename T>
bool IsNegative(T value) {
    if constexpr (std::is_signed_v<T>) {
        return value < 0;
    } else {
        return false;
    }
}

// strtod also reads "inf" and "nan", which isfinite turns down, and zero is refused because these
// values are step lengths and limits. "2.5" passes and "2.5s" fails at the leftover "s".
bool ParseSeconds(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value > 0.0;
}

// The carriage return is in the set so that a case file with Windows line ends gives clean values.
std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::string SoakUsage() {
    return "usage: bloodspire_soak --game PATH --data-dir DIR --seed N --presses P --kills K\n"
           "                       [--max-virtual-hours H] [--lang CODE] [--case FILE]\n"
           "  --game PATH            the bloodspire program to play\n"
           "  --data-dir DIR         the game's data folder (made, or emptied if the soak made "
           "it)\n"
           "  --seed N               the soak seed: the same seed plays the same run\n"
           "  --presses P            presses to make\n"
           "  --kills K              kills at random moments among them\n"
           "  --max-virtual-hours H  stop once H hours of virtual time have been played\n"
           "  --lang CODE            the game's language (ja, en, zh, fr, pt, ko)\n"
           "  --case FILE            read options from a regression case file\n"
           "  --stop-after N         stop after step N, playing as the whole soak would\n"
           "  --idle-step S          virtual seconds per idle command (default 2)\n"
           "  --idle-limit S         virtual seconds a press may keep the game busy (default "
           "120)\n"
           "  --reply-seconds S      real seconds the game may take to answer (default 120)\n"
           "  --content-dir DIR      the game's content (default: the one it was built with)\n"
           "  --morale-min N, --morale-max N   morale bounds instead of the scene settings' ones\n"
           "  --avoid ID             never press this control (repeatable)\n"
           "  --keep-going           go on after a failure\n"
           "  --verbose              print every command sent\n"
           "  --trace                and every state block that answers it\n";
}

// For example "seed 42  # found at night" becomes "--seed" and "42", and "keep-going" alone
// becomes one argument. Names are not checked here; the parser reports an unknown one.
std::vector<std::string> CaseFileArguments(const std::string& text) {
    std::vector<std::string> arguments;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Without a "#", find gives npos and substr keeps the whole line. Since the cut comes
        // before anything else, a value cannot contain "#".
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        arguments.push_back("--" + line.substr(0, space));
        // All that follows the name is one value, so a path with spaces needs no quotes in a case
        // file.
        if (space != std::string::npos) {
            arguments.push_back(Trimmed(line.substr(space)));
        }
    }
    return arguments;
}

ParsedSoakOptions ParseSoakOptions(const std::vector<std::string>& arguments) {
    ParsedSoakOptions parsed;
    SoakOptions& o = parsed.options;
    o.commandLine = arguments;
    // Leaves out the program's name, with a guard because begin() + 1 on an empty vector is
    // undefined.
    std::vector<std::string> queue(arguments.begin() + (arguments.empty() ? 0 : 1),
                                   arguments.end());
    bool haveGame = false;
    bool haveData = false;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // A copy, because --case inserts into the queue, which can move its elements and leave a
        // reference dangling.
        const std::string arg = queue[i];
        // Takes the next element whatever it looks like, even one starting with "--", and moves i
        // past it so that the loop does not read it as an option. At the end of the queue it
        // records the error and returns nothing, so callers need not report it again.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= queue.size()) {
                parsed.errors.push_back(arg + " needs a value");
                return std::nullopt;
            }
            return queue[++i];
        };
        auto number = [&](auto& into) {
            if (auto v = value()) {
                if (!ParseNumber(*v, into) || IsNegative(into)) {
                    parsed.errors.push_back(arg + " needs a whole number, not " + *v);
                }
            }
        };
        auto seconds = [&](double& into) {
            if (auto v = value()) {
                if (!ParseSeconds(*v, into)) {
                    parsed.errors.push_back(arg + " needs a positive number, not " + *v);
                }
            }
        };
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--game") {
            if (auto v = value()) {
                o.game = *v;
                haveGame = true;
            }
        } else if (arg == "--data-dir") {
            if (auto v = value()) {
                o.dataFolder = *v;
                haveData = true;
            }
        } else if (arg == "--seed") {
            number(o.seed);
        } else if (arg == "--presses") {
            number(o.presses);
        } else if (arg == "--kills") {
            number(o.kills);
        } else if (arg == "--max-virtual-hours") {
            // The helper writes to a plain number while the option is an optional, hence the
            // local. The same holds for --stop-after and the morale bounds.
            double hours = 0;
            seconds(hours);
            o.maxVirtualHours = hours;
        } else if (arg == "--stop-after") {
            long presses = 0;
            number(presses);
            o.stopAfter = presses;
        } else if (arg == "--lang") {
            if (auto v = value()) {
                o.language = *v;
            }
        } else if (arg == "--idle-step") {
            seconds(o.idleStep);
        } else if (arg == "--idle-limit") {
            seconds(o.idleLimit);
        } else if (arg == "--reply-seconds") {
            seconds(o.replySeconds);
        } else if (arg == "--content-dir") {
            if (auto v = value()) {
                o.contentFolder = *v;
                o.contentFolderGiven = true;
            }
        } else if (arg == "--morale-min") {
            long long bound = 0;
            number(bound);
            o.moraleMin = bound;
        } else if (arg == "--morale-max") {
            long long bound = 0;
            number(bound);
            o.moraleMax = bound;
        } else if (arg == "--avoid") {
            if (auto v = value()) {
                o.avoidedIds.push_back(*v);
            }
        } else if (arg == "--keep-going") {
            o.keepGoing = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--trace") {
            o.verbose = true;
            o.trace = true;
        } else if (arg == "--case") {
            if (auto v = value()) {
                std::ifstream in(*v);
                if (!in) {
                    parsed.errors.push_back("cannot read the case file " + *v);
                    continue;
                }
                std::stringstream text;
                text << in.rdbuf();
                const std::vector<std::string> inserted = CaseFileArguments(text.str());
                // At this point i stands on the file name, so the insertion lands right before the
                // next element to be read. With "--case f --kills 5" and a file holding "kills 3",
                // the queue becomes "--case f --kills 3 --kills 5", and 5 wins.
                queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(i) + 1, inserted.begin(),
                             inserted.end());
            }
        } else {
            parsed.errors.push_back("unknown option " + arg);
        }
    }
    // Asking for help waives the two required options, so "--help" alone gives no error.
    if (!parsed.help) {
        if (!haveGame) {
            parsed.errors.push_back("--game is needed");
        }
        if (!haveData) {
            parsed.errors.push_back("--data-dir is needed");
        }
    }
    // Checked after the loop because the two bounds may come in either order or from a case file.
    // Equal bounds are allowed.
    if (o.moraleMin && o.moraleMax && *o.moraleMin > *o.moraleMax) {
        parsed.errors.push_back("--morale-min is above --morale-max");
    }
    return parsed;
}

}  // namespace bs::soak
