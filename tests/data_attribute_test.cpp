/*
 * Checks, through tables of plain integer codes, which pairs of attributes oppose each other and
 * which codes name an attribute at all.
 */
#include <gtest/gtest.h>

#include "data/attribute.h"

namespace bs {
namespace {

TEST(Attribute, OnlyTheThreePairsAreOpposed) {
    struct Case {
        std::int32_t first;
        std::int32_t second;
        bool opposed;
    };
    // Both orders of each pair are listed because opposition has to be symmetric. Codes 4 and 5
    // are neighbours yet not opposed, so adjacency alone is not the rule.
    const Case cases[] = {
        {1, 2, true},  {2, 1, true},  {3, 4, true},   {4, 3, true},  {5, 6, true},  {6, 5, true},
        {1, 1, false}, {1, 3, false}, {2, 3, false},  {4, 5, false}, {6, 1, false}, {0, 0, false},
        {0, 1, false}, {7, 8, false}, {-1, 0, false}, {2, 7, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreOpposed(c.first, c.second), c.opposed) << c.first << " vs " << c.second;
    }
}

TEST(Attribute, CodesOutsideZeroToSixAreNoAttribute) {
    EXPECT_EQ(AttributeFromCode(0), Attribute::None);
    EXPECT_EQ(AttributeFromCode(6), Attribute::Wind);
    EXPECT_FALSE(AttributeFromCode(7).has_value());
    EXPECT_FALSE(AttributeFromCode(-1).has_value());
    EXPECT_EQ(OpposedAttribute(Attribute::None), Attribute::None);
}

}  // namespace
}  // namespace bs
