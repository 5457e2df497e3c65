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
