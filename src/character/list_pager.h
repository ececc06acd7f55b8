#pragma once
// Pages of a list shown in a fixed grid of cells. While the whole list fits the grid it is one
// page of every cell; once it does not, a row of cells gives way to the previous/next buttons and
// each page shows `pagedCells` entries. Cell n of the grid shows entry FirstIndex() + n.

#include <algorithm>

namespace bs {

class ListPager {
  public:
    // `cells`: the grid's cells; `pagedCells`: the cells left for entries once paging is needed.
    constexpr ListPager(int cells, int pagedCells)
        : cells_(std::max(1, cells)), pagedCells_(std::clamp(pagedCells, 1, std::max(1, cells))) {}

    // The list now holds `count` entries: the page is kept when it still exists, else the last.
    constexpr void SetCount(int count) {
        count_ = std::max(0, count);
        page_ = std::clamp(page_, 0, PageCount() - 1);
    }
    constexpr bool IsPaged() const { return count_ > cells_; }
    constexpr int CellsPerPage() const { return IsPaged() ? pagedCells_ : cells_; }
    constexpr int PageCount() const {
        return IsPaged() ? (count_ + pagedCells_ - 1) / pagedCells_ : 1;
    }
    constexpr int Page() const { return page_; }
    constexpr int FirstIndex() const { return page_ * CellsPerPage(); }
    // The entry cell `cell` shows, or -1 when it shows none.
    constexpr int IndexOf(int cell) const {
        const int index = FirstIndex() + cell;
        return cell >= 0 && cell < CellsPerPage() && index < count_ ? index : -1;
    }
    // The page that shows entry `index`.
    constexpr void ShowIndex(int index) {
        page_ = std::clamp(std::max(0, index) / CellsPerPage(), 0, PageCount() - 1);
    }
    // The next or previous page, round from the last to the first; false when there is one page.
    constexpr bool Next() { return Turn(1); }
    constexpr bool Prev() { return Turn(-1); }
    constexpr void Reset() { page_ = 0; }

  private:
    constexpr bool Turn(int step) {
        const int pages = PageCount();
        if (pages <= 1) {
            return false;
        }
        page_ = (page_ + step + pages) % pages;
        return true;
    }

    int cells_;
    int pagedCells_;
    int count_ = 0;
    int page_ = 0;
};

}  // namespace bs
