#pragma once
// The encoded text of a saved list kept beside the list it encodes, so that a save point whose
// list did not change since the last one does not encode it again (the warehouse, the relics and
// the monster book run to hundreds of numbers and change seldom; a save comes with every command).

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace bs {

template <typename T>
class ListTextMemo {
  public:
    // The text of `values`; `encode()` makes it only when they differ from the last call's.
    template <typename Encode>
    const std::string& Text(std::span<const T> values, Encode&& encode) {
        if (!valid_ || !std::equal(values.begin(), values.end(), values_.begin(), values_.end())) {
            values_.assign(values.begin(), values.end());
            text_ = encode();
            valid_ = true;
        }
        return text_;
    }

  private:
    std::vector<T> values_;
    std::string text_;
    bool valid_ = false;
};

}  // namespace bs
