#!/bin/sh
# A song played by hand from the command line, in a real window under Xvfb with real X events from
# xdotool: the lane keys D F J K tap the song, a mouse click on the pause button pauses it (the
# pause panel's Resume goes on), and the result line counts every tap made while the song played,
# as a hit or a wrong tap. A screenshot of the pause panel goes to SHOTS (default: a temporary
# folder, removed). Exits 77 (skipped) when xvfb-run, xdotool, xwd or netpbm is missing.
# usage: play_by_hand_in_a_window.sh BEATRIVAL [SHOTS]
. "$(dirname "$0")/window_helpers.sh"

if [ -z "$inside" ]; then
    need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng pngtopnm pnmcut
    run_inside_display
    exit $?
fi

song=tutorial
log=$data/log
out=$data/out
times_logged() { [ "$(grep -c "$1" "$log")" -ge "$2" ]; }
# A press and a release of a lane key, then a pause before the next.
tap() {
    key "$1"
    sleep 0.25
}

"$game" --song "$song" --data-dir "$data" --log-level info >"$out" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; cp "$log" "$shots"/ 2>/dev/null; rm -rf "$data"' EXIT
find_window
# The song's dialogue comes first: a lane key moves it on, line by line, until its box is gone
# (these taps come before the song and are not its taps).
wait_for_dialogue dialogue 60 || fail "no dialogue before the song"
tap_through_dialogue dialogue
wait_for 60 times_logged "Game :: playing" 1 || fail "the song never started: $(tail -n 3 "$log")"

taps=0
for key in d f j k d f j k d f; do
    tap "$key"
    taps=$((taps + 1))
done
# Window pixels of the 540 x 960 window: the 640 x 1137.8 canvas at 0.84375 pixels a unit.
click 489 51 # the pause button, at the top right
wait_for 5 times_logged "Game :: paused" 1 || fail "the click on the pause button did not pause"
sleep 0.5
shot paused
# Keys while paused are not taps of the song.
tap d
tap k
click 270 463 # the pause panel's Resume
wait_for 10 times_logged "Game :: playing" 2 || fail "Resume did not play on"
for key in k j f d k j f d; do
    tap "$key"
    taps=$((taps + 1))
done

# The rest of the song plays itself out to its result (or to the game over).
wait_for 240 grep -q '^result ' "$out" || fail "no result line: $(tail -n 3 "$log")"
result=$(grep '^result ' "$out")
echo "$result"
counted=0
for field in perfect good cool bad wrong; do
    n=$(echo "$result" | sed "s/.* $field=\([0-9]*\).*/\1/")
    counted=$((counted + n))
done
[ "$counted" -eq "$taps" ] || fail "$taps taps made, $counted counted: $result"
kill "$pid"
echo "play by hand in a window: ok ($taps taps)"
