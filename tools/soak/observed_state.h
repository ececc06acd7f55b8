#pragma once
// One state block as the game prints it in terminal play (docs/scripting.md): "key: value"
// lines, the shown controls among them. The soak reads everything it knows about the game
// from here, so that it grows with the game instead of holding a list of its screens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs::soak {

enum class ControlKind { Button, CheckBox, Slider };

struct ShownControl {
    ControlKind kind = ControlKind::Button;
    std::string id;
    std::string label;  // a slider's value
    bool checked = false;
    bool pressable = false;  // "on": a tap would press it now
    bool operator==(const ShownControl&) const = default;
};

struct StateEntry {
    std::string key;
    std::string value;
};

// "cur/max", as health is shown (the battle shows fractions of health when there are any).
struct ShownRatio {
    double current = 0;
    double maximum = 0;
    bool operator==(const ShownRatio&) const = default;
};

// "enemy: ID | cur/max", shown only in battle.
struct ShownEnemy {
    long long id = 0;
    std::optional<ShownRatio> health;
};

class ObservedState {
  public:
    // The block's lines (without the final ">" line). None, with the first bad line named in
    // `error`, when a line is not "key: value" or a control line is not in its form.
    static std::optional<ObservedState> Parse(std::string_view text, std::string& error);

    // The value of the first line with this key.
    std::optional<std::string_view> Value(std::string_view key) const;
    bool Has(std::string_view key) const { return Value(key).has_value(); }
    // A value that is a whole number ("floor: 57"); none when absent or anything else.
    std::optional<long long> Number(std::string_view key) const;
    // A value of the form "cur/max".
    std::optional<ShownRatio> Ratio(std::string_view key) const;
    // A comma list ("items: 1,2,1"); "none" and an empty value are the empty list.
    std::optional<std::vector<std::string>> List(std::string_view key) const;
    std::optional<ShownEnemy> Enemy() const;

    // The topmost loaded scene ("Title", "Main", "Tutorial").
    std::string_view Scene() const;
    const std::vector<ShownControl>& Controls() const { return controls_; }
    // Whether any shown control's id starts with the prefix ("dialog.", "menu.").
    bool ShowsControlOf(std::string_view idPrefix) const;
    const std::vector<StateEntry>& Entries() const { return entries_; }
    // The block as printed.
    const std::string& Text() const { return text_; }

  private:
    std::vector<StateEntry> entries_;
    std::vector<ShownControl> controls_;
    std::string text_;
};

// A whole number in plain decimal with an optional minus sign.
std::optional<long long> ParseWholeNumber(std::string_view text);
// A number in plain decimal ("12", "-3", "12.5").
std::optional<double> ParseDecimal(std::string_view text);
// "a/b" of two numbers.
std::optional<ShownRatio> ParseRatio(std::string_view text);

}  // namespace bs::soak
