# Sourced by the benchmark scripts that run the game in a window, with `name` (the script's),
# `build` and `game` set: outside the display made for it, the script runs itself again under a
# 540 x 960 Xvfb display, or skips with a message when xvfb-run is missing.
if [ "${BR_BENCH_IN_WINDOW:-}" != 1 ]; then
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "$name: skipped: xvfb-run is not installed (scripts/install-deps)"
        exit 0
    fi
    [ -x "$game" ] || { echo "$name: no game at $game" >&2; exit 1; }
    BR_BENCH_IN_WINDOW=1 exec xvfb-run -a -s '-screen 0 540x960x24' bash "$0" "$build"
fi
