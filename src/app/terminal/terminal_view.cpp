/*
 * Builds the text the terminal game prints, as strings that the session writes out. Wording comes
 * from the language table through Word, and colour is added last by Painted, so both stay out of
 * the layout code. Render lays out a whole screen from a Screen and the messages gathered since
 * the last one, leaving the choices and the status to ChoiceLines and StatusLine. The remaining
 * methods make the short texts printed between screens.
 */
#include "app/terminal/terminal_view.h"

#include <cstring>

#include "run/save_store.h"
#include "shell/language_manager.h"

namespace bs::terminal {
namespace {

constexpr const char* kReset = "\x1b[0m";

// Painted casts a Paint to this index, so the codes must keep the order of the enum's values. An
// empty code means the text is left plain.
const char* Escape(int paint) {
    // Speaker, Message, Question, Description, Number, Status, Danger, Hint
    static constexpr const char* kCodes[] = {"\x1b[1;35m", "",           "\x1b[1;33m", "\x1b[36m",
                                             "\x1b[1;32m", "\x1b[1;36m", "\x1b[1;31m", "\x1b[2m"};
    return kCodes[paint];
}

}  // namespace

bool WantsColour(bool outputIsTerminal, const char* term, const char* noColor) {
    // An empty noColor counts as unset; any other value turns colour off, whatever it says.
    if (!outputIsTerminal || (noColor != nullptr && *noColor != '\0')) {
        return false;
    }
    return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// Fills {0}, {1} and so on with the values in order. A mark may occur several times or not at all,
// and a value without a mark is dropped.
std::string Word(StringKey key, const std::vector<std::string>& values) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    if (text.empty()) {
        text = std::string(StringKeyName(key));  // a missing row shows which
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value. Starting again at the same place would
        // never end for a value that itself contains the mark, such as "{0}" put in for {0}.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size())) {
            text.replace(at, mark.size(), values[i]);
        }
    }
    return text;
}

std::string View::Painted(const std::string& text, Paint paint) const {
    const char* code = Escape(static_cast<int>(paint));
    // Empty text gets no codes either, so no escape sequence is written around nothing.
    if (!colour_ || *code == '\0' || text.empty()) {
        return text;
    }
    return code + text + kReset;
}

std::string View::StatusLine(const Status& status) const {
    std::string line =
        Word(StringKey::TERMINAL_STATUS, {status.floor, status.health, status.blood, status.gems});
    // Each part is painted by itself, because the reset that closes one colour would also end a
    // colour wrapped around the whole line.
    line = Painted(line, status.lowHealth ? Paint::Danger : Paint::Status);
    // ReadStatus fills the gauge only during combat, so a gauge that isn't empty marks a battle.
    if (!status.gauge.empty()) {
        line += "  " + Painted(Word(StringKey::TERMINAL_STATUS_BATTLE,
                                    {status.enemyName, status.enemyHealth, status.gauge}),
                               Paint::Danger);
    }
    return line;
}

// Numbers the choices from 1 in the order of the vector. Session looks a typed number up at number
// - 1 in the same screen's choices, so leaving out or reordering a choice here would make the
// number press a different control.
std::string View::ChoiceLines(const std::vector<Choice>& choices) const {
    std::string lines;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& choice = choices[i];
        lines += "  " + Painted(std::to_string(i + 1) + ".", Paint::Number) + ' ';
        if (choice.kind == ChoiceKind::CheckBox) {
            lines += choice.checked ? "[x] " : "[ ] ";
        }
        lines += choice.label;
        // A cost of 0 stands for a choice that has none, and nothing is printed for it.
        if (choice.cost > 0) {
            lines += ' ' + Word(StringKey::TERMINAL_ACTION_COST, {std::to_string(choice.cost)});
        }
        lines += '\n';
    }
    return lines;
}

// Takes the messages separately from screen.message, since several may have passed while the clock
// ran and the screen holds just the current one. Parts that are empty leave no blank line, and the
// leading line break sets the screen off from what was typed.
std::string View::Render(const Screen& screen, const std::vector<std::string>& messages) const {
    std::string out = "\n";
    if (!screen.notice.empty()) {
        out += Painted(screen.notice, Paint::Danger) + '\n';
    }
    if (!screen.speaker.empty()) {
        out += Painted("[" + screen.speaker + "]", Paint::Speaker) + '\n';
    }
    for (const std::string& message : messages) {
        out += Painted(message, Paint::Message) + '\n';
    }
    if (screen.readOn) {
        out += Painted(Word(StringKey::TERMINAL_READ_ON), Paint::Hint) + '\n';
    }
    for (const std::string& line : screen.reading) {
        out += Painted(line, Paint::Description) + '\n';
    }
    if (!screen.itemMessage.empty()) {
        out += Painted(screen.itemMessage, Paint::Description) + '\n';
    }
    if (!screen.description.empty()) {
        out += Painted(screen.description, Paint::Description) + '\n';
    }
    if (!screen.question.empty()) {
        out += Painted(screen.question, Paint::Question) + '\n';
    }
    out += ChoiceLines(screen.choices);
    if (screen.status) {
        out += StatusLine(*screen.status) + '\n';
    }
    return out;
}

std::string View::Help() const {
    std::string out = Painted(Word(StringKey::TERMINAL_HELP_TITLE), Paint::Status) + '\n';
    for (StringKey key : {StringKey::TERMINAL_HELP_NUMBER, StringKey::TERMINAL_HELP_ENTER,
                          StringKey::TERMINAL_HELP_PREVIEW, StringKey::TERMINAL_HELP_LOOK,
                          StringKey::TERMINAL_HELP_HELP, StringKey::TERMINAL_HELP_QUIT}) {
        out += "  " + Word(key) + '\n';
    }
    return out;
}

std::string View::Hint() const {
    return Painted(Word(StringKey::TERMINAL_HINT), Paint::Hint) + '\n';
}

// The detail goes in for {0}; a text without that mark is printed unchanged.
std::string View::Problem(StringKey key, const std::string& detail) const {
    return Painted(Word(key, {detail}), Paint::Danger) + '\n';
}

std::string View::Farewell() const {
    // The farewell says the game is saved; after a save that failed it says what is kept instead.
    if (IsSaveStoreOpen() && IsSaveFailing()) {
        // Whether saving fails is asked only once a save store is known to be open; without one,
        // the ordinary goodbye is given.
        return Painted(Word(StringKey::SAVE_FAILED_NOTICE), Paint::Danger) + '\n';
    }
    return Word(StringKey::TERMINAL_BYE) + '\n';
}

}  // namespace bs::terminal
