#!/bin/sh
# A song played by hand from the command line, in a real window under Xvfb with real X events from
# xdotool: the lane keys D F J K tap the song, a mouse click on the pause button pauses it (the
# pause panel's Resume goes on), and the result line counts every tap made while the song played,
# as a hit or a wrong tap. A screenshot of the pause panel goes to SHOTS (default: a temporary
# folder, removed). Exits 77 (skipped) when xvfb-run or xdotool is missing.
# usage: play_by_hand_in_a_window.sh BEATRIVAL [SHOTS]
. "$(dirname "$0")/run_helpers.sh"

if [ "${3:-}" != "--inside" ]; then
    for tool in xvfb-run xdotool xwd xwdtopnm pnmtopng; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    shots=${2:-$data/shots}
    run_inside_display
    exit $?
fi

rm -rf "$data"
data=$4
shots=$2
song=tutorial
log=$data/log
out=$data/out
times_logged() { [ "$(grep -c "$1" "$log")" -ge "$2" ]; }
# A press and a release of a lane key, then a pause before the next.
tap() {
    xdotool keydown --window "$window" "$1"
    sleep 0.08
    xdotool keyup --window "$window" "$1"
    sleep 0.25
}
# Whether the dialogue box's panel is on screen (its colour at a pixel of a screenshot).
dialogue_up() {
    shot dialogue
    set -- $(pngtopnm "$shots/dialogue.png" 2>/dev/null | pnmcut -left 270 -top 300 -width 1 -height 1 |
        pnmtoplainpnm | tail -n +4)
    [ $# -eq 3 ] && near "$1" 57 && near "$2" 45 && near "$3" 88
}
near() {
    d=$(($1 - $2))
    [ "${d#-}" -le 40 ]
}
# Window pixels of the 540 x 960 window: the 640 x 1137.8 canvas at 0.84375 pixels a unit.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

"$game" --song "$song" --data-dir "$data" --log-level info >"$out" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; cp "$log" "$shots"/ 2>/dev/null; rm -rf "$data"' EXIT
window=$(xdotool search --sync --onlyvisible --name "Beat Rival" | head -n 1)
[ -n "$window" ] || fail "no window"
xdotool windowmove "$window" 0 0
xdotool windowfocus "$window" 2>/dev/null || true
# The song's dialogue comes first: a lane key moves it on, line by line, until its box is gone
# (these taps come before the song and are not its taps).
wait_for 60 dialogue_up || fail "no dialogue before the song: $(tail -n 3 "$log")"
for _ in $(seq 30); do
    dialogue_up || break
    tap d
done
dialogue_up && fail "the dialogue did not close"
wait_for 60 times_logged "Game :: playing" 1 || fail "the song never started: $(tail -n 3 "$log")"

taps=0
for key in d f j k d f j k d f; do
    tap "$key"
    taps=$((taps + 1))
done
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
