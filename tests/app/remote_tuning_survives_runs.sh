#!/bin/sh
# The operator's remote-configuration document changes the tuning of a headless run, a value that
# would break play is refused, and the next run, without the document, starts from the cached
# values.
# usage: remote_tuning_survives_runs.sh BEATRIVAL
. "$(dirname "$0")/run_helpers.sh"

printf '{"DBSPEED": "9.5", "MAXHEL": "0", "SDWEEKSRT": "21"}\n' >"$data/remote.json"
printf '{"remoteConfigAddress": "%s"}\n' "$data/remote.json" >"$data/settings.json"
"$game" --headless --frames 30 --log-level info --data-dir "$data" </dev/null >/dev/null \
    2>"$data/first.log" || fail "the first run failed"
grep -q "Remote config :: 3 values arrived" "$data/first.log" || fail "the document was not read"
grep -q "DBSPEED = 9.5" "$data/first.log" || fail "the note speed was not applied"
grep -q "Remote tuning value refused :: MAXHEL" "$data/first.log" ||
    fail "a health maximum of 0 was not refused"

rm "$data/settings.json" "$data/remote.json"
"$game" --headless --frames 30 --log-level info --data-dir "$data" </dev/null >/dev/null \
    2>"$data/second.log" || fail "the second run failed"
grep -q "DBSPEED = 9.5" "$data/second.log" || fail "the second run lost the cached note speed"
grep -q "Remote config :: fresh values applied" "$data/second.log" &&
    fail "the second run had no source, yet took fresh values"
echo "remote tuning survives runs: ok"
