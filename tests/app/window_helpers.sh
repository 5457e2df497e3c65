# Sourced by the window tests ("SCRIPT GAME [SHOTS]"): run_helpers.sh, the folder for screenshots
# as $shots (SHOTS, or one in the data folder), and, for the run inside the display, the
# preferences, the pixels of screenshots, clicks, keys and the dialogue box. Once the game's
# window is up, find_window sets $window.
. "$(dirname "$0")/run_helpers.sh"
shots=${2:-$data/shots}

pref() {
    sqlite3 -cmd '.timeout 2000' "$data/preferences.db" \
        "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null
}
pref_is() { [ "$(pref "$1")" = "$2" ]; }

# The colour at a pixel of a screenshot, as "r g b".
pixel() {
    pngtopnm "$shots/$1.png" 2>/dev/null | pnmcut -left "$2" -top "$3" -width 1 -height 1 |
        pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# True when the two numbers are within 40 of each other.
near() {
    d=$(($1 - $2))
    [ "${d#-}" -le 40 ]
}

# near_colour SHOT X Y R G B: true when the pixel is within 40 of the colour in every channel.
near_colour() {
    # shellcheck disable=SC2046 # the pixel's three channels become three arguments
    set -- "$4" "$5" "$6" $(pixel "$1" "$2" "$3")
    [ $# -eq 6 ] && near "$4" "$1" && near "$5" "$2" && near "$6" "$3"
}

# expect_colour SHOT X Y R G B WHAT: fails unless the pixel is near the colour.
expect_colour() {
    near_colour "$@" || fail "$1 at $2,$3 is ($(pixel "$1" "$2" "$3")), not near ($4 $5 $6): $7"
}

# A press and a release of the left button at a window pixel.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# A press and a release of a key in the game's window.
key() {
    xdotool keydown --window "$window" "$1"
    sleep 0.08
    xdotool keyup --window "$window" "$1"
}

# The dialogue box's panel is up in the screenshot: its teal header band over its purple face.
dialogue_up() { near_colour "$1" 270 130 31 143 148 && near_colour "$1" 270 300 57 45 88; }

# Taps a dialogue through with a lane key, a screenshot after each tap, until its box is gone.
tap_through_dialogue() {
    for _ in $(seq 24); do
        key d
        sleep 0.3
        shot "$1-tapped"
        dialogue_up "$1-tapped" || return 0
    done
    fail "the dialogue of $1 did not close"
}

# Screenshots every half second until a dialogue box is up; false after the seconds given.
wait_for_dialogue() {
    for _ in $(seq $(($2 * 2))); do
        shot "$1"
        dialogue_up "$1" && return 0
        sleep 0.5
    done
    return 1
}
