#pragma once
// Where a chart's text can come from, in the order the loader tries them, and the tuning values
// the loader reads. The battle fills it from the loaded stage, the download folder and the
// application's resources; tools and tests fill it with their own functions.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace br {

// Star defaults and ratios of the tuning table.
struct ChartTuning {
    int defaultScoreStar1 = 10;
    int defaultScoreStar2 = 20;
    int defaultScoreStar3 = 1000;
    float starRatio1 = 0.25f;
    float starRatio2 = 0.5f;
    float starRatio3 = 1.0f;
};

// Reads a file or resource; no value when it does not exist. A file that exists but cannot be
// read gives an empty text.
using ChartTextReader = std::function<std::optional<std::string>(std::string_view path)>;

struct ChartSources {
    // The stage's chart texts by difficulty number (0 easy, 1 normal, 2 hard). When there is at
    // least one, the text for `difficulty` is the chart and the file name plays no part. The
    // texts must outlive the load.
    std::span<const std::string> stageCharts;
    // The level controller's current difficulty (easy 0, normal 1, hard 2).
    int difficulty = 1;
    // Reads a path relative to the persistent data folder ("/" + name + ".json").
    ChartTextReader readDataFile;
    // Reads a built-in text resource ("Level/" + name).
    ChartTextReader readResource;
    ChartTuning tuning;
};

}  // namespace br
