#pragma once
// A chart made from an audio analysis: every onset one short note, the sides trading every
// `beatsSwitchCharacter` beats (one segment per block of beats), the lane from the onset's
// strength, the tempo of the first beat. The same rules make the notes of a custom song in the
// game, so the chart plays as the custom song would.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/analysis/rhythm_analyzer.hpp"

namespace audio_chart {

struct ChartSummary {
    int playerNotes = 0;
    int opponentNotes = 0;
    int segments = 0;
    int bpm = 0;
};

// The chart in the game's format (long keys), with its summary.
nlohmann::ordered_json BuildChart(const plat::RhythmFeatures& features, const std::string& songName,
                                  int beatsSwitchCharacter, ChartSummary& summary);

}  // namespace audio_chart
