/*
 * Turns the command line into a set of options and a list of error texts. One pass over the
 * arguments fills the options, with values checked as they are read; the rules between options are
 * applied after it, once all of them are known. Nothing is thrown or printed here: the caller must
 * look at the errors before using the options, which may be half filled when there are any.
 */
#include "app/launch_options.h"

#include <charconv>

namespace bs {

// The match is exact, so "EN" and "en-US" are refused.
bool IsKnownLanguageCode(const std::string& code) {
    return code == "ja" || code == "en" || code == "zh" || code == "fr" || code == "pt" ||
           code == "ko" || code == "xx";
}

// This text is kept by hand beside the parser, so a new option has to be added in both. The
// program prints it to standard output for --help and to standard error after a bad command line.
std::string LaunchUsage() {
    return "usage: bloodspire [options]\n"
           "  (no options)        play in a window\n"
           "  --headless          no window and no sound device, on a virtual clock\n"
           "  --script FILE       run a script of commands (see docs/scripting.md)\n"
           "  --terminal          play in the terminal: messages, numbered choices, status\n"
           "  --text              play through standard input and output (for programs)\n"
           "  --screenshot FILE   after the script (or the first idle moment) save the frame\n"
           "  --window-size WxH   headless: screenshots of a window this many pixels wide and "
           "high\n"
           "  --seed N            seed the random source\n"
           "  --data-dir DIR      keep the save, log and settings in DIR\n"
           "  --lang CODE         ja, en, zh, fr, pt or ko for this run (xx: pseudo-language)\n"
           "  --content-dir DIR   read master data from DIR\n"
           "  --trust-content     start on content the content checker rejects, when it loads\n"
           "                      (test worlds made to reach one room)\n"
           "  --asset-dir DIR     read pictures and sounds from DIR\n"
           "  --memory-save       keep the save in memory only: start from none, write none\n"
           "  --frame-stepping    headless: step every 1/60 s instead of jumping to the next "
           "event\n"
           "  --version           print the version and stop\n"
           "  --help              print this and stop\n";
}

// A bad argument doesn't stop the pass, so the player sees every problem at once. An option given
// twice keeps its last value.
ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments) {
    ParsedLaunch parsed;
    LaunchOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it as an option. Whatever follows is taken, even another option: "--script
        // --headless" names a script called "--headless". At the end of the list it records the
        // error itself, and callers just skip their work.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                parsed.errors.push_back(arg + " needs a value");
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--text") {
            o.text = true;
        } else if (arg == "--terminal") {
            o.terminal = true;
        } else if (arg == "--memory-save") {
            o.memorySave = true;
        } else if (arg == "--frame-stepping") {
            o.frameStepping = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--script") {
            if (auto v = value()) {
                o.script = *v;
            }
        } else if (arg == "--screenshot") {
            if (auto v = value()) {
                o.screenshot = *v;
            }
        } else if (arg == "--window-size") {
            if (auto v = value()) {
                int w = 0, h = 0;
                const char* end = v->data() + v->size();
                const auto first = std::from_chars(v->data(), end, w);
                // "1280x720" stops at the x with w = 1280, and the second number then starts at
                // the 7. "1280" alone stops at the end, which must be tested before the character
                // there is read.
                const bool split = first.ec == std::errc() && first.ptr != end && *first.ptr == 'x';
                // Without an x there is nothing to read, and the empty result stands in; its error
                // code looks like success, so the check below has to test split first. The second
                // number must reach the end, which refuses "1280x720p".
                const auto second =
                    split ? std::from_chars(first.ptr + 1, end, h) : std::from_chars_result{};
                // Up to 8K: a bigger surface would only exhaust the memory.
                if (!split || second.ec != std::errc() || second.ptr != end || w < 1 || h < 1 ||
                    w > 8192 || h > 8192) {
                    parsed.errors.push_back(
                        "--window-size needs WIDTHxHEIGHT from 1 to 8192, not " + *v);
                } else {
                    o.windowSize = std::pair{w, h};
                }
            }
        } else if (arg == "--data-dir") {
            if (auto v = value()) {
                // An empty name would put the save, the log and the lock in the working folder.
                if (v->empty()) {
                    parsed.errors.push_back("--data-dir needs a folder name");
                } else {
                    o.dataFolder = *v;
                }
            }
        } else if (arg == "--trust-content") {
            o.trustContent = true;
        } else if (arg == "--content-dir") {
            if (auto v = value()) {
                o.contentFolder = *v;
            }
        } else if (arg == "--asset-dir") {
            if (auto v = value()) {
                o.assetFolder = *v;
            }
        } else if (arg == "--seed") {
            if (auto v = value()) {
                std::uint64_t seed = 0;
                // Reading into an unsigned number refuses a minus sign, and from_chars skips no
                // spaces and takes no plus. An empty value or one above 64 bits sets ec, while
                // "12ab" reads 12 and stops early, which the comparison of ptr with the end
                // catches.
                const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (ec != std::errc() || ptr != v->data() + v->size()) {
                    parsed.errors.push_back("--seed needs a whole number, not " + *v);
                } else {
                    o.seed = seed;
                }
            }
        } else if (arg == "--lang") {
            if (auto v = value()) {
                if (IsKnownLanguageCode(*v)) {
                    o.language = *v;
                } else {
                    parsed.errors.push_back("--lang takes ja, en, zh, fr, pt or ko, not " + *v);
                }
            }
        } else {
            parsed.errors.push_back("unknown option " + arg);
        }
    }
    // These checks wait until the loop is over so that the order of the options on the command
    // line doesn't matter.
    if (o.script && o.text) {
        parsed.errors.push_back("--script and --text can't be used together");
    }
    // With all three given, this names --script only; the check above has already reported
    // --script with --text.
    if (o.terminal && (o.script || o.text)) {
        parsed.errors.push_back(std::string("--terminal and ") +
                                (o.script ? "--script" : "--text") + " can't be used together");
    }
    // A script, the terminal games and a screenshot all run on the virtual clock.
    if (o.script || o.text || o.terminal || o.screenshot) {
        // The program chooses between the headless and the windowed run by this flag alone, so it
        // must be set here even when --headless was not given. --window-size and --frame-stepping
        // don't set it.
        o.headless = true;
    }
    return parsed;
}

}  // namespace bs
