// The chart loader against a bare JSON parse of the same text, on a generated chart of 10,000
// notes written in short keys. Target: the full load within 1.5x of the bare parse and well under
// 50 ms. The ratio is printed after the runs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "battle/level_data.hpp"
#include "engine/core/log.hpp"

namespace {

constexpr int kNotes = 10000;
constexpr int kGroupsPerSegment = 250;

// A chart as the chart tool writes it: rows of one or two groups, a hold note now and then, tags
// on a few opponent notes.
std::string GenerateChart() {
    std::string text = R"({"songName":"Bench Run","a1":"Tester","bpm":150,"speed_offset":0.5,)";
    text += fmt::format(R"("e1":{},"c1":0,"d1":0,"g1":[)", kNotes);
    int note = 0;
    for (int segment = 0; note < kNotes; ++segment) {
        if (segment > 0) text += ',';
        text += fmt::format(
            R"({{"b1":{},"end_time":{},"speed":2.5,"offset_time":0,"segment_name":"s{}","o1":[)",
            segment * 4000, segment * 4000 + 4000, segment);
        for (int group = 0; group < kGroupsPerSegment && note < kNotes; ++note) {
            const float time = 0.2f * note;
            const bool pair = note % 7 == 3 && group + 1 < kGroupsPerSegment;
            text += group == 0 ? "[" : "],[";
            for (int inRow = 0; inRow < (pair ? 2 : 1); ++inRow, ++group) {
                if (inRow > 0) {
                    text += ',';
                    ++note;
                }
                const int id = note % 8;
                const float length = note % 5 == 0 ? 0.6f : 0.0f;
                text += fmt::format(R"({{"p1":{},"h1":{},"f1":{},)", note + 1, id,
                                    (note / 16) % 2 == 0);
                if (note % 11 == 0) text += R"("q1":"echo",)";
                text += fmt::format(
                    R"("n1":{},"k1":1.6,"b1":{},"o1":[{{"h1":{},"vol":1,"b1":{},"n1":{},"i1":0}}]}})",
                    length, time, id, time, length);
            }
        }
        text += "]]}";
    }
    text += "]}";
    return text;
}

const std::string& Chart() {
    static const std::string text = GenerateChart();
    return text;
}

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(Chart()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Chart().size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_LoadChart(benchmark::State& state) {
    br::ChartSources sources;
    sources.readResource = [](std::string_view) { return Chart(); };
    int groups = 0;
    for (auto _ : state) {
        const br::LevelData data("bench", "bench", sources);
        groups = 0;
        for (const auto& segment : data.segments)
            for (const auto& row : segment.notes)
                groups += static_cast<int>(row.size());
        benchmark::DoNotOptimize(groups);
    }
    if (groups != kNotes) state.SkipWithError("the chart did not load whole");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Chart().size()));
}
BENCHMARK(BM_LoadChart)->Unit(benchmark::kMillisecond);

// Prints as usual, then the full load's time over the bare parse's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto parse = seconds_.find("BM_ParseOnly");
        const auto load = seconds_.find("BM_LoadChart");
        if (parse != seconds_.end() && load != seconds_.end())
            fmt::print("chart of {} notes, {} bytes: load / parse = {:.2f} (target 1.5 or less)\n",
                       kNotes, Chart().size(), load->second / parse->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
