#!/bin/sh
# Plays a song headless with no input on the desktop's simulated advert networks, set up so that
# every advert fills at once and a rewarded advert pays after two seconds. The player loses, the
# revive offer plays the rewarded interstitial to its end, and the song goes on from where it
# stopped: a song lost again and again without a single tap still reaches its end, every note
# passed. Checked on the result line and in the data folder's analytics file.
# usage: revive_on_simulated_adverts.sh BEATRIVAL
. "$(dirname "$0")/run_helpers.sh"

cat >"$data/settings.json" <<'SETTINGS'
{
  "bannerAdUnitId": "check-banner",
  "interstitialAdUnitId": "check-interstitial",
  "rewardedAdUnitId": "check-rewarded",
  "rewardedInterstitialAdUnitId": "check-revive",
  "adLoadSeconds": 0,
  "rewardedSeconds": 2
}
SETTINGS
: >"$data/empty.script"

result=$("$game" --headless --song rooftop_static --script "$data/empty.script" \
    --data-dir "$data" --log-level info 2>"$data/log" | grep '^result ') || fail "no result line"
echo "$result"
case "$result" in
*" outcome=complete "*) ;;
*) fail "the lost song did not play on to its end: $result" ;;
esac
case "$result" in
*" misses=110 "*) ;;
*) fail "not every note of the song passed: $result" ;;
esac
grep -q "Rewarded interstitial ad has presented" "$data/log" || fail "no rewarded advert was shown"

analytics="$data/analytics.jsonl"
[ -f "$analytics" ] || fail "no analytics file"
starts=$(grep -c '"status":"start","name":"song_index_' "$analytics" || true)
fails=$(grep -c '"status":"fail","name":"song_index_' "$analytics" || true)
[ "$starts" -eq 1 ] || fail "expected one start of the song, found $starts"
[ "$fails" -ge 2 ] || fail "expected the song to be lost again after a revive, found $fails losses"
# The losses are in time order.
awk -F'"time":' '/"status":"fail"/ { split($2, t, ","); if (t[1] <= last) bad = 1; last = t[1] }
    END { exit bad }' "$analytics" || fail "the losses are not in order"
echo "revive on simulated adverts: ok"
