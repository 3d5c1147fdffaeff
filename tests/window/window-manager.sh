# shellcheck shell=bash
# What the tests of a window under a window manager share: the game's data folder, a window manager, the game in
# a window of its own, and clicks on its picture. Sourced by them.
data=$(mktemp -d)
game=
openbox --startup "touch $data/window-manager" >/dev/null 2>&1 &
wm=$!
trap 'kill $game $wm 2>/dev/null || true; rm -rf "$data"' EXIT
timeout 60 sh -c "until [ -e '$data/window-manager' ]; do sleep 0.1; done"
desktop=$(xdotool getdisplaygeometry | tr ' ' x)

start_game() {
    ALSOFT_DRIVERS=absent SDL_VIDEODRIVER=x11 "$1" --data-dir "$data" 2>>"$data/log" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tumbleborn$' | head -n 1)
}

stop_game() {
    kill -TERM $game
    wait $game
}

fail() {
    echo "$1" >&2
    cat "$data/log" >&2
    exit 1
}

# The window's size, as the window manager sees it.
size_of() {
    xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'
}

# Waits up to that many seconds for the window to take the size.
await_size() {
    local deadline=$((SECONDS + $2))
    until [ "$(size_of)" = "$1" ]; do
        kill -0 $game 2>/dev/null || fail "the game ended"
        [ $SECONDS -le $deadline ] || return 1
        sleep 0.2
    done
}

# Clicks a point of the 960 by 640 picture, which fills the window between bars.
click_on_picture() {
    local size width height picture_width picture_height
    size=$(size_of)
    width=${size%x*}
    height=${size#*x}
    picture_width=$((width * 640 > height * 960 ? height * 960 / 640 : width))
    picture_height=$((picture_width * 640 / 960))
    xdotool mousemove --window "$window" $(((width - picture_width) / 2 + $1 * picture_width / 960)) \
        $(((height - picture_height) / 2 + $2 * picture_height / 640)) click 1
}

# Opens the settings from the title and clicks the right arrow of the row at that height of the picture (378 the
# screen, 432 the window size), until the window has that size.
# The title waits behind the logo for a while, so it tries again; two escapes first close whatever an earlier try
# left open, and the title takes no notice of them. The window must change at the click, not when the settings close.
choose_in_settings() {
    local deadline=$((SECONDS + 300))
    until await_size "$2" 5; do
        [ $SECONDS -le $deadline ] || fail "the settings never made the window $2"
        xdotool windowfocus --sync "$window" key Escape sleep 1 key Escape sleep 1
        [ "$(size_of)" != "$2" ] || fail "the window became $2 only when the settings closed"
        click_on_picture 374 554
        sleep 2
        click_on_picture 776 "$1"
    done
}
