/*
 * Turns one typed line into a Command for the session to obey. ParseCommand first folds full-width
 * characters to ASCII, then trims, then lowercases a copy for matching, so the later comparisons
 * need only plain ASCII forms. The command's text keeps its capitals but is already folded and
 * trimmed.
 */
#include "app/terminal/terminal_input.h"

#include <charconv>

namespace bs::terminal {
namespace {

// Full-width forms U+FF01 to U+FF5E are their ASCII forms plus 0xFEE0; U+3000 is a space.
std::string HalfWidth(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(line[at]); };
        // U+3000 is the bytes E3 80 80. The length test keeps a sequence cut off at the end of the
        // line from being read past it; its bytes are copied as they are.
        if (i + 2 < line.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            out += ' ';
            i += 2;
            continue;
        }
        if (i + 2 < line.size() && byte(i) == 0xEF &&
            (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD)) {
            // Rebuilds the code point from its UTF-8 bytes: EF BC 91 gives 0xF000 | 0xF00 | 0x11 =
            // 0xFF11, and less 0xFEE0 that is 0x31, '1'.
            const unsigned codepoint =
                0xF000u | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            if (codepoint >= 0xFF01 && codepoint <= 0xFF5E) {
                out += static_cast<char>(codepoint - 0xFEE0);
                i += 2;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}

// The result points into the caller's characters, so they must outlive it.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A whole positive number, or 0.
int NumberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12a", and a number too large for int comes back as an error, so both
    // give 0.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return 0;
    }
    return value;
}

}  // namespace

Command ParseCommand(std::string_view line) {
    const std::string halfWidth = HalfWidth(line);
    Command command;
    command.text = std::string(Trim(halfWidth));
    const std::string word = Lower(command.text);
    if (word.empty()) {
        command.verb = Verb::ReadOn;
    } else if (word == "help" || word == "h" || word == "?") {
        command.verb = Verb::Help;
    } else if (word == "quit" || word == "q" || word == "exit") {
        command.verb = Verb::Quit;
    } else if (word == "look" || word == "l") {
        command.verb = Verb::Look;
    } else if (const int number = NumberOf(word); number > 0) {
        command.verb = Verb::Choose;
        // A lone "?" was taken as help above, and the empty word was handled first, so front() has
        // a character to read.
        command.number = number;
    } else if (word.front() == '?') {
        // Trimming again lets "? 3" mean the same as "?3". Without a positive number after the
        // mark, the verb stays Unknown.
        if (const int asked = NumberOf(Trim(std::string_view(word).substr(1))); asked > 0) {
            command.verb = Verb::Preview;
            command.number = asked;
        }
    }
    return command;
}

}  // namespace bs::terminal
