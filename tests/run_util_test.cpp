// The percent roll, the weighted pick and the digit helper.

#include <gtest/gtest.h>

#include "platform/random.h"
#include "run/util.h"

namespace bs {
namespace {

// The fixed seed makes the 20000 rolls repeatable, so a failure at either limit comes back on the
// next run.
TEST(RunUtil, ProbabilityOfHundredAlwaysPassesAndOfZeroNever) {
    Random::Shared().Seed(11);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(Util::Probability(100));
        ASSERT_FALSE(Util::Probability(0));
    }
}

TEST(RunUtil, LotteryWalksTheEntriesInTheirOrder) {
    const std::vector<std::pair<int, float>> items = {{7, 10}, {3, 30}, {9, 60}};
    struct Case {
        float roll;
        int expected;
    };
    // Scaled to the weight total of 100, the roll is measured against the running sums 10, 40 and
    // 100. Meeting a sum exactly still picks its entry: 0.1 gives 10 and picks 7, 0.11 gives 11
    // and picks 3.
    for (const Case c : {Case{0.0f, 7}, Case{0.1f, 7}, Case{0.11f, 3}, Case{0.4f, 3},
                         Case{0.41f, 9}, Case{1.0f, 9}}) {
        EXPECT_EQ(Util::LotteryWithRoll(items, c.roll), c.expected) << c.roll;
    }
    // With no entries to pick from, the result is 0.
    EXPECT_EQ(Util::LotteryWithRoll({}, 0.5f), 0);
    EXPECT_EQ(Util::LotteryWithRoll({{5, 0}, {6, 0}}, 0.0f), 5);  // r 0 <= weight 0
}

TEST(RunUtil, LotteryDrawsFromTheSharedSource) {
    Random::Shared().Seed(3);
    for (int i = 0; i < 200; ++i) {
        const int pick = Util::Lottery({{1, 50}, {2, 50}});
        ASSERT_TRUE(pick == 1 || pick == 2);
    }
}

// Digits count from 1 at the right, and a position beyond the number gives 0. CalcPercent works
// out 250 x 30 / 100 = 75.
TEST(RunUtil, GetDigitValueAndCalcPercent) {
    EXPECT_EQ(Util::GetDigitValue(1230, 1), 0);
    EXPECT_EQ(Util::GetDigitValue(1230, 2), 3);
    EXPECT_EQ(Util::GetDigitValue(1230, 4), 1);
    EXPECT_EQ(Util::GetDigitValue(1230, 5), 0);
    EXPECT_EQ(Util::GetDigitValue(9876543210123LL, 13), 9);
    EXPECT_FLOAT_EQ(Util::CalcPercent(250, 30), 75);
}

}  // namespace
}  // namespace bs
