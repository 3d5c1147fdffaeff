# shellcheck shell=bash
# What the tests of a real window share: the game in a window of its own, its size, the wait for its title, and
# clicks on points of its picture. Sourced by them, with $data set to the game's data folder; the game's process is
# $game, its window $window, and what it says goes to $data/log.

fail() {
    echo "$1" >&2
    cat "$data/log" >&2
    exit 1
}

# The window's size, as the display sees it.
size_of() {
    xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'
}

# Waits up to that many seconds for the window to take the size.
await_size() {
    local deadline=$((SECONDS + $2))
    until [ "$(size_of)" = "$1" ]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended"
        [ $SECONDS -le $deadline ] || return 1
        sleep 0.2
    done
}

# When the file in the data folder was last written, if it is there.
written_at() {
    stat -c %y "$data/$1" 2>/dev/null || echo never
}

start_game() {
    services_at_start=$(written_at Services.sqlite)
    ALSOFT_DRIVERS=absent SDL_VIDEODRIVER=x11 "$1" --data-dir "$data" 2>>"$data/log" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tumbleborn$' | head -n 1)
}

stop_game() {
    kill -TERM "$game"
    wait "$game"
}

# When the settings were last stored.
stored_at() {
    written_at Preferences.sqlite
}

# Waits up to that many seconds for the settings to be stored after that time.
await_stored_since() {
    local deadline=$((SECONDS + $2))
    until [ "$(stored_at)" != "$1" ]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended"
        [ $SECONDS -le $deadline ] || return 1
        sleep 0.2
    done
}

# Waits until the title hears the keyboard, which finds its way without the picture: the arrows and Enter open the
# settings, and Escape closes them, which stores them. The title comes after the logo, which stores the settings
# too, and it hears nothing while it fades in, so that this tries again. Once it hears, the clicks that follow have
# one try each, and a click that misses fails within seconds.
await_title() {
    local deadline=$((SECONDS + 300)) before
    # The title has begun, and the logo has stored the settings, once the title has signed in to the services, which
    # writes their file.
    until [ "$(written_at Services.sqlite)" != "$services_at_start" ]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before the title"
        [ $SECONDS -le $deadline ] || fail "the title never came"
        sleep 0.2
    done
    while :; do
        before=$(stored_at)
        # Four times down reaches the settings, at the bottom left, from wherever the selection is, or from none.
        xdotool windowfocus --sync "$window" key Escape sleep 0.5 key Down Down Down Down Left Return sleep 1 \
            key Escape
        ! await_stored_since "$before" 1 || return 0
        [ $SECONDS -le $deadline ] || fail "the title never heard the keyboard"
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

# Opens the settings from the title that hears, by a click on its button, and clicks the right arrow of the row at
# that height of the picture (378 the screen, 432 the window size). The window must change at the click, not when
# the settings close.
choose_in_settings() {
    await_title
    # Two escapes close whatever the wait left open, and the title takes no notice of them.
    xdotool windowfocus --sync "$window" key Escape sleep 1 key Escape sleep 1
    click_on_picture 374 554
    sleep 2
    click_on_picture 776 "$1"
    await_size "$2" 10 || fail "a click in the settings missed what the picture showed: the window is $(size_of), not $2"
}
