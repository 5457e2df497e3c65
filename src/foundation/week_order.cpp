/*
 * Puts the songs of chosen weeks first and renumbers the weeks to match. It saves each song's
 * authored week, collects songs digit by digit, appends the rest, then writes the new numbers into
 * week.
 */
#include "foundation/week_order.hpp"

#include <algorithm>
#include <string>

namespace br {

std::vector<std::shared_ptr<Song>> BuildWeekOrderedList(
    std::span<const std::shared_ptr<Song>> songs, int weekOrder) {
    // Saved only once, because the renumbering below overwrites week; a later build would
    // otherwise order by the changed numbers.
    for (const auto& song : songs) {
        if (!song->authoredWeek) song->authoredWeek = song->week;
    }

    std::vector<std::shared_ptr<Song>> list;
    list.reserve(songs.size());
    std::vector<int> orderedWeeks;
    for (char c : std::to_string(weekOrder)) {
        if (c < '0' || c > '9') continue;
        const int week = c - '0' - 1;
        if (std::find(orderedWeeks.begin(), orderedWeeks.end(), week) != orderedWeeks.end())
            continue;
        orderedWeeks.push_back(week);
        for (const auto& song : songs) {
            if (*song->authoredWeek == week) list.push_back(song);
        }
    }
    for (const auto& song : songs) {
        const bool ordered = std::find(orderedWeeks.begin(), orderedWeeks.end(),
                                       *song->authoredWeek) != orderedWeeks.end();
        if (!ordered) list.push_back(song);
    }

    if (list.empty()) return list;
    // Order 31 over authored weeks 0, 1, 2 lists them as 2, 0, 1, which become 0, 1, 2.
    int number = 0;
    int previous = *list.front()->authoredWeek;
    for (const auto& song : list) {
        if (*song->authoredWeek != previous) ++number;
        previous = *song->authoredWeek;
        song->week = number;
    }
    return list;
}

}  // namespace br
