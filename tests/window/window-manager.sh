# shellcheck shell=bash
# What the tests of a window under a window manager share: the game's data folder, a window manager, the game in
# a window of its own, and clicks on its picture. Sourced by them.
source "$(dirname "${BASH_SOURCE[0]}")/clicks.sh"
data=$(mktemp -d)
game=
openbox --startup "touch '$data/window-manager'" >/dev/null 2>&1 &
wm=$!
trap 'kill $game $wm 2>/dev/null || true; rm -rf "$data"' EXIT
timeout 60 sh -c "until [ -e '$data/window-manager' ]; do sleep 0.1; done"
desktop=$(xdotool getdisplaygeometry | tr ' ' x)
