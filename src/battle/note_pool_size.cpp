/*
 * Works out pool sizes by turning the chart's notes into time spans and counting the most that
 * overlap. NoteLife gives a note's span, the two sizing functions sort the spans by pool, and
 * MostAtOnce counts each pile.
 */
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
        // A span that ends before it starts is treated as a single moment, so its end never sorts
        // ahead of its start.
        edges.emplace_back(std::max(span.from, span.to), 1);
    }
    // Pairs sort by time, then start (0) before end (1). Spans 0 to 2 and 2 to 3 count 1, 2, 1, 0,
    // so the answer is 2.
    std::sort(edges.begin(), edges.end());
    int alive = 0, most = 0;
    for (const auto& [time, isEnd] : edges) {
        alive += isEnd ? -1 : 1;
        most = std::max(most, alive);
    }
    return most;
}

namespace {

float NoteSize(const GroupData& group, const NoteTravel& travel) {
    // Short notes still take up one default box, which sets the least size.
    return std::max(group.length * travel.speed, GameConfig::defaultBoxSize);
}

}  // namespace

LiveSpan NoteLife(const GroupData& group, const NoteTravel& travel) {
    // Due at 10 with a lead of 2, a past distance of 3, a size of 1 and a speed of 4, a note lives
    // from 8 to 11.
    return {group.startTime - travel.leadSeconds,
            group.startTime + (travel.pastDistance + NoteSize(group, travel)) / travel.speed};
}

NotePoolSizes SizeNotePools(const LevelData& chart, const NoteTravel& travel) {
    // Speed is a divisor in NoteLife; 0, negative and NaN speeds give empty pools.
    if (!(travel.speed > 0.0f)) return {};
    std::vector<LiveSpan> shortNotes, longNotes, hits;
    for (const SegmentData& segment : chart.segments)
        for (const RowData& row : segment.notes)
            for (const GroupData& group : row) {
                const LiveSpan life = NoteLife(group, travel);
                (BoxBase::IsLongNote(group.num, NoteSize(group, travel)) ? longNotes : shortNotes)
                    .push_back(life);
                // Only the player's notes make hit effects: those with mustHitSection set, or
                // those without it when the sides are flipped.
                if (group.mustHitSection != travel.flipSides)
                    hits.push_back({group.startTime, group.startTime + travel.effectSeconds});
            }
    return {MostAtOnce(std::move(shortNotes)), MostAtOnce(std::move(longNotes)),
            MostAtOnce(std::move(hits))};
}

std::map<std::string, int, std::less<>> SizeTaggedPools(
    const LevelData& chart, const NoteTravel& travel,
    const std::function<std::string_view(const GroupData&)>& poolOf) {
    std::map<std::string, int, std::less<>> sizes;
    if (!(travel.speed > 0.0f)) return sizes;
    std::map<std::string, std::vector<LiveSpan>, std::less<>> spans;
    for (const SegmentData& segment : chart.segments)
        for (const RowData& row : segment.notes)
            for (const GroupData& group : row) {
                const std::string_view pool = poolOf(group);
                if (pool.empty()) continue;
                // The map compares with a string_view directly, so a string is built only for a
                // pool's first note.
                auto it = spans.find(pool);
                if (it == spans.end())
                    it = spans.emplace(std::string(pool), std::vector<LiveSpan>{}).first;
                it->second.push_back(NoteLife(group, travel));
            }
    for (auto& [pool, lives] : spans)
        sizes.emplace(pool, MostAtOnce(std::move(lives)));
    return sizes;
}

}  // namespace br
