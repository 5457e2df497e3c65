#!/bin/bash
# The player's road through a real window under Xvfb, driven only by X events (xdotool mouse
# clicks and lane keys): the title, mode select, the story-week panel, the week's first song (the
# tutorial: its dialogue before the count, its stops and explanations) played with the lane keys
# to its result, the next song from the result panel, and home from
# its pause menu. A screenshot of each screen is written to SHOTS and checked for that screen's
# own controls; the preferences (sqlite3) show that the song ended with a score and that the
# title was reached again.
# usage: menu_path_window.sh BEATRIVAL SHOTS
# Exits 77 (skipped) when Xvfb, xdotool, xwd, netpbm or sqlite3 is missing.
. "$(dirname "$0")/window_helpers.sh"
# Each step checks its own outcome and fails with its own message.
set +e
need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng pngtopnm pnmcut sqlite3

if [ -z "$inside" ]; then
    rm -rf "$shots"
    # An earlier launch: it reaches the title, which counts it, so this one goes to mode select.
    "$game" --headless --frames 200 --data-dir "$data" </dev/null >/dev/null 2>&1
    run_inside_display
    exit $?
fi

log=$shots/game.log
"$game" --data-dir "$data" >"$log" 2>&1 &
pid=$!
find_window
# A slow start (a loaded machine, a sanitizer build) takes a while to show the title.
for _ in $(seq 60); do
    sleep 0.5
    shot 1-title
    near_colour 1-title 350 790 71 216 138 && break
done
sleep 1

# Window pixels: the reference canvas of 640 x 1137.8 units drawn at 0.84375 pixels a unit.
shot 1-title
expect_colour 1-title 350 790 71 216 138 "the title's green PLAY button"
click 270 779
sleep 2.5
shot 2-mode-select
expect_colour 2-mode-select 140 270 140 92 240 "mode select's violet STORY MODE button"
click 270 270
sleep 1
shot 3-week-panel
expect_colour 3-week-panel 350 700 71 216 138 "the week panel's green PLAY button"
expect_colour 3-week-panel 400 300 255 122 92 "week 0's coral banner"
launches=$(pref number_time_play_game)
click 285 690

# The week's first song, the tutorial: the lane keys D F J K, tapped in turn until the result
# panel has stored the song's best score. Each stop of the tutorial waits for the key of its
# lane, which comes round within four taps; its explanations are tapped through the same way.
# Every scene with a progress store (the battle, the title) counts a game started.
started() { test "$(pref number_time_play_game)" -gt "$launches"; }
wait_for 30 started || fail "the battle never started"
# The tutorial's stage dialogue comes before the count: a lane key anywhere taps the box on, the
# first tap of a line completing it, the next showing the next line.
sleep 4
shot 4-dialogue
dialogue_up 4-dialogue || fail "no dialogue before the count"
tap_through_dialogue 4-dialogue
sleep 1
shot 4-battle
expect_colour 4-battle 470 51 140 92 240 "the battle's pause button"
played=0
keys=(d f j k)
prompt=
while [ -z "$(pref high_score_tutorial)" ] && [ $played -lt 600 ]; do
    key "${keys[$((played % 4))]}"
    sleep 0.22
    played=$((played + 1))
    # The first of the tutorial's explanations on show is kept as a screenshot.
    if [ -z "$prompt" ]; then
        shot 5-tutorial-prompt
        dialogue_up 5-tutorial-prompt && prompt=1
    fi
done
[ -n "$prompt" ] || fail "the tutorial showed none of its explanations"
score=$(pref high_score_tutorial)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "the song ended without a score (${score:-none})"
sleep 2
shot 6-result
expect_colour 6-result 270 220 140 92 240 "the result panel's header"
expect_colour 6-result 350 575 41 46 77 "the result panel's Next button"

# Next song, then home from its pause menu.
launches=$(pref number_time_play_game)
click 388 590
wait_for 30 started || fail "Next did not start a song"
sleep 4
shot 7-dialogue
dialogue_up 7-dialogue && tap_through_dialogue 7-dialogue
sleep 1
shot 7-next-song
expect_colour 7-next-song 470 51 140 92 240 "the next battle's pause button"
launches=$(pref number_time_play_game)
click 489 51
sleep 0.8
shot 8-paused
click 270 547
wait_for 20 started || fail "the title was not reached"
sleep 2
shot 9-title-again
expect_colour 9-title-again 350 790 71 216 138 "the title's PLAY button again"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "menu path in a window: ok (score $score after $played taps)"
