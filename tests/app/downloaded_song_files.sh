#!/bin/sh
# A song's files downloaded into the data folder, played headless by the bot: a chart and an
# instrumental there are the ones played (the chart's own notes are counted on the result line,
# and the log names the data folder as its source); a damaged downloaded instrumental gives way
# to the built-in one; and a song whose instrumental is nowhere ends with one error line and a
# failed exit instead of waiting for ever.
# usage: downloaded_song_files.sh BEATRIVAL BUILD_ASSETS
. "$(dirname "$0")/run_helpers.sh"
built=$(cd "$2" && pwd)
song=tutorial

# Five player notes and two of the opponent's, the last at 6 s.
note() {
    printf '{"start_time":0,"end_time":0,"speed":1,"offset_time":0,"notes":[[{"num":1,"note_id":%s,' "$1"
    printf '"mustHitSection":%s,"note_tag":"","length":0,"size_y":0,"start_time":%s,' "$2" "$3"
    printf '"notes":[{"note_id":%s,"vol":1,"start_time":%s,"length":0}]}]]}' "$1" "$3"
}
{
    printf '{"bpm":120,"speed_offset":0,"num_note":7,"min_length":0,"max_length":0,'
    printf '"songName":"Downloaded","singer":"Tester","track_1":['
    note 0 true 2.0; printf ','; note 1 false 2.5; printf ','; note 2 true 3.0; printf ','
    note 3 true 3.5; printf ','; note 0 false 4.0; printf ','; note 1 true 5.0; printf ','
    note 2 true 6.0
    printf ']}'
} >"$data/$song.json"
mkdir -p "$data/MusicData"
cp "$built/MusicData/warm_up_loop_Inst.mp3" "$data/MusicData/${song}_Inst.mp3"

status=0
"$game" --headless --song "$song" --autoplay --data-dir "$data" --log-level info \
    >"$data/out" 2>"$data/log" || status=$?
[ "$status" -eq 0 ] || fail "the downloaded song failed ($status): $(tail -n 3 "$data/log")"
result=$(grep '^result ' "$data/out") || fail "no result line for the downloaded song"
case "$result" in
*" outcome=complete score="*" misses=0 perfect=5 good=0 cool=0 bad=0 "*) ;;
*) fail "the downloaded chart was not the one played: $result" ;;
esac
grep -q "Chart :: $song :: from the data folder" "$data/log" || fail "the log does not name the chart's source"
grep -q "file://$data/MusicData/${song}_Inst.mp3" "$data/log" || fail "the downloaded instrumental was not loaded"

# A download cut short: not audio at all. The built-in instrumental plays instead.
rm "$data/$song.json"
head -c 3000 /dev/urandom >"$data/MusicData/${song}_Inst.mp3"
status=0
"$game" --headless --song "$song" --autoplay --data-dir "$data" --log-level info \
    >"$data/out" 2>"$data/log" || status=$?
[ "$status" -eq 0 ] || fail "the damaged download stopped the song ($status): $(tail -n 3 "$data/log")"
grep -q '^result .* outcome=complete ' "$data/out" || fail "no result after a damaged download"
grep -q "cannot be decoded" "$data/log" || fail "the damaged download was not reported"
grep -q "Chart :: $song :: built in" "$data/log" || fail "the built-in chart was not used"

# No instrumental anywhere: the assets without the song's audio, the download removed.
rm "$data/MusicData/${song}_Inst.mp3"
assets=$data/assets
mkdir -p "$assets"
cp -rs "$built/." "$assets/"
rm "$assets/MusicData/${song}_Inst.mp3"
status=0
BEATRIVAL_ASSETS="$(cd "$(dirname "$0")/../../assets" && pwd):$assets" "$game" --headless --song "$song" \
    --data-dir "$data" >"$data/out" 2>"$data/log" || status=$?
[ "$status" -ne 0 ] || fail "a song without audio ended with status 0"
grep -q '^result ' "$data/out" && fail "a song without audio printed a result"
grep -q "^beatrival: the song $song cannot be played: its audio could not be loaded" "$data/log" ||
    fail "no clear error for the missing audio: $(tail -n 3 "$data/log")"
echo "downloaded song files: ok"
