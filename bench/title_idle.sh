#!/usr/bin/env bash
# The game's processor time while it idles on its title screen in a 540 x 960 window under Xvfb:
# the share of one core it takes over 10 seconds (4 with BR_BENCH_BRIEF=1), from 6 seconds after
# its start, with the renderer that drew it (the graphics device, with vsync, or the software
# canvas on a machine without one). Target: a tenth of a core with vsync; without vsync the
# frame pacer keeps the display's rate. Skips with a message when xvfb-run is missing.
# Usage: bash bench/title_idle.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: title_idle.sh BUILD_DIR}
game=$build/src/beatrival
brief=${BR_BENCH_BRIEF:-0}
name=title_idle
source "$(dirname "$0")/in_window.bash"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
seconds=$((brief == 1 ? 4 : 10))

"$game" --log-level info --data-dir "$data/game" >/dev/null 2>"$data/err" &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 6
kill -0 "$pid" 2>/dev/null || { tail -n 20 "$data/err" >&2; echo "title_idle: the game ended" >&2; exit 1; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
renderer=$(grep -o 'drawn by [^\\]*' "$data/err" | head -n 1 | sed 's/^drawn by //')
share=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f", t / hz / s }')
echo "title_idle: ${share} of a core over ${seconds} s on the title, drawn by ${renderer:-an unknown renderer}"
