#pragma once
// The ordered song list of story play: the songs of the weeks named by the digits of the week
// order come first, week by week (digit d is the authored week d - 1; each digit counts once,
// other characters and weeks without songs are passed over), then every song of the weeks it
// does not name, in list order. Weeks are then renumbered 0, 1, 2... in the new order, written
// into the shared records. Every build orders from the authored weeks, so building twice with
// the same order gives the same list. Main thread only (it writes shared song records).
#include <memory>
#include <span>
#include <vector>

#include "foundation/song.hpp"

namespace br {

std::vector<std::shared_ptr<Song>> BuildWeekOrderedList(
    std::span<const std::shared_ptr<Song>> songs, int weekOrder);

}  // namespace br
