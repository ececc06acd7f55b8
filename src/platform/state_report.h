#pragma once
// The state block the scripted driver prints: one "key: value" line each. Objects that have
// something to tell implement StateReporter; the driver adds the scene and the buttons itself.

#include <string>
#include <vector>

namespace bs {

// Lines are printed section by section, in the order objects report them within a section.
enum class StateSection { Head, Message, Controls, Tail };

struct StateLine {
    StateSection section;
    std::string key;
    std::string value;
};

class StateBlock {
  public:
    void Add(StateSection section, std::string key, std::string value);
    void Add(std::string key, std::string value) {
        Add(StateSection::Head, std::move(key), std::move(value));
    }
    // The block as printed: sections in order, line breaks inside values written as \n.
    std::string Render() const;
    const std::vector<StateLine>& Lines() const { return lines_; }
    // The value of the first line with this key, or empty.
    std::string Value(const std::string& key) const;

  private:
    std::vector<StateLine> lines_;
};

class StateReporter {
  public:
    virtual ~StateReporter() = default;
    virtual void ReportState(StateBlock& block) const = 0;
};

}  // namespace bs
