#include "battle/note_pool_size.hpp"

#include <algorithm>
#include <utility>

#include "battle/box_base.hpp"
#include "foundation/game_config.hpp"

namespace br {

int MostAtOnce(std::vector<LiveSpan> spans) {
    // Starts before ends at the same time, so touching spans count as overlapping.
    std::vector<std::pair<float, int>> edges;
    edges.reserve(spans.size() * 2);
    for (const LiveSpan& span : spans) {
        edges.emplace_back(span.from, 0);
        edges.emplace_back(std::max(span.from, span.to), 1);
    }
    std::sort(edges.begin(), edges.end());
    int alive = 0, most = 0;
    for (const auto& [time, isEnd] : edges) {
        alive += isEnd ? -1 : 1;
        most = std::max(most, alive);
    }
    return most;
}

NotePoolSizes SizeNotePools(const LevelData& chart, const NoteTravel& travel) {
    if (!(travel.speed > 0.0f)) return {};
    std::vector<LiveSpan> shortNotes, longNotes, hits;
    for (const SegmentData& segment : chart.segments)
        for (const RowData& row : segment.notes)
            for (const GroupData& group : row) {
                const float size =
                    std::max(group.length * travel.speed, GameConfig::defaultBoxSize);
                const LiveSpan life{group.startTime - travel.leadSeconds,
                                    group.startTime + (travel.pastDistance + size) / travel.speed};
                (BoxBase::IsLongNote(group.num, size) ? longNotes : shortNotes).push_back(life);
                if (group.mustHitSection != travel.flipSides)
                    hits.push_back({group.startTime, group.startTime + travel.effectSeconds});
            }
    return {MostAtOnce(std::move(shortNotes)), MostAtOnce(std::move(longNotes)),
            MostAtOnce(std::move(hits))};
}

}  // namespace br
