// The onset analysis against sounds whose hits are known: a drum track rendered by the song tool
// (its hits listed from the same description) and a click track made by sox. Each row prints
// the file, the hits, how many were found within 20 ms and the median error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/resample.hpp"
#include "platform/analysis/rhythm_analyzer.hpp"
#include "songtool/drum_hits.hpp"
#include "songtool/mp3_encoder.hpp"
#include "songtool/note_events.hpp"
#include "songtool/song_description.hpp"
#include "songtool/song_renderer.hpp"
#include "tools_test_support.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 0.020;

struct Accuracy {
    std::size_t hits = 0;
    std::size_t found = 0;  // hits with an onset within the tolerance
    double medianError = 0.0;
    std::size_t extra = 0;  // onsets near no hit
};

Accuracy Measure(const std::vector<double>& hits, const plat::RhythmFeatures& features) {
    Accuracy result;
    result.hits = hits.size();
    std::vector<double> errors;
    for (double hit : hits) {
        double best = 1e9;
        for (const plat::RhythmOnset& onset : features.onsets)
            best = std::min(best, std::fabs(onset.time - hit));
        errors.push_back(best);
        if (best <= kTolerance) ++result.found;
    }
    for (const plat::RhythmOnset& onset : features.onsets) {
        const bool nearHit = std::any_of(hits.begin(), hits.end(), [&](double hit) {
            return std::fabs(onset.time - hit) <= 0.05;
        });
        if (!nearHit) ++result.extra;
    }
    std::sort(errors.begin(), errors.end());
    if (!errors.empty()) result.medianError = errors[errors.size() / 2];
    return result;
}

void Report(const std::string& file, const Accuracy& a) {
    std::printf("onsets :: %-16s hits %3zu  found %3zu  extra %2zu  median error %.1f ms\n",
                file.c_str(), a.hits, a.found, a.extra, a.medianError * 1000.0);
}

void ExpectAccurate(const Accuracy& a) {
    EXPECT_GE(a.found * 100, a.hits * 95) << "fewer than 95% of the hits found within 20 ms";
    EXPECT_LT(a.medianError, kTolerance);
    EXPECT_LE(a.extra * 20, a.hits) << "more than one onset in twenty is no hit";
}

plat::RhythmFeatures AnalyseFile(const fs::path& path) {
    // Analysed at the rate the analysis is tuned at.
    const auto clip = eng::ResampledClip(eng::DecodeAudioFile(path), 44100);
    EXPECT_TRUE(clip) << path;
    if (!clip) return {};
    return plat::AnalyseClip(*clip, plat::RhythmSettings{});
}

TEST(OnsetAccuracy, DrumTrackFromTheSongTool) {
    tools_test::TemporaryFolder folder("onsets_drums");
    const songtool::SongDescription song =
        songtool::LoadDescription(tools_test::FixturePath("drum_grid.json"));
    const songtool::RenderedSong rendered =
        songtool::RenderSong(song, songtool::BuildNoteEvents(song));
    const fs::path mp3 = folder.Path() / "drum_grid.mp3";
    songtool::EncodeMp3(rendered.instrumental, mp3, "lame");

    std::vector<double> hits;
    for (const songtool::DrumHit& hit : songtool::ListDrumHits(song)) {
        const double time = hit.beat * 60.0 / song.bpm;
        if (hits.empty() || time - hits.back() > 1e-6) hits.push_back(time);
    }
    ASSERT_GT(hits.size(), 50u);
    const Accuracy accuracy = Measure(hits, AnalyseFile(mp3));
    Report("drum_grid.mp3", accuracy);
    ExpectAccurate(accuracy);
}

TEST(OnsetAccuracy, ClickTrackFromSox) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    tools_test::TemporaryFolder folder("onsets_clicks");
    const fs::path wav = folder.Path() / "clicks.wav";
    // A 15 ms click every 0.4 s after a 0.3 s lead-in, 40 of them.
    const std::string command =
        "sox -n -r 44100 -c 1 -b 16 '" + (folder.Path() / "click.wav").string() +
        "' synth 0.015 square 1200 fade 0 0.015 0.012 pad 0 0.385 && sox '" +
        (folder.Path() / "click.wav").string() + "' '" + wav.string() +
        "' pad 0.3 0 repeat 39 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // "pad 0.3" comes before "repeat", so every click carries the lead-in: the clicks start
    // 0.3 s into each 0.7 s block.
    std::vector<double> hits;
    for (int i = 0; i < 40; ++i)
        hits.push_back(0.3 + i * 0.7);
    const Accuracy accuracy = Measure(hits, AnalyseFile(wav));
    Report("clicks.wav", accuracy);
    ExpectAccurate(accuracy);
}

}  // namespace
