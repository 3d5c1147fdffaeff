# shellcheck shell=bash
# What the tests of a real window share: the game in a window of its own, its size, what its picture shows, and
# clicks on points of it. Sourced by them, with $data set to the game's data folder; the game's process is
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

# Whether the window has the size, and waits up to that many seconds for it to take it.
size_is() {
    [ "$(size_of)" = "$1" ]
}
await_size() {
    awaits "$2" size_is "$1"
}

# Whether a check fails.
not() {
    ! "$@"
}

# Waits up to that many seconds for a check to hold, while the game runs.
#   awaits SECONDS CHECK...
awaits() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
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
    ALSOFT_DRIVERS=absent SDL_VIDEODRIVER=x11 "$1" --data-dir "$data" 2>>"$data/log" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tumbleborn$' | head -n 1)
}

stop_game() {
    kill -TERM "$game"
    wait "$game"
}

# When the settings were last stored, and whether they were stored after that time.
stored_at() {
    written_at Preferences.sqlite
}
stored_since() {
    [ "$(stored_at)" != "$1" ]
}

# The looks that the tests wait on: points of the 960 by 640 picture, each with its colour once the screen has faded
# in, in flat places that no animation crosses. The title shows its first button and the banner above it; the
# settings their heading and their page where the title has its first button.
declare -A looks=(
    [title]="400,330=47,74,112 250,150=251,245,230"
    [settings]="380,30=196,69,47 400,330=226,211,177"
)

# The point of the window where a point of the picture is drawn: the picture fills the window between bars.
#   on_window X Y
on_window() {
    local size width height picture_width picture_height
    size=$(size_of)
    width=${size%x*}
    height=${size#*x}
    picture_width=$((width * 640 > height * 960 ? height * 960 / 640 : width))
    picture_height=$((picture_width * 640 / 960))
    echo $(((width - picture_width) / 2 + $1 * picture_width / 960)) \
        $(((height - picture_height) / 2 + $2 * picture_height / 640))
}

# The colours of the window at those points of the picture now, "red,green,blue" each.
#   colours_at X,Y...
colours_at() {
    local point format=
    for point in "$@"; do
        point=$(on_window "${point%,*}" "${point#*,}")
        point=${point/ /,}
        format+="%[fx:round(255*p{$point}.r)],%[fx:round(255*p{$point}.g)],%[fx:round(255*p{$point}.b)] "
    done
    import -window "$window" png:- 2>/dev/null | convert png:- -format "$format" info: 2>/dev/null
}

# Whether the window shows the look now, each colour within 3 of 255 in each channel: the fade in and out of a screen
# passes through it.
shows() {
    local points=() expected=() seen index channel
    for point in ${looks[$1]}; do
        points+=("${point%=*}")
        expected+=("${point#*=}")
    done
    read -r -a seen <<<"$(colours_at "${points[@]}")"
    [ ${#seen[@]} -eq ${#points[@]} ] || return 1
    for index in "${!points[@]}"; do
        IFS=, read -r -a wanted <<<"${expected[index]}"
        IFS=, read -r -a got <<<"${seen[index]}"
        for channel in 0 1 2; do
            [ $((got[channel] - wanted[channel])) -le 3 ] && [ $((wanted[channel] - got[channel])) -le 3 ] ||
                return 1
        done
    done
}

# What the window shows at the points of a look, to tell in a failure.
seen() {
    local points=() point
    for point in ${looks[$1]}; do
        points+=("${point%=*}")
    done
    echo "at ${points[*]} of the picture it shows $(colours_at "${points[@]}"), not ${looks[$1]}"
}

# Waits up to that many seconds for the window to show the look, else fails with the words and what it shows.
#   await_look LOOK SECONDS WORDS
await_look() {
    awaits "$2" shows "$1" || fail "$3: $(seen "$1")"
}

# Does an action until a check holds, which proves that the game heard it. The game hears nothing while a screen
# fades in, which passes through the look of what it shows once it has, so an action that had no effect in 20
# seconds is done again, at most three times, as long as the window still shows that look. Otherwise it fails, and
# $why tells how.
#   acts_until LOOK CHECK... -- ACTION...
acts_until() {
    local look=$1 check=() tries
    shift
    while [ "$1" != -- ]; do
        check+=("$1")
        shift
    done
    shift
    for tries in 1 2 3; do
        "$@"
        ! awaits 20 "${check[@]}" || return 0
        if ! shows "$look"; then
            why="the window no longer shows the $look: $(seen "$look")"
            return 1
        fi
    done
    why="three tries came to nothing"
    return 1
}

# Clicks a point of the 960 by 640 picture.
click_on_picture() {
    local point
    point=$(on_window "$1" "$2")
    # shellcheck disable=SC2086  # two numbers
    xdotool mousemove --window "$window" $point click 1
}

# A key, in the game's window.
press() {
    xdotool windowfocus --sync "$window" key "$1"
}

# Opens the settings from the title, by a click on their button once the title has faded in.
open_settings() {
    await_look title 300 "the title never came"
    acts_until title shows settings -- click_on_picture 374 554 ||
        fail "a click on the title's Settings did not open them: $why"
}

# Opens the settings and clicks the right arrow of the row at that height of the picture (378 the screen, 432 the
# window size). The window must change at the click, not when the settings close.
choose_in_settings() {
    open_settings
    acts_until settings size_is "$2" -- click_on_picture 776 "$1" ||
        fail "a click in the settings missed what the picture showed: the window is $(size_of), not $2; $why"
}

# Closes the settings with an action, which stores them, and waits for the title.
#   close_settings WORDS ACTION...
close_settings() {
    local before
    before=$(stored_at)
    acts_until settings stored_since "$before" -- "${@:2}" || fail "$1: $why"
    await_look title 60 "the title did not come back once the settings were closed"
}
