#pragma once
// After a restart the game must show the knight where the save left him: the comparison of the
// save file read just before the kill with the first state block after the restart, value by
// value, for every field both sides tell (docs/soak.md lists them).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/prefs_format.h"
#include "run/save_key.h"
#include "soak/observed_state.h"

namespace bs::soak {

struct Mismatch {
    std::string field;  // the state line's key
    std::string saved;  // what the save says the line should show
    std::string shown;
    bool operator==(const Mismatch&) const = default;
};

struct Comparison {
    std::vector<std::string> compared;  // the fields both sides told
    std::vector<Mismatch> mismatches;
};

// The save's values as the game loads them: the stored value, else the key's fixed default;
// none when the key is absent with no fixed default, or stored with another kind.
class SavedValues {
  public:
    explicit SavedValues(const PrefsTable& table,
                         const std::vector<std::string>& pendingPurchases = {})
        : table_(table), pendingPurchases_(pendingPurchases) {}

    bool Stored(SaveKey key) const;
    std::optional<int> Int(SaveKey key) const;
    std::optional<float> Float(SaveKey key) const;
    std::optional<bool> Bool(SaveKey key) const;
    std::optional<std::string> Text(SaveKey key) const;
    // The purchases paid before the kill and not yet granted.
    const std::vector<std::string>& PendingPurchases() const { return pendingPurchases_; }

  private:
    template <typename T>
    std::optional<T> Read(SaveKey key) const;

    const PrefsTable& table_;
    const std::vector<std::string>& pendingPurchases_;
};

// An empty table stands for no save at all: a restart then must show a new game. The purchases
// paid and not yet granted before the kill may be delivered by the restart: their gems and the
// advert removal may show on top of the save.
Comparison CompareSaveWithState(const PrefsTable& save, const ObservedState& state,
                                const std::vector<std::string>& pendingPurchases = {});

// Whether the block shows any field the comparison knows (the title scene shows none).
bool ShowsComparedField(const ObservedState& state);

// Every field the comparison knows, in the order it compares them.
std::span<const std::string_view> ComparedFieldNames();

}  // namespace bs::soak
