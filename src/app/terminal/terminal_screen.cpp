#include "app/terminal/terminal_screen.h"

#include <cstdlib>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "platform/ui/element.h"
#include "shell/language_manager.h"

namespace bs::terminal {
namespace {

constexpr std::string_view kMessageWindow = "message.window";
constexpr std::string_view kBattleCommandPrefix = "battle.command.";
constexpr std::string_view kPlaceCommandPrefix = "place.command.";

// Line breaks and runs of spaces become one space: a choice stands on one line.
std::string OneLine(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            space = !out.empty();
            continue;
        }
        if (space) {
            out += ' ';
            space = false;
        }
        out += c;
    }
    return out;
}

// The texts shown inside an element, in drawing order, joined by a space.
std::string ShownTexts(ui::Element& element) {
    std::string joined;
    element.Visit([&](ui::Element& e) {
        if (e.GetKind() != ui::Kind::Text || !e.IsShownInTree() || e.EffectiveAlpha() <= 0.0f) {
            return;
        }
        const std::string text = OneLine(static_cast<ui::Text&>(e).GetText());
        if (!text.empty()) {
            joined += (joined.empty() ? "" : " ") + text;
        }
    });
    return joined;
}

// The windows whose texts are read, not only pressed; their buttons are choices of their own.
constexpr std::string_view kReadingWindows[] = {
    "title.page.language",
    "title.page.staff",
    "tutorial.contents",
    "knights.report",
    "status.panel",
    "book",
    "gameover",
    "endroll.screen",
    "treasure",
    "warp.panel",
    "addgem.window",
    "store.sim.window",
    "advert",
    "shop.desc",
    "peddle.blood",
};

bool IsInsideControl(const ui::Element& element) {
    for (const ui::Element* e = element.Parent(); e != nullptr; e = e->Parent()) {
        if (e->GetKind() == ui::Kind::Button || e->GetKind() == ui::Kind::CheckBox) {
            return true;
        }
    }
    return false;
}

// Every text shown in the window and not written on one of its controls, one a line.
void AddReading(ui::Element& window, std::vector<std::string>& lines) {
    window.Visit([&](ui::Element& e) {
        if (e.GetKind() != ui::Kind::Text || !e.IsShownInTree() || e.EffectiveAlpha() <= 0.0f ||
            IsInsideControl(e)) {
            return;
        }
        const std::string text = static_cast<ui::Text&>(e).ShownText();
        if (!OneLine(text).empty()) {
            lines.push_back(text);
        }
    });
}

// A button's label as the screen shows it: its own label, else the texts drawn on it (a battle
// command's name and cost). Empty for a bare tap area.
std::string ButtonLabel(ui::Button& button) {
    std::string label = OneLine(button.Label().GetText());
    return label.empty() ? ShownTexts(button) : label;
}

bool IsShownElement(Engine& engine, std::string_view id) {
    const ui::Element* element = engine.FindElement(id);
    return element != nullptr && element->IsShownInTree();
}

std::string ShownTextOf(Engine& engine, std::string_view id) {
    ui::Element* element = engine.FindElement(id);
    if (element == nullptr || !element->IsShownInTree()) {
        return {};
    }
    return ShownTexts(*element);
}

// "12 | 8/28" -> "8/28": the part after the last separator.
std::string AfterBar(const std::string& value) {
    const std::size_t bar = value.rfind(" | ");
    return bar == std::string::npos ? value : value.substr(bar + 3);
}

std::string BeforeBar(const std::string& value) {
    return value.substr(0, value.find(" | "));
}

bool IsLowHealth(const std::string& health) {
    const std::size_t slash = health.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    const double now = std::strtod(health.c_str(), nullptr);
    const double most = std::strtod(health.c_str() + slash + 1, nullptr);
    return most > 0 && now <= most * 30.0 / 100.0;
}

std::optional<Status> ReadStatus(const StateBlock& block) {
    Status status;
    status.floor = block.Value("floor");
    if (status.floor.empty()) {
        return std::nullopt;  // no run yet: the title
    }
    status.health = block.Value("hp");
    status.blood = block.Value("blood");
    status.gems = block.Value("gems");
    status.lowHealth = IsLowHealth(status.health);
    const BattleManager* battle = BattleManager::Inst();
    if (battle != nullptr && battle->inCombat) {
        status.enemyHealth = AfterBar(block.Value("enemy"));
        status.gauge = BeforeBar(block.Value("gauge"));
        if (const LanguageManager* language = LanguageManager::Inst()) {
            status.enemyName = language->GetMonsterName(battle->enemy.enemyData);
        }
    }
    return status;
}

// The action points of the battle command with this button, when it is an action.
int ActionCost(const std::string& elementId) {
    const BattleCommandManager* commands = BattleCommandManager::Inst();
    if (commands == nullptr) {
        return 0;
    }
    for (const BattleCommand& command : commands->battleCommandList) {
        if (command.button != nullptr && command.button->Id() == elementId &&
            command.skillData != nullptr && !command.otherButton) {
            return command.skillCost;
        }
    }
    return 0;
}

}  // namespace

std::string MessageWindowText(Engine& engine) {
    ui::Element* window = engine.FindElement(kMessageWindow);
    if (window == nullptr || !window->IsShownInTree()) {
        return {};
    }
    // In the main scene the typing text lies inside the window; on the title the story page is
    // the window's own label. The whole text, however much of it has typed.
    if (auto* typing = window->FindAs<ui::Text>("message.text")) {
        return typing->GetText();
    }
    if (window->GetKind() == ui::Kind::Button) {
        return static_cast<ui::Button*>(window)->Label().GetText();
    }
    return {};
}

bool IsBattleCommandSelected(const Choice& choice) {
    const BattleCommandManager* commands = BattleCommandManager::Inst();
    if (choice.kind != ChoiceKind::BattleCommand || commands == nullptr ||
        commands->currentCommand == nullptr) {
        return false;
    }
    const auto& button = commands->currentCommand->button;
    return button != nullptr && button->Id() == choice.elementId;
}

Screen ReadScreen(Engine& engine) {
    Screen screen;
    const StateBlock block = engine.CollectState();
    screen.message = MessageWindowText(engine);
    screen.itemMessage = block.Value("item");
    screen.question = block.Value("dialog");
    screen.speaker = ShownTextOf(engine, "place.name");
    screen.description = ShownTextOf(engine, "battle.desc");
    if (screen.description.empty()) {
        screen.description = block.Value("description");
    }
    screen.notice = block.Value("notice");
    for (std::string_view id : kReadingWindows) {
        if (ui::Element* window = engine.FindElement(id); window && window->IsShownInTree()) {
            AddReading(*window, screen.reading);
        }
    }
    // The place's commands stay on screen under an open menu, but the game ignores them then.
    const bool menuOpen = !block.Value("menu").empty();
    screen.readOn = IsShownElement(engine, "message.next");
    screen.status = ReadStatus(block);

    ui::InputRouter& router = engine.Input();
    router.SetCanvases(engine.Canvases());
    for (ui::Element* canvas : engine.Canvases()) {
        canvas->Visit([&](ui::Element& e) {
            if (!e.IsShownInTree() || !router.IsPressable(e)) {
                return;
            }
            if (e.Id() == kMessageWindow) {
                screen.messageTappable = true;
                return;
            }
            if (menuOpen && e.Id().starts_with(kPlaceCommandPrefix)) {
                return;
            }
            Choice choice;
            choice.elementId = e.Id();
            if (e.GetKind() == ui::Kind::Button) {
                choice.label = ButtonLabel(static_cast<ui::Button&>(e));
                if (e.Id().starts_with(kBattleCommandPrefix)) {
                    choice.kind = ChoiceKind::BattleCommand;
                    choice.cost = ActionCost(e.Id());
                }
            } else if (e.GetKind() == ui::Kind::CheckBox) {
                auto& box = static_cast<ui::CheckBox&>(e);
                choice.label = OneLine(box.Label().GetText());
                choice.kind = ChoiceKind::CheckBox;
                choice.checked = box.IsOn();
            } else {
                return;  // sliders: the terminal has no sound to set
            }
            // A bare tap area (the story's "tap anywhere") is the message window's work.
            if (!choice.label.empty()) {
                screen.choices.push_back(std::move(choice));
            }
        });
    }
    // On the title the story's page waits for a tap on the window.
    if (screen.messageTappable && !screen.message.empty() && !screen.status) {
        screen.readOn = true;
    }
    return screen;
}

}  // namespace bs::terminal
