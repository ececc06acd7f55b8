/*
 * Cuts a stream of error text into lines, sorts them into kinds and keeps a bounded tail of the
 * latest. `Feed` holds back an unfinished line until its newline arrives, and `Finish` gives out
 * what remains at the end. Both pass each line to `Keep`, which folds repeats.
 */
#include "soak/error_output.h"

#include <array>

namespace bs::soak {

// The order matters: "[error] fatal:" also matches the plain "[error] " test, so it has to be
// tried first.
ErrorLineKind ClassifyErrorLine(std::string_view line) {
    static constexpr std::array<std::string_view, 5> kSanitizer = {
        "ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer",
        "ERROR: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer"};
    for (std::string_view mark : kSanitizer) {
        if (line.find(mark) != std::string_view::npos) {
            return ErrorLineKind::Sanitizer;
        }
    }
    if (line.starts_with("[error] fatal:") || line.starts_with("terminate called")) {
        return ErrorLineKind::Fatal;
    }
    if (line.starts_with("warning: press on ") && line.find(" ignored: ") != std::string::npos) {
        return ErrorLineKind::PressIgnored;
    }
    if (line.starts_with("warning: ") && line.find("still busy after") != std::string::npos) {
        return ErrorLineKind::StillBusy;
    }
    if (line.starts_with("[error] ")) {
        return ErrorLineKind::LoggedError;
    }
    return ErrorLineKind::Other;
}

std::vector<std::string> ErrorOutput::Feed(std::string_view chunk) {
    std::vector<std::string> lines;
    partial_ += chunk;
    std::size_t start = 0;
    while (true) {
        // Feeding "ab\nc" and then "d\n" returns "ab" and then "cd".
        const std::size_t end = partial_.find('\n', start);
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(partial_.substr(start, end - start));
        Keep(lines.back());
        start = end + 1;
    }
    partial_.erase(0, start);
    return lines;
}

std::vector<std::string> ErrorOutput::Finish() {
    if (partial_.empty()) {
        return {};
    }
    std::vector<std::string> lines{std::move(partial_)};
    // A moved-from string has no specified value, so it is emptied explicitly.
    partial_.clear();
    Keep(lines.back());
    return lines;
}

void ErrorOutput::Keep(const std::string& line) {
    if (ClassifyErrorLine(line) == ErrorLineKind::StillBusy) {
        return;
    }
    // Compared with `lastLine_` because the tail's own entry may already end in "(2 times)". Busy
    // warnings return earlier and so do not break a run of repeats.
    if (!tail_.empty() && line == lastLine_) {
        tail_.back() = line + " (" + std::to_string(++repeats_) + " times)";
        return;
    }
    lastLine_ = line;
    repeats_ = 1;
    tail_.push_back(line);
    while (tail_.size() > keptLines_) {
        tail_.pop_front();
    }
}

}  // namespace bs::soak
