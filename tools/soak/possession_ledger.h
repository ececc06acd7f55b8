#pragma once
// What the knight owns as the state block shows it, followed from block to block: the counts of
// every piece in each possession list the block shows ("items", "valuables", "materials",
// "equipment", "worn"; more as the game shows them). Possessions may change only by the rules that
// win, buy, sell, throw away, use or lose them; across a restart they must not change at all, which
// the save comparison holds. The per-press rules are not all in the game yet, so for now the ledger
// counts every gain and loss by the control that caused it, and CheckChange is where each rule goes
// as it lands.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soak/observed_state.h"

namespace bs::soak {

class PossessionLedger {
  public:
    struct Change {
        std::string list;   // the state line: "items", "equipment"
        std::string piece;  // as the line shows it: "8", "1010:3"; a material by its id
        int delta = 0;      // gained (> 0) or lost (< 0)
    };

    // The block after a press of `control`; the problems the rules find in what changed.
    std::vector<std::string> Observe(const ObservedState& state, std::string_view control);
    // Forgets the last block, as after a restart.
    void Reset();

    long Gains() const { return gains_; }
    long Losses() const { return losses_; }

    // The state lines followed.
    static const std::vector<std::string_view>& Lists();

  private:
    using Counts = std::map<std::string, int>;
    // The rules a change after one press must keep; none holds in every place of the game yet.
    std::vector<std::string> CheckChange(const std::vector<Change>& changes,
                                         std::string_view control) const;

    std::map<std::string, Counts> last_;
    long gains_ = 0;
    long losses_ = 0;
};

}  // namespace bs::soak
