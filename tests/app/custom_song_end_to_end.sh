#!/bin/sh
# A custom song in a development run: an audio file of our own (a sox click track) is analysed,
# the battle starts on a random song's stage, and the bot plays the notes made from the clicks to
# the result line. A file that is not audio, and a silent one, end with an error line and exit
# status 1.
# usage: custom_song_end_to_end.sh BEATRIVAL
. "$(dirname "$0")/run_helpers.sh"
command -v sox >/dev/null 2>&1 || { echo "SKIP: sox is not installed"; exit 0; }

sox -n -r 44100 -c 1 "$data/click.wav" synth 0.02 square 900 fade 0 0.02 0.015 pad 0 0.48
sox "$data/click.wav" "$data/clicks.wav" pad 1 0 repeat 24

result=$("$game" --headless --dev --custom-song "$data/clicks.wav" --autoplay \
    --data-dir "$data" 2>"$data/log" | grep '^result ') || fail "no result line: $(tail -5 "$data/log")"
echo "$result"
case "$result" in
*" outcome=complete "*" misses=0 "*) ;;
*) fail "the custom song did not play to its end without a miss: $result" ;;
esac
case "$result" in
*" perfect=0 "*) fail "no player note was made from the clicks: $result" ;;
esac
printf 'not audio\n' >"$data/notes.mp3"
sox -n -r 44100 -c 2 "$data/silence.wav" trim 0 1
for bad in notes.mp3 silence.wav; do
    if "$game" --headless --dev --custom-song "$data/$bad" --data-dir "$data" \
        >"$data/out" 2>"$data/log"; then
        fail "$bad played"
    fi
    grep -q "^beatrival: Custom song :: " "$data/log" || fail "no clear message for $bad"
done
echo "ok"
