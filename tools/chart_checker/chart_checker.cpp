#include "chart_checker.hpp"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "battle/chart_cursor.hpp"
#include "battle/song_progress.hpp"
#include "engine/core/log.hpp"

namespace br {
namespace {

// Tuning defaults the summary assumes: the base note speed, and the length on screen from which a
// note is a hold note.
constexpr float kDefaultNoteSpeed = 8.0f;
constexpr float kHoldNoteSize = 2.8f;

// The spawner's lane: a negative note id plays as 0.
int Lane(int noteId) {
    return noteId < 0 ? 0 : noteId % 4;
}

// Where the row the cursor has just handed out stands: the cursor has moved one row past it.
std::string HandedOutRowPath(const ChartCursor& cursor) {
    int segment = cursor.currentSegmentIndex;
    int row = cursor.currentNoteIndex - 1;
    if (row < 0) {
        --segment;
        row = static_cast<int>(
                  cursor.levelData.segments[static_cast<std::size_t>(segment)].notes.size()) -
              1;
    }
    return fmt::format("track_1[{}].notes[{}]", segment, row);
}

// Plays the chart through the cursor as the spawner would, without the clock: every row is due.
// The chart is moved into the cursor, never copied: copying a segment name kept as written
// recurses once per level of its nesting.
void Summarise(LevelData chart, ChartSummary& summary, ChartProblems& problems) {
    ChartCursor cursor(std::move(chart));
    const LevelData& data = cursor.levelData;
    summary.bpm = data.bpm;
    summary.speedOffset = data.speedOffset;
    summary.songName = data.songName;
    summary.singer = data.singer;
    summary.segments = data.segments.size();
    summary.numNote = data.numNote;
    summary.starNotes[0] = data.starNote1;
    summary.starNotes[1] = data.starNote2;
    summary.starNotes[2] = data.starNote3;
    summary.starScores[0] = data.scoreStar1;
    summary.starScores[1] = data.scoreStar2;
    summary.starScores[2] = data.scoreStar3;
    summary.noteSpeed = data.NoteSpeed(kDefaultNoteSpeed);

    float previousStart = 0.0f;
    while (summary.notes < data.numNote) {
        const RowData* row = cursor.GetNextNotesByData(std::numeric_limits<float>::max());
        if (row == nullptr) break;
        const float start = row->front().startTime;
        if (summary.rows > 0 && start < previousStart)
            problems.push_back({HandedOutRowPath(cursor),
                                fmt::format("starts at {} s, before the row ahead of it ({} s)",
                                            start, previousStart),
                                ChartProblemEffect::RowWaits});
        previousStart = std::max(previousStart, start);
        ++summary.rows;
        for (const GroupData& group : *row) {
            if (summary.notes == data.numNote) break;
            ++summary.notes;
            int(&lanes)[4] = group.mustHitSection ? summary.playerNotes : summary.opponentNotes;
            ++lanes[Lane(group.noteId)];
            const float size = group.length * summary.noteSpeed;
            if (size >= kHoldNoteSize) ++summary.holdNotes;  // shorter ones are drawn 1.6 long
            summary.duration = std::max(summary.duration, group.startTime + group.length);
        }
    }
}

std::string Quoted(const std::optional<std::string>& text) {
    return text ? fmt::format("\"{}\"", *text) : "(none)";
}

std::string Lanes(const int (&lanes)[4]) {
    return fmt::format("{} {} {} {}", lanes[0], lanes[1], lanes[2], lanes[3]);
}

int Total(const int (&lanes)[4]) {
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}

// Music time after which the star estimate gives `percent`.
std::string StarTime(float percent, float duration) {
    if (duration <= 0.0f) return "-";
    return fmt::format("{:.2f}", std::max(0.0f, percent / 100.0f * duration - kStarTimeLead));
}

void Print(std::ostream& out, const std::string& file, const ChartSummary& s) {
    fmt::print(out, "{}: ok\n", file);
    fmt::print(out, "  song        {} by {}\n", Quoted(s.songName), Quoted(s.singer));
    fmt::print(out, "  tempo       {} bpm, speed offset {}\n", s.bpm, s.speedOffset);
    fmt::print(out, "  segments    {}, rows {}\n", s.segments, s.rows);
    fmt::print(
        out,
        "  notes       {} of num_note {}: player side {} (lanes {}), opponent side {} (lanes {})\n",
        s.notes, s.numNote, Total(s.playerNotes), Lanes(s.playerNotes), Total(s.opponentNotes),
        Lanes(s.opponentNotes));
    fmt::print(out, "  hold notes  {} at note speed {}\n", s.holdNotes, s.noteSpeed);
    fmt::print(out, "  duration    {:.2f} s\n", s.duration);
    fmt::print(out,
               "  stars       notes {} / {} / {}, scores {} / {} / {}, after {} / {} / {} s of a "
               "{:.2f} s song\n",
               s.starNotes[0], s.starNotes[1], s.starNotes[2], s.starScores[0], s.starScores[1],
               s.starScores[2], StarTime(kStarPercent1, s.duration),
               StarTime(kStarPercent2, s.duration), StarTime(kStarPercent3, s.duration),
               s.duration);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

ChartCheck CheckChartText(const std::string& text) {
    ChartCheck check;
    ChartSources sources;
    sources.readResource = [&text](std::string_view) { return text; };
    Summarise(LevelData("chart", "chart", sources, &check.problems), check.summary, check.problems);
    return check;
}

int RunChartChecker(std::span<const std::string> files, std::ostream& out, std::ostream& err) {
    // The checker reports problems itself; the loader's log lines would repeat them.
    const eng::LogLevel level = eng::Log::Level();
    eng::Log::SetLevel(eng::LogLevel::Off);
    bool clean = true;
    for (const std::string& file : files) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            fmt::print(err, "{}: error: cannot read the file\n", file);
            clean = false;
            continue;
        }
        const ChartCheck check = CheckChartText(*text);
        for (const ChartProblem& problem : check.problems)
            fmt::print(err, "{}: error: {}\n", file, Describe(problem));
        if (check.problems.empty())
            Print(out, file, check.summary);
        else
            clean = false;
    }
    eng::Log::SetLevel(level);
    return clean ? 0 : 1;
}

}  // namespace br
