#pragma once
// The random pick shared by the effects that fire a few of their list: a shuffled copy of the
// list, the count cut to the list's length for good, then the first `count` of the copy in order.
// Each call draws a new subset. Main thread only.
#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/random_util.hpp"

namespace br {

template <class T>
void TriggerRandom(const std::vector<T>& list, int& count,
                   const std::function<void(const T&)>& fire) {
    std::vector<T> shuffled = list;
    RandomUtil::Shuffle(shuffled);
    count = std::min(count, static_cast<int>(shuffled.size()));
    for (int i = 0; i < count; ++i)
        fire(shuffled[static_cast<std::size_t>(i)]);
}

}  // namespace br
