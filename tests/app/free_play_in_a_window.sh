#!/bin/sh
# Free play as a player uses it, in a real window under Xvfb with real X events from xdotool:
# from the title to free play, a search typed without diacritics finds "Cá Voi Trên Mái Nhà",
# the song is made a favourite, another note skin and stage are chosen on the selection screen,
# and the locked song is unlocked through the simulated rewarded advert, which plays it on the
# chosen stage with the chosen skin. A second start finds the favourite and the unlock again.
# Screenshots of the list, the search, the selection panel, the battle and the list after the
# restart go to SHOTS (default: a temporary folder, removed). Exits 77 (skipped) when xvfb-run,
# xdotool, xwd, netpbm or sqlite3 is missing.
# usage: free_play_in_a_window.sh BEATRIVAL [SHOTS]
. "$(dirname "$0")/window_helpers.sh"

if [ -z "$inside" ]; then
    need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng sqlite3
    # Rewarded adverts load at once and pay after two seconds; no interstitial or banner unit is
    # set, so no other advert covers the screen.
    cat >"$data/settings.json" <<'SETTINGS'
{
  "rewardedAdUnitId": "check-rewarded",
  "adLoadSeconds": 0,
  "rewardedSeconds": 2,
  "interstitialSeconds": 0.5
}
SETTINGS
    # One launch already counted: the title leads to mode select, not into the tutorial.
    "$game" --headless --frames 600 --data-dir "$data" >/dev/null 2>&1 || fail "the first start failed"
    launches=$(sqlite3 "$data/preferences.db" "select value from prefs where key = 'number_time_play_game'")
    [ "${launches:-0}" -ge 1 ] || fail "the first start counted no launch"
    run_inside_display
    exit $?
fi

# Inside the display: the outer run's data folder, set up above.
song=ca_voi_tren_mai_nha
logged() { grep -q "$2" "$data/log.$1"; }
# A click at canvas units (640 x 1137.8), drawn at window pixels (540 x 960), then a pause.
click_canvas() {
    xdotool mousemove --window "$window" "$(( $1 * 27 / 32 ))" "$(( $2 * 27 / 32 ))" click 1
    sleep "${3:-1}"
}
start() {
    "$game" --data-dir "$data" --log-level info >"$data/out" 2>"$data/log.$1" &
    pid=$!
    find_window
    # A slow start (a sanitizer build) may miss a press: the title's PLAY and mode select's FREE
    # PLAY are pressed again until free play is up; a press that lands elsewhere does nothing.
    for _ in 1 2 3 4 5 6; do
        sleep 2
        click_canvas 320 888 2  # the title's PLAY
        click_canvas 320 438 0  # mode select's FREE PLAY
        wait_for 6 logged "$1" "Free play :: LevelSelect" && sleep 1 && return 0
    done
    fail "free play did not open: $(tail -n 3 "$data/log.$1")"
}
trap 'kill "$pid" 2>/dev/null; cp "$data"/log.* "$shots"/ 2>/dev/null; rm -rf "$data"' EXIT

start first
shot list

click_canvas 220 240            # the search field
xdotool type --delay 60 "ca voi"
wait_for 10 logged first 'Free play :: search "ca voi" :: 1 songs' ||
    fail "the search did not find the song: $(grep 'search' "$data/log.first" | tail -n 2)"
sleep 1
shot search
click_canvas 558 454            # the first row's favourite mark
wait_for 5 pref_is "favorite_song_$song" 1 || fail "the song is not a favourite"

click_canvas 555 70 2           # Characters
click_canvas 372 170 2          # the Notes tab
click_canvas 206 940 2          # the second skin, Orbit
click_canvas 320 810 1          # USE
wait_for 5 pref_is NOTE-InUseCharacter orbit || fail "the Orbit skin is not in use"
shot selection
click_canvas 477 170 3          # the Stage tab; the list fills one song a step
click_canvas 206 940 2          # the second stage, First Beat's
click_canvas 320 810 1          # USE
wait_for 5 pref_is MAP-InUseCharacter tutorial || fail "First Beat's stage is not in use"
click_canvas 580 70 1           # close

[ "$(pref "unlock_song_$song")" != 1 ] || fail "the song was unlocked before its advert"
click_canvas 470 655 1          # the first row's Watch ad
played() { grep -q "\"FreePlay:PlaySong:$song\"" "$data/analytics.jsonl"; }
wait_for 30 pref_is "unlock_song_$song" 1 && wait_for 10 played ||
    fail "the advert did not unlock and play the song: $(tail -n 5 "$data/log.first")"
# The battle deletes the stage choice once it has put the chosen stage up.
wait_for 60 pref_is MAP-InUseCharacter "" || fail "the battle did not take the chosen stage"
sleep 5
shot battle
grep -q "\"FreePlay:WatchAds:$song\"" "$data/analytics.jsonl" || fail "no watched advert for $song"
kill "$pid"
wait "$pid" 2>/dev/null || true

start second
click_canvas 240 160 0          # the Favourites tab
wait_for 10 logged second "Free play :: tab 2 :: 1 songs" ||
    fail "the favourite is gone after the restart: $(grep 'tab' "$data/log.second" | tail -n 2)"
sleep 1
shot restart
[ "$(pref "unlock_song_$song")" = 1 ] || fail "the unlock is gone after the restart"
kill "$pid"
echo "free play in a window: ok"
