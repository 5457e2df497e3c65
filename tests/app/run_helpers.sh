# Sourced by the end-to-end checks: the program under test as $game, a fresh folder as $data
# (removed at exit), and fail, which reports and stops. A window test's run inside the display
# ("SCRIPT GAME SHOTS --inside DATA") takes over the outer run's folder as $data instead.
set -eu
game=$1
if [ "${3:-}" = --inside ]; then
    inside=1
    data=$4
else
    inside=
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
fi

# Reports, stops the game started as $pid, shows the end of its $log, and exits with failure.
fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "${log:-}" ] && [ -f "$log" ] && tail -20 "$log" >&2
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

# Exits 77 (skipped) with a message when one of the tools named is not installed.
need_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}

# Window tests: runs this script again inside a 540 x 960 Xvfb display (with the server options
# in $display_options, if any) as "SCRIPT GAME SHOTS --inside DATA", with the data folder it set
# up; the run there takes DATA over.
run_inside_display() {
    mkdir -p "$shots"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    xvfb-run -a -s "-screen 0 540x960x24 ${display_options:-}" "$0" "$game" "$shots" --inside "$data"
}

# Inside the display: a screenshot of the whole display as SHOTS/NAME.png.
shot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shots/$1.png" 2>/dev/null ||
        fail "could not take the screenshot $1"
}

# Inside the display: waits (30 s at the most) for the game's window, sets $window, moves the
# window to the display's corner, so that window and display pixels are the same, and focuses it.
find_window() {
    wait_for 30 xdotool search --onlyvisible --name "Beat Rival" >/dev/null || fail "no game window"
    window=$(xdotool search --onlyvisible --name "Beat Rival" | head -n 1)
    xdotool windowmove "$window" 0 0
    xdotool windowfocus "$window" 2>/dev/null || true
}
