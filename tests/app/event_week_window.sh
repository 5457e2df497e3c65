#!/bin/bash
# The first launch and the event, in a real window under Xvfb driven only by X events (xdotool
# mouse clicks and keys): the very first PLAY opens the tutorial, whose dialogue comes before the
# count and whose explanations stop the song; the player leaves it from the pause menu, opens the
# event from mode select, plays its first week (both songs, the first with its dialogue before
# the count, the second with its dialogue after the song; each song is ended with the development
# key F6 once it plays), comes back to the event screen, claims the week's rewards with NEXT and
# picks the rewarded character on the selection screen. Screenshots of each step go to SHOTS; the preferences (sqlite3) show the
# week finished, the rewards received once and the character in use.
# usage: event_week_window.sh BEATRIVAL SHOTS
# Exits 77 (skipped) when Xvfb, xdotool, xwd, netpbm or sqlite3 is missing.
. "$(dirname "$0")/window_helpers.sh"
# Each step checks its own outcome and fails with its own message.
set +e
need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng pngtopnm pnmcut sqlite3

if [ -z "$inside" ]; then
    rm -rf "$shots"
    run_inside_display
    exit $?
fi

log=$shots/game.log
started() { test "$(pref number_time_play_game)" -gt "$launches"; }

"$game" --dev --data-dir "$data" >"$log" 2>&1 &
pid=$!
find_window
sleep 3

# The very first launch: PLAY opens the tutorial.
title_up() {
    shot 01-title
    near_colour 01-title 350 790 71 216 138
}
wait_for 20 title_up || fail "the title's green PLAY button never showed"
launches=$(pref number_time_play_game)
launches=${launches:-0}
click 270 779
wait_for 30 started || fail "the tutorial never started"
wait_for_dialogue 02-tutorial-dialogue 15 || fail "no dialogue before the tutorial's count"
tap_through_dialogue 02-tutorial-dialogue
# Left alone, the song stops at the first note with an explanation.
wait_for_dialogue 03-tutorial-prompt 30 || fail "the tutorial showed no explanation"
tap_through_dialogue 03-tutorial-prompt
sleep 1
shot 04-tutorial-on

# Home from the pause menu, then PLAY again: mode select, and the event.
launches=$(pref number_time_play_game)
click 489 51
sleep 0.8
click 270 547
wait_for 20 started || fail "the title was not reached"
wait_for 20 title_up || fail "the title's PLAY button did not show again"
click 270 779
sleep 2.5
shot 05-mode-select
expect_colour 05-mode-select 140 270 140 92 240 "mode select's violet STORY MODE button"
click 270 471
sleep 2
shot 06-event
expect_colour 06-event 350 905 71 216 138 "the event screen's green NEXT button"

# Week 0: its two songs, the first with its dialogue, each ended with F6 once it plays.
# play_song NAME BEFORE AFTER [X Y]: clicks (X, Y) to start the song, taps its dialogue before the
# count through when BEFORE is "yes", lets the count run, ends the song with F6 once it plays and
# taps the dialogue after it through when AFTER is "yes".
play_song() {
    launches=$(pref number_time_play_game)
    [ $# -ge 5 ] && click "$4" "$5"
    wait_for 30 started || fail "$1 never started"
    if [ "$2" = yes ]; then
        wait_for_dialogue "$1-dialogue" 15 || fail "$1 showed no dialogue before its count"
        tap_through_dialogue "$1-dialogue"
    fi
    sleep 4.5
    shot "$1-battle"
    key F6
    if [ "$3" = yes ]; then
        wait_for_dialogue "$1-after" 8 || fail "$1 showed no dialogue after the song"
        tap_through_dialogue "$1-after"
    fi
    sleep 3
    shot "$1-result"
    expect_colour "$1-result" 270 220 140 92 240 "the result panel's header after $1"
}
play_song 07-first-song yes no 270 884
play_song 08-second-song no yes 388 590
# The week is over: Next leads back to the event screen, the week finished.
click 388 590
wait_for 20 pref_is moon_faircurrent-week-unlock 1 || fail "the event's week 0 was not finished"
sleep 2
shot 09-event-week-done
[ -z "$(pref moon_fair_reward_0)" ] || fail "the rewards were received before the claim"

# NEXT claims the rewards (a double click claims once), then the screen reloads.
click 270 884
click 270 884
wait_for 10 pref_is moon_fair_reward_0 1 || fail "the week's rewards were not received"
sleep 0.5
shot 10-rewards-received
pref_is UnlockCharacterrico_lantern 1 || fail "the player reward was not unlocked"
pref_is NOTE-UnlockCharacterpaper 1 || fail "the note-skin reward was not unlocked"
[ "$(grep -c 'receive_reward_week_0' "$data/analytics.jsonl")" = 1 ] ||
    fail "the rewards were claimed more than once"
sleep 5
shot 11-event-claimed

# The reward on the selection screen: back to mode select, free play, Characters, the third
# player cell (Lantern Jacket), USE.
click 59 59
sleep 2.5
click 270 370
sleep 3
click 468 59
sleep 2
click 297 793
sleep 1
shot 12-selection
click 270 683
wait_for 10 pref_is InUseCharacter rico_lantern || fail "the rewarded character could not be used"
shot 13-selected

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "event week in a window: ok"
