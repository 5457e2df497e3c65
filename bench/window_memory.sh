#!/usr/bin/env bash
# The game's memory over one whole battle in a window: the largest song of the game (the one with
# the longest instrumental) played by the bot in a 540 x 960 window under Xvfb, with the peak
# resident set of the game's own process (the X server's is not counted; target: 150 MB or less).
# The run ends at the result line. With BR_BENCH_BRIEF=1 it plays the song's first 20 seconds
# instead, through the same path. Fails when the game fails or the song does not reach its end;
# skips with a message when xvfb-run is missing.
# Usage: bash bench/window_memory.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: window_memory.sh BUILD_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
game=$build/src/beatrival
brief=${BR_BENCH_BRIEF:-0}

name=window_memory
source "$source_dir/bench/in_window.bash"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    echo "window_memory: $*" >&2
    [ -s "$data/err" ] && tail -n 20 "$data/err" >&2
    exit 1
}

# The song of the list whose instrumental is the largest file among the asset folders.
song=
best=0
while IFS=$'\t' read -r id _; do
    for root in "$source_dir/assets" "$build/assets"; do
        file=$root/MusicData/${id}_Inst.mp3
        [ -f "$file" ] || continue
        size=$(stat -c %s "$file")
        if [ "$size" -gt "$best" ]; then
            best=$size
            song=$id
        fi
    done
done < <("$game" --headless --list-songs --data-dir "$data/list")
[ -n "$song" ] || fail "the song list names no song with an instrumental"

# Frames bound the run: a song is a few minutes at 60 frames a second, a brief run 20 seconds.
frames=$((brief == 1 ? 1200 : 60 * 60 * 10))
"$game" --song "$song" --autoplay --frames "$frames" --data-dir "$data/game" \
    >"$data/out" 2>"$data/err" &
pid=$!

# The peak resident set (VmHWM) is read from the running process: once the song ends (the
# result line) the game is told to close, and the last reading stands.
# Beside it, the largest share seen of memory mapped from files (the program and its libraries:
# a software GL driver's code is most of it) and of the rest (heaps, pictures in the driver).
peak_kb=0
file_kb=0
anon_kb=0
ended=0
while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && peak_kb=$hwm
    read -r anon file < <(awk '/^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 }
        END { print a + 0, f + 0 }' "/proc/$pid/status" 2>/dev/null || echo "0 0")
    [ "${anon:-0}" -gt "$anon_kb" ] && anon_kb=$anon
    [ "${file:-0}" -gt "$file_kb" ] && file_kb=$file
    if [ "$ended" -eq 0 ] && grep -q '^result ' "$data/out"; then
        ended=1
        sleep 1  # the result panel opens and loads its pictures
        hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$hwm" ] && peak_kb=$hwm
        kill -TERM "$pid"
    fi
    sleep 0.2
done
status=0
wait "$pid" || status=$?

[ "$status" -eq 0 ] || fail "the game exited with status $status"
if [ "$brief" -ne 1 ]; then
    grep -q '^result .*outcome=complete' "$data/out" ||
        fail "the battle of $song did not reach its result: $(cat "$data/out")"
fi
[ "$peak_kb" -gt 0 ] || fail "no resident set was read from the game"

part=$([ "$brief" -eq 1 ] && echo "first 20 s" || echo "whole battle")
printf 'window_memory: %s (%s), 540x960 window: peak resident set %d MB' \
    "$song" "$part" $((peak_kb * 1024 / 1000000))
printf ' (at most %d MB mapped from files, %d MB of the rest)\n' \
    $((file_kb * 1024 / 1000000)) $((anon_kb * 1024 / 1000000))
