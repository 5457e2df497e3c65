#!/bin/sh
# Plays every story song of the built-in song list headless with the bot: each must reach its
# result with no miss and every player note PERFECT, and leave its best score in the preferences.
# Songs of a content pack are not in the build and are left to the pack's own checks.
# usage: autoplay_every_story_song.sh BEATRIVAL SQLITE3
. "$(dirname "$0")/run_helpers.sh"
sqlite=$2

songs=$("$game" --list-songs 2>/dev/null | cut -f1)
[ -n "$songs" ] || fail "no songs listed"
played=0
for song in $songs; do
    # A song of a content pack needs a pack store, which this run has none of: it ends at once
    # saying so and is passed over. The frame limit (longer than any song) stops a run that hangs.
    result=$("$game" --headless --frames 12000 --song "$song" --autoplay --data-dir "$data" \
        2>"$data/log" | grep '^result ') || {
        grep -q "content pack .* could not be fetched" "$data/log" && continue
        fail "$song: no result line"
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
echo "autoplay of every story song: $played songs ok"
