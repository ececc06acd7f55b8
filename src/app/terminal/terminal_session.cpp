#include "app/terminal/terminal_session.h"

#include <iostream>

#include "platform/script/script.h"
#include "platform/ui/element.h"
#include "platform/utf8.h"

namespace bs::terminal {
namespace {

// What was typed, as it is said back: control characters (an escape sequence pasted or piped in)
// would act on the terminal instead of being read, and a long line is cut.
std::string AsTyped(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    std::string shown = Utf8Prefix(text, kLongest);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return shown.size() < text.size() ? shown + "..." : shown;
}

}  // namespace

Session::Session(Engine& engine, std::istream& in, std::ostream& out, bool colour)
    : engine_(engine), in_(in), out_(out), view_(colour), driver_(engine, out, std::cerr) {
    driver_.SetFrameObserver([this] { NoteMessage(); });
}

void Session::NoteMessage() {
    const std::string text = MessageWindowText(engine_);
    if (text.empty()) {
        return;
    }
    bool complete = true;
    if (auto* typing = dynamic_cast<ui::Text*>(engine_.FindElement("message.text"))) {
        complete = typing->ShownText() == text;
    }
    // A new text, or the same text typing again from the start (a second "You walk on.").
    if (text != lastMessage_ || (!complete && lastMessageComplete_)) {
        messages_.push_back(text);
        lastMessage_ = text;
    }
    lastMessageComplete_ = complete;
}

void Session::Settle() {
    NoteMessage();
    driver_.Idle(kDefaultIdleSeconds);
}

void Session::Show() {
    screen_ = ReadScreen(engine_);
    // Nothing new: the window's text still stands there, and the person reads it again.
    if (messages_.empty() && !screen_.message.empty()) {
        messages_.push_back(screen_.message);
    }
    out_ << view_.Render(screen_, messages_) << View::Prompt();
    out_.flush();
    messages_.clear();
}

void Session::Tap(const std::string& elementId) {
    if (!engine_.Press(elementId)) {
        out_ << view_.Problem(StringKey::TERMINAL_NOT_NOW);
    }
    NoteMessage();
}

void Session::Choose(int number) {
    if (number < 1 || number > static_cast<int>(screen_.choices.size())) {
        out_ << view_.Problem(StringKey::TERMINAL_NO_CHOICE, std::to_string(number));
        return;
    }
    const Choice& choice = screen_.choices[static_cast<std::size_t>(number - 1)];
    if (choice.kind != ChoiceKind::BattleCommand || IsBattleCommandSelected(choice)) {
        Tap(choice.elementId);
        return;
    }
    // A battle command acts on its second tap; one deliberate choice gives both, as a key does.
    Tap(choice.elementId);
    if (IsBattleCommandSelected(choice)) {
        Tap(choice.elementId);
    }
}

void Session::Preview(int number) {
    if (number < 1 || number > static_cast<int>(screen_.choices.size())) {
        out_ << view_.Problem(StringKey::TERMINAL_NO_CHOICE, std::to_string(number));
        return;
    }
    const Choice& choice = screen_.choices[static_cast<std::size_t>(number - 1)];
    if (choice.kind != ChoiceKind::BattleCommand) {
        out_ << view_.Problem(StringKey::TERMINAL_NOT_ACTION, std::to_string(number));
        return;
    }
    if (!IsBattleCommandSelected(choice)) {
        Tap(choice.elementId);
    }
}

void Session::Obey(const Command& command) {
    switch (command.verb) {
        case Verb::ReadOn:
            if (screen_.messageTappable) {
                Tap("message.window");
            }
            break;
        case Verb::Choose:
            Choose(command.number);
            break;
        case Verb::Preview:
            Preview(command.number);
            break;
        case Verb::Help:
            out_ << view_.Help();
            break;
        case Verb::Look:
            break;
        case Verb::Unknown:
            out_ << view_.Problem(StringKey::TERMINAL_UNKNOWN, AsTyped(command.text));
            break;
        case Verb::Quit:
            break;
    }
}

int Session::Run() {
    Settle();
    out_ << view_.Hint();
    Show();
    std::string line;
    while (std::getline(in_, line)) {
        const Command command = ParseCommand(line);
        if (command.verb == Verb::Quit) {
            break;
        }
        Obey(command);
        Settle();
        if (engine_.QuitRequested()) {
            break;
        }
        Show();
    }
    out_ << '\n' << view_.Farewell();
    out_.flush();
    return ScriptDriver::kExitOk;
}

}  // namespace bs::terminal
