#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/band_workers.hpp"

namespace eng {
namespace {

// Every row is handed out exactly once a run, in bands that cover [0, rows) without overlap, run
// after run with the threads waiting in between; fewer rows than bands go to the caller alone.
TEST(BandWorkers, EachRunCoversEveryRowOnce) {
    struct Case {
        int bands, rows;
    };
    for (const Case c : {Case{1, 100}, Case{3, 1000}, Case{4, 961}, Case{4, 3}, Case{4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bands << " bands, " << c.rows << " rows");
        BandWorkers workers(c.bands);
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.rows));
        std::atomic<int> calls = 0;
        const std::function<void(int, int)> job = [&](int first, int end) {
            ++calls;
            for (int y = first; y < end; ++y)
                ++seen[static_cast<std::size_t>(y)];
        };
        constexpr int kRuns = 50;
        for (int run = 0; run < kRuns; ++run)
            workers.Run(c.rows, job);
        for (int y = 0; y < c.rows; ++y)
            ASSERT_EQ(seen[static_cast<std::size_t>(y)], kRuns) << y;
        EXPECT_EQ(calls, kRuns * (c.rows < c.bands ? 1 : c.bands));
    }
}

// Workers that never ran, and workers waiting after a run, stop cleanly when they go.
TEST(BandWorkers, GoCleanlyWhetherTheyRanOrNot) {
    { BandWorkers idle(4); }
    BandWorkers used(4);
    int rows = 0;
    used.Run(64, [&](int first, int end) {
        if (first == 0) rows = end;
    });
    EXPECT_EQ(rows, 16);
}

}  // namespace
}  // namespace eng
