#pragma once
// Song ids that the game knows without reading a song list: the songs whose charts ship with the
// game, the songs unlocked from the start and the songs whose second side is free. They must name
// songs of assets/data/songs.json (a test holds them to it).
#include <array>
#include <string_view>

namespace br::BuiltInSongIds {

// The songs of the game's own content, in song-list order: their charts come with the game, or
// with the content pack of their week (the songs whose isIncludeInBuild is false). The first is
// the default song.
inline constexpr std::array<std::string_view, 26> listSongIds{
    "tutorial",         "count_me_in",       "warm_up_loop",
    "static_bloom",     "paper_satellites",  "copper_lullaby",
    "salt_and_thunder", "lantern_tide",      "ca_voi_tren_mai_nha",
    "cho_dem_bay_mau",  "ech_ngoi_day_ly",   "rooftop_static",
    "antenna_weather",  "moss_and_mischief", "thornwalk",
    "telescope_heart",  "comet_ledger",      "small_hours",
    "gearwork_waltz",   "minute_hand",       "gale_force_gala",
    "mat_bao",          "last_light_rising", "curtain_call",
    "patchwork_parade", "neon_reel",
};

// Songs unlocked on a first run (compared without regard to case).
inline constexpr std::array<std::string_view, 1> listSongIdsDefaultUnlock{"tutorial"};

// Songs whose second side is free from the start (compared exactly).
inline constexpr std::array<std::string_view, 2> defaultUnlockSongIds{"tutorial", "static_bloom"};

}  // namespace br::BuiltInSongIds
