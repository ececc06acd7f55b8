#pragma once
// The game's standard error, read line by line: what each line tells the soak (a sanitizer
// report, an uncaught error, a press the game refused, an idle that never settled, a logged
// error), and the last lines kept for a failure report.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace bs::soak {

enum class ErrorLineKind {
    Sanitizer,     // AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer
    Fatal,         // an error nothing caught: the game's "fatal:" line, std::terminate
    PressIgnored,  // "warning: press on ID ignored: REASON"
    StillBusy,     // "warning: ... still busy after S s": an idle that never settled
    LoggedError,   // any other "[error] " log line
    Other,         // log warnings (a missing sound) and anything else
};

ErrorLineKind ClassifyErrorLine(std::string_view line);

class ErrorOutput {
  public:
    explicit ErrorOutput(std::size_t keptLines = 40) : keptLines_(keptLines) {}

    // Adds what was read; returns the lines it completed (a part line waits for its end).
    std::vector<std::string> Feed(std::string_view chunk);
    // The part line left when the stream ended, as a line of its own (or nothing).
    std::vector<std::string> Finish();
    // The last lines seen, oldest first; a line repeated at once is kept once with its count
    // ("... (20 times)"), and the soak's own unsettled idles are left out.
    const std::deque<std::string>& Tail() const { return tail_; }

  private:
    void Keep(const std::string& line);

    std::size_t keptLines_;
    std::string partial_;
    std::deque<std::string> tail_;
    std::string lastLine_;
    int repeats_ = 0;
};

}  // namespace bs::soak
