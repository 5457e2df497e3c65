#!/bin/bash
# The stage show's songs in a real window under Xvfb, each played by the bot to its result: a
# screenshot of each effect mid-song, taken on the song clock (--screenshot-time): the grand
# lantern a timed trigger brings down on "Curtain Call", the medley's second stage on "Patchwork
# Parade" and a frame of the video behind "Neon Reel". The letter game of "Curtain Call" is
# pictured when it comes up and tapped with a real mouse click on its first tile, which it
# answers. Each picture is checked at a pixel the effect changes. The screenshots stay in SHOTS.
# usage: stage_effects_in_a_window.sh BEATRIVAL SHOTS
# Exits 77 (skipped) when Xvfb, xdotool, xwd or netpbm is missing.
. "$(dirname "$0")/window_helpers.sh"
# Each step checks its own outcome and fails with its own message.
set +e
need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng pngtopnm pnmcut

if [ -z "$inside" ]; then
    rm -rf "$shots"
    # The server stays up between one song's window and the next.
    display_options=-noreset
    run_inside_display
    exit $?
fi

logged() { grep -q "$1" "$log"; }
finished() { grep -q '^result ' "$shots/$song.out"; }

# Plays SONG in the window with the bot, its screenshot taken at song second TIME as SHOT.
start() {
    song=$1
    log=$shots/$song.log
    "$game" --song "$song" --autoplay --data-dir "$data" --log-level info \
        --screenshot "$shots/$3.png" --screenshot-time "$2" >"$shots/$song.out" 2>"$log" &
    pid=$!
    find_window
}

# Waits for the song's result line; the song must be complete.
finish() {
    wait_for 120 finished || fail "$song did not reach its result"
    grep -q '^result .* outcome=complete ' "$shots/$song.out" || fail "$song: $(cat "$shots/$song.out")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    [ -s "$shots/$1.png" ] || fail "$song: no screenshot $1"
}

# Curtain Call: the grand lantern comes down at 5 s; the letter game is up from 13 s for 8 s.
start curtain_call 8 1-trigger
wait_for 60 logged 'TextGameController :: ' || fail "the letter game did not come up"
# The line is logged in the frame that puts the game up; a loaded machine may show that frame a
# while later, so the screenshot is taken again until the first tile shows (checked below).
tile_up() { shot 2-letter-game && near_colour 2-letter-game 40 395 242 107 91; }
wait_for 5 tile_up
# The first tile (world x -2.375, y 0.65 on a camera of 84.375 pixels a unit).
click 70 425
wait_for 10 logged ' == ' || fail "the letter game did not take the tap"
finish 1-trigger
expect_colour 1-trigger 420 140 253 238 205 "the grand lantern the trigger brought down"
expect_colour 2-letter-game 40 395 242 107 91 "the letter game's first tile"

start patchwork_parade 16 3-medley-second-stage
finish 3-medley-second-stage
expect_colour 3-medley-second-stage 150 470 139 147 168 "the rooftop stage's grey speaker"
grep -q 'All mod load map rooftop_static' "$log" || fail "the medley never reached its second stage"

# On the sixteenth beat the video's sky is violet (without the video it would be black).
start neon_reel 8 4-video
finish 4-video
expect_colour 4-video 20 400 47 13 66 "the video's violet sky"
grep -q 'Video :: ' "$log" && fail "the video reported a problem"

echo "stage effects in a window: ok"
