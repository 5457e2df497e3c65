#!/bin/sh
# Runs the built program headless over one data folder and reads its preference database with
# the sqlite3 tool: a console command's week unlock reaches disk at a normal quit, a second run
# keeps it, and a damaged database is moved aside at start while play goes on.
# usage: progress_survives_runs.sh BEATRIVAL
. "$(dirname "$0")/run_helpers.sh"

value() {
    sqlite3 "$1/preferences.db" "SELECT value FROM prefs WHERE key = '$2'"
}

# The first run plays a song: its battle holds the run's first progress store, which makes the
# first-run unlocks. The second reaches the title screen, which counts the launch.
printf 'uw 3\n' | "$game" --headless --frames 30 --song tutorial --data-dir "$data/one" 2>/dev/null
[ "$(value "$data/one" current-week-unlock)" = 3 ] || fail "uw 3 did not reach the database"
[ "$(value "$data/one" unlock_song_tutorial)" = 1 ] || fail "the first-run unlock is missing"

"$game" --headless --frames 200 --data-dir "$data/one" </dev/null 2>/dev/null
[ "$(value "$data/one" current-week-unlock)" = 3 ] || fail "a second run lost the week"
[ "$(value "$data/one" number_time_play_game)" = 2 ] || fail "the games-started count is not 2"

mkdir "$data/two"
printf 'not a database at all, just text that fills a page or so\n' >"$data/two/preferences.db"
printf 'uw 2\n' | "$game" --headless --frames 30 --data-dir "$data/two" 2>/dev/null
[ -f "$data/two/preferences.db.damaged" ] || fail "the damaged database was not moved aside"
[ "$(value "$data/two" current-week-unlock)" = 2 ] || fail "play did not go on after the damage"
echo "progress survives runs: ok"
