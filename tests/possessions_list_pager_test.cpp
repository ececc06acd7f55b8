// Pages of a list in a fixed grid: one page of every cell while the list fits, a row given up
// to the page buttons once it does not, and the page kept in range as the list shrinks.

#include <gtest/gtest.h>

#include "character/list_pager.h"

namespace bs {
namespace {

TEST(ListPager, PagesAndTheEntryEachCellShows) {
    struct Case {
        const char* name;
        int cells, pagedCells, count, page;  // page: how many Next() from the first
        int pages, firstIndex, lastCellShown;
    };
    const Case cases[] = {
        {"empty list", 32, 28, 0, 0, 1, 0, -1},
        {"fits exactly: no page buttons", 32, 28, 32, 0, 1, 0, 31},
        {"one more than fits", 32, 28, 33, 0, 2, 0, 27},
        {"forty carried, second page", 32, 28, 40, 1, 2, 28, 11},
        {"next from the last page goes round", 32, 28, 40, 2, 2, 0, 27},
        {"shop of 22 in 20 cells, second page", 20, 20, 22, 1, 2, 20, 1},
        {"three pages", 30, 25, 60, 2, 3, 50, 9},
    };
    for (const Case& c : cases) {
        ListPager pager(c.cells, c.pagedCells);
        pager.SetCount(c.count);
        for (int i = 0; i < c.page; ++i) {
            pager.Next();
        }
        EXPECT_EQ(pager.PageCount(), c.pages) << c.name;
        EXPECT_EQ(pager.FirstIndex(), c.firstIndex) << c.name;
        int last = -1;
        for (int cell = 0; cell < c.cells; ++cell) {
            if (pager.IndexOf(cell) >= 0) {
                EXPECT_EQ(pager.IndexOf(cell), c.firstIndex + cell) << c.name;
                last = cell;
            }
        }
        EXPECT_EQ(last, c.lastCellShown) << c.name;
    }
}

TEST(ListPager, ShrinkingKeepsThePageInRangeAndOnePageTurnsNowhere) {
    ListPager pager(32, 28);
    pager.SetCount(40);
    EXPECT_TRUE(pager.Next());
    EXPECT_EQ(pager.Page(), 1);
    // The 29th piece worn: 39 left, still two pages.
    pager.SetCount(39);
    EXPECT_EQ(pager.Page(), 1);
    // Handed over down to 32: one page of 32 cells again, shown from the first entry.
    pager.SetCount(32);
    EXPECT_EQ(pager.Page(), 0);
    EXPECT_EQ(pager.IndexOf(31), 31);
    EXPECT_FALSE(pager.Next());
    EXPECT_FALSE(pager.Prev());
    pager.SetCount(41);
    pager.ShowIndex(40);
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_TRUE(pager.Prev());
    EXPECT_EQ(pager.Page(), 0);
}

}  // namespace
}  // namespace bs
