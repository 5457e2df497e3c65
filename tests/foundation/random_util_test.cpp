#include "foundation/random_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace br {
namespace {

TEST(RandomUtil, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    std::mt19937 generator(7);
    std::vector<int> empty;
    RandomUtil::Shuffle(empty, generator);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    RandomUtil::Shuffle(one, generator);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<std::string> list{"a", "b", "c", "d", "e", "f", "g", "h"};
    RandomUtil::Shuffle(list);  // the shared generator
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
}

TEST(RandomUtil, TheSameSeedGivesTheSameOrder) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> second = first;
    std::mt19937 a(1234);
    std::mt19937 b(1234);
    RandomUtil::Shuffle(first, a);
    RandomUtil::Shuffle(second, b);
    EXPECT_EQ(first, second);
}

TEST(RandomUtil, EveryOrderIsEquallyLikely) {
    // 60000 shuffles of three elements: each of the 6 orders expected 10000 times. A biased
    // shuffle (say, drawing k from the whole list each step) misses this by thousands.
    std::mt19937 generator(99);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> list{0, 1, 2};
        RandomUtil::Shuffle(list, generator);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 10000, 500);
}

}  // namespace
}  // namespace br
