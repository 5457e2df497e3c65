#!/bin/sh
# A song of the content-pack week played headless with the bot: its pack is fetched from the
# local pack store (the build's packs folder) into the data folder and the song plays to its
# result line; without a pack store the run ends with a clear message and a non-zero exit.
# usage: content_pack_song.sh BEATRIVAL PACK_STORE
. "$(dirname "$0")/run_helpers.sh"
store=$2

mkdir "$data/none"
if "$game" --headless --song gearwork_waltz --autoplay --data-dir "$data/none" \
    >"$data/none.out" 2>"$data/none.log"; then
    fail "a pack song without a pack store succeeded"
fi
grep -q "content pack 'clock_town' of 'gearwork_waltz' could not be fetched" "$data/none.log" ||
    fail "no clear message without a pack store"
grep -q '^result ' "$data/none.out" && fail "a result line without the pack"

mkdir "$data/store"
printf '{"packStoreAddress": "%s"}\n' "$store" >"$data/store/settings.json"
result=$("$game" --headless --song gearwork_waltz --autoplay --data-dir "$data/store" \
    2>"$data/store.log" | grep '^result ') || fail "no result line with the pack store"
case "$result" in
*"song=gearwork_waltz "*" outcome=complete "*) ;;
*) fail "$result" ;;
esac
[ -f "$data/store/packs/clock_town/index.json" ] || fail "the pack is not in the data folder"
ls -a "$data/store/packs" | grep -q incoming && fail "a partial pack was left behind"
echo "content pack song: ok"
