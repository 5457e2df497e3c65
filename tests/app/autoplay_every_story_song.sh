#!/bin/sh
# Plays every song of the built-in song list headless with the bot: each story song must reach its
# result with no miss and every player note PERFECT, and leave its best score in the preferences.
# A song of a content pack is not in the build: its run must end with an error line and a failed
# exit, never wait for ever.
# usage: autoplay_every_story_song.sh BEATRIVAL SQLITE3
. "$(dirname "$0")/run_helpers.sh"
sqlite=$2

songs=$("$game" --list-songs 2>/dev/null | cut -f1)
[ -n "$songs" ] || fail "no songs listed"
played=0
unplayable=0
for song in $songs; do
    # Every run ends by itself; the frame limit (minutes of game time, longer than any song) only
    # turns a run that never would into a failure here.
    status=0
    "$game" --headless --frames 12000 --song "$song" --autoplay --data-dir "$data" \
        >"$data/out" 2>"$data/log" || status=$?
    result=$(grep '^result ' "$data/out") || {
        # A song of a content pack needs a pack store, which this run has none of: one clear error
        # line and a failed exit.
        [ "$status" -ne 0 ] && grep -q "^beatrival: the content pack .* of '$song' could not be fetched" "$data/log" ||
            fail "$song: neither a result nor an error (status $status): $(tail -n 2 "$data/log")"
        unplayable=$((unplayable + 1))
        continue
    }
    case "$result" in
    *" outcome=complete "*" misses=0 "*" good=0 cool=0 bad=0 "*) ;;
    *) fail "$song: $result" ;;
    esac
    score=$(echo "$result" | sed 's/.* score=\([0-9]*\).*/\1/')
    stored=$("$sqlite" "$data/preferences.db" "select value from prefs where key = 'high_score_$song';")
    [ -n "$stored" ] && [ "$stored" -ge "$score" ] || fail "$song: best score $score not stored ($stored)"
    played=$((played + 1))
done
[ "$played" -ge 20 ] || fail "only $played songs played"
echo "autoplay of every story song: $played songs ok, $unplayable content-pack songs refused"
