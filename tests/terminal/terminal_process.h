#pragma once
// The real program in --terminal mode behind two pipes, played as a person plays it: read the
// screen up to the prompt, type a line. Choices are found by the label the screen shows.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/csv_reader.h"

namespace bs::test {

class TerminalProcess {
  public:
    TerminalProcess(const std::filesystem::path& dataFolder, const std::string& language,
                    int seed) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
                ::close(fd);
            }
            const std::string seedText = std::to_string(seed);
            const std::string folder = dataFolder.string();
            ::execl(BLOODSPIRE_BINARY, BLOODSPIRE_BINARY, "--terminal", "--lang", language.c_str(),
                    "--seed", seedText.c_str(), "--data-dir", folder.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~TerminalProcess() {
        Close();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    TerminalProcess(const TerminalProcess&) = delete;
    TerminalProcess& operator=(const TerminalProcess&) = delete;

    // Everything printed up to the next prompt ("> " at the start of a line), or up to the end
    // of the output; empty after a minute of silence.
    std::string ReadScreen() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (true) {
            if (const std::size_t prompt = PromptEnd(); prompt != std::string::npos) {
                std::string screen = pending_.substr(0, prompt);
                pending_.erase(0, prompt);
                return screen;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd wait{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                return {};
            }
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) {
                std::string rest;
                rest.swap(pending_);
                return rest;
            }
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    void Type(const std::string& line) {
        const std::string text = line + "\n";
        if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            Close();
        }
    }
    // Closes the program's input and waits for it to end: its exit status.
    int Finish(std::string* rest = nullptr) {
        Close();
        std::string tail = ReadScreen();
        if (rest != nullptr) {
            *rest = tail;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    // Where the screen ends: just after a "> " that begins a line and ends the output so far.
    std::size_t PromptEnd() const {
        if (pending_.size() >= 2 && pending_.compare(pending_.size() - 2, 2, "> ") == 0 &&
            (pending_.size() == 2 || pending_[pending_.size() - 3] == '\n')) {
            return pending_.size();
        }
        return std::string::npos;
    }
    void Close() {
        if (in_ >= 0) {
            ::close(in_);
            in_ = -1;
        }
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
};

// The numbered choices of a screen by label: "  3. Depart" gives {"Depart", 3}.
inline std::map<std::string, int> ChoicesOf(const std::string& screen) {
    std::map<std::string, int> choices;
    static const std::regex line(R"(^  (\d+)\. (.*)$)");
    std::istringstream lines(screen);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            choices.emplace(match[2].str(), std::stoi(match[1].str()));
        }
    }
    return choices;
}

// The shipped text of a string-table row in a language column ("Jp", "En", "Ch", ...): what
// the player reads on the screen.
inline std::string ShippedText(const std::string& key, const std::string& column) {
    static const std::optional<CsvDocument> table = CsvReader::ParseFile(
        std::filesystem::path(BLOODSPIRE_CONTENT_DIR) / "tables" / "Entity_StringData.csv");
    if (!table || table->records.empty()) {
        return {};
    }
    const std::vector<std::string>& header = table->records.front().fields;
    std::size_t at = 0;
    while (at < header.size() && header[at] != column) {
        ++at;
    }
    for (const CsvRecord& record : table->records) {
        if (!record.fields.empty() && record.fields[0] == key && at < record.fields.size()) {
            return record.fields[at];
        }
    }
    return {};
}

}  // namespace bs::test
