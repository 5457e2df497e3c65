#!/bin/bash
# A house banner from a local backend on the story-week panel, in a real window under Xvfb driven
# by X events: the backend's mirror (HTTPS on 127.0.0.1, with a certificate made here and trusted
# through the operator settings) lists a promotional week with a picture; the remote-configuration
# document switches the backend and its mirror on. The week after the last one shows the banner's
# picture (screenshot in SHOTS), and a click on it opens its link through the platform's link
# opener (here a stand-in xdg-open that records the link).
# usage: house_banner_window.sh BEATRIVAL SHOTS
# Exits 77 (skipped) when Xvfb, xdotool, xwd, netpbm, openssl or python3 is missing.
. "$(dirname "$0")/window_helpers.sh"
# Each step checks its own outcome and fails with its own message.
set +e
need_tools xvfb-run xdotool xwd xwdtopnm pnmtopng pngtopnm pnmcut ppmmake openssl python3
work=$data

if [ -z "$inside" ]; then
    trap 'kill $(cat "$work/server.pid" 2>/dev/null) 2>/dev/null; rm -rf "$work"' EXIT
    rm -rf "$shots"
    mkdir -p "$shots" "$work/data" "$work/mirror" "$work/bin"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1 || exit 1
    ppmmake rgb:ff/80/20 400 170 | pnmtopng >"$work/mirror/neon.png"
    python3 "$(dirname "$0")/https_folder_server.py" "$work/cert.pem" "$work/key.pem" \
        "$work/mirror" "$work/port" 2>"$work/server.log" &
    echo $! >"$work/server.pid"
    for _ in $(seq 40); do [ -s "$work/port" ] && break; sleep 0.25; done
    port=$(cat "$work/port")
    printf '{"list":[{"gameId":"Android","adsId":"week-banner","week":"Neon Nights",%s}]}\n' \
        "\"text\":\"Neon Nights: soon\",\"url\":\"https://promo.example/neon\",\"imageUrl\":\"https://127.0.0.1:$port/neon.png\"" \
        >"$work/mirror/ads_master.json"
    printf '{"ISCLLAPI": "1", "ISUSEBSER": "1"}\n' >"$work/remote.json"
    printf '{"appId": "com.example.rival", "backupServerUrl": "https://127.0.0.1:%s", "httpCaFile": "%s", "remoteConfigAddress": "%s"}\n' \
        "$port" "$work/cert.pem" "$work/remote.json" >"$work/data/settings.json"
    # The platform's link opener on this desktop: xdg-open, here one that records the link.
    printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    # An earlier launch reaches the title, which counts it, so this one goes to mode select.
    "$game" --headless --frames 200 --data-dir "$work/data" </dev/null >/dev/null 2>&1
    PATH="$work/bin:$PATH"
    run_inside_display
    status=$?
    grep -q "GET /ads_master.json" "$work/server.log" || fail "the mirror was not asked"
    exit $status
fi

log=$shots/game.log
"$game" --data-dir "$work/data" --log-level info >"$log" 2>&1 &
pid=$!
find_window
# The title logs its quality setting as it starts.
wait_for 30 grep -q "Quality setting" "$log" || fail "the title never came"
sleep 1

# Window pixels: the reference canvas of 640 x 1137.8 units drawn at 0.84375 pixels a unit.
click 270 779  # PLAY on the title
# Mode select's banner slot asks for the list as the screen opens.
wait_for 20 grep -q "Banner + com.example.rival.Android - week-banner : " "$log" ||
    fail "mode select did not receive the banner list"
sleep 1
click 270 270  # STORY MODE
sleep 1.5
# Ten story weeks: the eleventh is the promotional one.
for _ in $(seq 10); do
    click 491 278
    sleep 0.5
done
wait_for 20 grep -q "Show banner " "$log" || fail "the promotional week was not shown"
wait_for 20 grep -q "Downloaded finish" "$log" || fail "the banner's picture never arrived"
sleep 1
shot week-panel-banner
expect_colour week-panel-banner 270 412 255 128 32 "the banner's orange picture"
click 270 412
wait_for 10 test -s "$work/opened" || fail "the banner's link was not opened"
[ "$(cat "$work/opened")" = "https://promo.example/neon" ] || fail "opened $(cat "$work/opened")"
grep -q "Links :: opening https://promo.example/neon" "$log" || fail "the link was not logged"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "house banner in a window: ok"
