#!/usr/bin/env bash
# Plays the real window under a virtual display, with a real mouse and keyboard and no sound card.
# Leaves its screenshots in build/window-test.
set -euo pipefail
[ -n "${IN_VIRTUAL_DISPLAY:-}" ] ||
    IN_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' "$0"

build=$(realpath "$(dirname "$0")/../../build")
work=$build/window-test
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

fail() { echo "window test: $*" >&2; exit 1; }
eventually() {
    for _ in $(seq 300); do "$@" && return; sleep 0.1; done
    fail "never came true: $*"
}
start() {
    "$@" >log 2>&1 &
    window=$(timeout 30 xdotool search --sync --onlyvisible --name Tamboro)
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
stop() { kill %% && wait; }
# Takes a point on the stage.
click() { xdotool mousemove --window "$window" $(($1 * HEIGHT / 1334)) $(($2 * HEIGHT / 1334)) click 1; sleep 1; }
shot() { import -window "$window" "$1.png"; }
sent() { grep -qs "$1" save/app-events.jsonl; }
stored() { tr -d '\\' <save/preferences.json | grep -qF "$1"; }

"$build/tamboro" --lang fr 2>/dev/null && fail "a bad option was accepted"
cp "$build/tamboro" without-package
./without-package --save save 2>log && fail "it started without its package"
grep -q "package is missing" log || fail "a missing package was not explained"

start "$build/gallery"
click 250 530 && xdotool type "Hi!" && sleep 0.5
shot gallery
stop

start "$build/tamboro" --lang en --save save
eventually sent game_open && sleep 1
shot 1-title
click 375 990 && eventually sent game_list
shot 2-list
click 120 270 && eventually sent game_play_2
click 600 1030 && shot 3-level
click 650 80 && eventually stored '"keys":2'
shot 4-hint
click 660 425
xdotool key Down && eventually stored '{"index":1,"state":2,"tipshowed":true}'
sleep 3 && shot 5-win
click 375 1015 && eventually sent game_over_reward
shot 6-video
eventually stored '{"index":2,"state":1'
stop

start "$build/tamboro" --lang zh --save save
eventually sent game_buydialog_show && sleep 1
shot 7-restart
stored '"keys":3' && stored '{"index":1,"state":2,"tipshowed":true}' || fail "the restart lost progress"
stop
echo "window test passed"
