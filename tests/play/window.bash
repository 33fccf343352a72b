# shellcheck shell=bash
# Sourced by the tests that work the real game's window, given the game as their first argument: each runs on a virtual
# display of its own, and saves into a scratch folder.
game=$1
scratch=$(mktemp -d)
trap 'kill "${running:-}" "${display_server:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export INKVALE_SAVE_DIR=$scratch/saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

# The server picks a free display itself, so tests that start at once never share one. It must not reset when its last
# client leaves: a game started just then fails to connect, or loses its new window to the reset.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
display_server=$!
until [[ -s $scratch/display ]]; do
    kill -0 "$display_server" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
    sleep 0.05
done
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# start_game: starts the game, as $running, and waits for its window, as $window. Its standard error is $scratch/log.
start_game() {
    "$game" 2>>"$scratch/log" &
    running=$!
    local start=$SECONDS
    # A search ends in an X error when a window that it looks at closes meanwhile.
    until window=$(xdotool search --onlyvisible --name '^Inkvale$' 2>/dev/null); do
        ((SECONDS - start < 60)) || { echo "The game showed no window." >&2; exit 1; }
        sleep 0.1
    done
}

# window_size: the window's width and height, in pixels.
window_size() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# no_faults: fails unless the game's log is free of faults.
no_faults() {
    if grep '^fault' "$scratch/log"; then exit 1; fi
}

# pref KEY: the value stored under that key, read beside the running game.
pref() {
    sqlite3 -readonly -cmd '.timeout 2000' "$INKVALE_SAVE_DIR/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"
}

# plays_on_to TITLE COMMAND...: whether a copy of the save, after the driver's commands, plays that level.
plays_on_to() {
    rm -rf "$scratch/copy"
    cp -r "$INKVALE_SAVE_DIR" "$scratch/copy" 2>/dev/null &&
        printf '%s\n' "${@:2}" 'until state Playing' state "expect /level/title \"$1\"" |
        "$game-drive" --save "$scratch/copy" --consent manual >/dev/null 2>&1
}

# point X Y: moves to that pixel of a 540 x 960 picture, which the window shows as high as it is, and in its middle.
point() {
    local width height
    read -r width height < <(window_size)
    xdotool mousemove --window "$window" $(((width - 540 * height / 960) / 2 + $1 * height / 960)) \
        $(($2 * height / 960)) sleep 0.08
}

# win_first_sublevel: accepts the first-run popup and wins the first sublevel with the mouse. A click or a stroke that
# comes too early does no harm, so both are repeated until they have worked.
win_first_sublevel() {
    local start=$SECONDS
    until plays_on_to draw_002 'until screen MainMenu' 'press PlayButton'; do
        ((SECONDS - start < 150)) || { echo "The first sublevel was not won with the mouse." >&2; exit 1; }
        point 270 716 && xdotool click 1 sleep 1
        point 105 665 && xdotool mousedown 1 sleep 0.08
        for x_y in "130 620" "180 575" "270 550" "360 575" "420 640" "440 680"; do
            point "${x_y% *}" "${x_y#* }"
        done
        xdotool mouseup 1 sleep 3
    done
}
