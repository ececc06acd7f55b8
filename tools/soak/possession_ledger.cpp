/*
 * Compares the possession lists of each state block with the counts last seen and adds the
 * differences to running totals of gains and losses. Observe turns each shown list into counts per
 * piece, records a change for each piece whose count differs, and stores the new counts for the
 * next call. The order of pieces within a list therefore does not matter.
 */
#include "soak/possession_ledger.h"

namespace bs::soak {

namespace {

// The counts of one list: each piece once per time it is shown; a material ("IDxCOUNT") its
// count; an empty worn slot ("-") nothing.
std::map<std::string, int> CountsOf(std::string_view list, const std::vector<std::string>& pieces) {
    std::map<std::string, int> counts;
    for (const std::string& piece : pieces) {
        if (piece == "-") {
            continue;
        }
        const std::size_t x = piece.find('x');
        if (list == "materials" && x != std::string::npos) {
            // "12x3" adds 3 to the piece "12"; a count that is not a whole number adds 1.
            const auto count = ParseWholeNumber(std::string_view(piece).substr(x + 1));
            counts[piece.substr(0, x)] += count ? static_cast<int>(*count) : 1;
        } else {
            ++counts[piece];
        }
    }
    return counts;
}

}  // namespace

const std::vector<std::string_view>& PossessionLedger::Lists() {
    static const std::vector<std::string_view> kLists = {"items", "valuables", "materials",
                                                         "equipment", "worn"};
    return kLists;
}

std::vector<std::string> PossessionLedger::Observe(const ObservedState& state,
                                                   std::string_view control) {
    std::vector<Change> changes;
    for (std::string_view list : Lists()) {
        const auto pieces = state.List(list);
        // A list the block does not show keeps its old counts, and the next block that shows it is
        // compared with those.
        if (!pieces) {
            continue;
        }
        Counts counts = CountsOf(list, *pieces);
        const auto last = last_.find(std::string(list));
        // The first sight of a list, at the start or after Reset, only sets the counts to compare
        // with; nothing is gained.
        if (last != last_.end()) {
            // Pieces that are gone are added with a count of 0, or their loss would go unseen.
            // From two of "8" and one of "9" to three of "8", the changes are +1 for "8" and -1
            // for "9".
            Counts all = counts;
            for (const auto& [piece, count] : last->second) {
                all.try_emplace(piece, 0);
            }
            for (const auto& [piece, count] : all) {
                const auto before = last->second.find(piece);
                const int delta = count - (before == last->second.end() ? 0 : before->second);
                if (delta != 0) {
                    changes.push_back({std::string(list), piece, delta});
                    (delta > 0 ? gains_ : losses_) += delta > 0 ? delta : -delta;
                }
            }
        }
        last_[std::string(list)] = std::move(counts);
    }
    return CheckChange(changes, control);
}

void PossessionLedger::Reset() {
    // The totals of gains and losses are kept; only the counts to compare with go.
    last_.clear();
}

std::vector<std::string> PossessionLedger::CheckChange(const std::vector<Change>&,
                                                       std::string_view) const {
    return {};
}

}  // namespace bs::soak
