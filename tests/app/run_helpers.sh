# Sourced by the end-to-end checks: the program under test as $game, a fresh folder as $data
# (removed at exit), and fail, which reports and stops.
set -eu
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it passes, for at most the seconds given.
wait_for() {
    seconds=$1
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" && return 0
        sleep 0.25
    done
    return 1
}

# Window tests: runs this script again inside a 540 x 960 Xvfb display as
# "SCRIPT GAME SHOTS --inside DATA", with the data folder it set up; the run there takes DATA over.
run_inside_display() {
    mkdir -p "$shots"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    xvfb-run -a -s '-screen 0 540x960x24' sh "$0" "$game" "$shots" --inside "$data"
}

# Inside the display: a screenshot of the whole display as SHOTS/NAME.png.
shot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shots/$1.png" 2>/dev/null ||
        fail "could not take the screenshot $1"
}
