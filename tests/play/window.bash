# shellcheck shell=bash
# Sourced by the tests that work the real game's window, given the game as their first argument: each runs on a virtual
# display of its own, and saves into a scratch folder.
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill "${running:-}" "${manager:-}" "${display_server:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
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

# start_game: starts the game, as $running, and waits for its window, titled $title, as $window. Its standard error is
# $scratch/log.
title=Inkvale
start_game() {
    local start=$SECONDS
    "$game" 2>>"$scratch/log" &
    running=$!
    # A search ends in an X error when a window that it looks at closes meanwhile.
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
        ((SECONDS - start < 60)) || { echo "The game showed no window titled $title." >&2; exit 1; }
        sleep 0.1
    done
}

# start_session: starts the game, as start_game does, and waits until its start-up is over, when the save counts a
# session more; the menu comes in soon after.
start_session() {
    local sessions start=$SECONDS now
    sessions=$(pref sessions_count)
    start_game
    until now=$(pref sessions_count) && ((now > sessions)); do
        ((SECONDS - start < 120)) || { echo "The game did not start." >&2; exit 1; }
        sleep 0.2
    done
}

# mark_store: notes the store's last commit, for kill_at_next_commit.
mark_store() {
    touch -r "$INKVALE_SAVE_DIR/prefs.db" "$scratch/marked"
}

# kill_at_next_commit: kills the game as soon as the store has committed after the mark: once the file has changed and
# its journal is gone, the commit is whole, and the kill follows it within a millisecond.
kill_at_next_commit() {
    local until=$((SECONDS + 10))
    until [[ $INKVALE_SAVE_DIR/prefs.db -nt $scratch/marked && ! -e $INKVALE_SAVE_DIR/prefs.db-journal ]]; do
        ((SECONDS < until)) || { echo "The store did not commit after the mark." >&2; exit 1; }
    done
    kill -KILL "$running"
}

# quit_game: ends the game as the desktop does, and fails unless it ended well and its log is free of faults.
quit_game() {
    kill -TERM "$running"
    wait "$running"
    no_faults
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

# saved KEY VALUE: waits until the running game's save holds that value under the key, and fails if it does not
# within ten seconds; the store reaches the disk within one.
saved() {
    local until=$((SECONDS + 10)) stored
    until stored=$(pref "$1") && [[ $stored == "$2" ]]; do
        ((SECONDS < until)) || { echo "The window's save holds '$stored' under $1, not '$2'." >&2; exit 1; }
        sleep 0.2
    done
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

# start_window_manager: starts one on the display, as $manager, as a player's desktop has.
start_window_manager() {
    manager=$("$(dirname "${BASH_SOURCE[0]}")/../../scripts/window-manager")
}

# within SECONDS MESSAGE COMMAND...: runs the command until it succeeds, and fails with the message if that takes longer.
within() {
    local until=$((SECONDS + $1))
    until "${@:3}"; do
        ((SECONDS < until)) || { echo "$2" >&2; exit 1; }
        sleep 0.2
    done
}

# The pictures that a test takes go beside the driver's, into play/<test>/ of the build.
pictures=$(dirname "$game")/play/$(basename "$0")
mkdir -p "$pictures"

# shoot NAME: takes a picture of the window, as $pictures/NAME.png.
shoot() {
    import -window "$window" "$pictures/$1.png"
}

# drive COMMAND...: plays the commands with the driver on the save, on the wall clock, so that the timed events that
# it starts still run when the window opens the save. driver_options are given to it too.
driver_options=()
drive() {
    printf '%s\n' "$@" | driven "$INKVALE_SAVE_DIR" >"$scratch/drive.log" 2>&1 ||
        { tail -n 1 "$scratch/drive.log" >&2; exit 1; }
}

# points COMMAND...: where the driver presses, as "X Y" lines, when it plays the commands on a copy of the save, or
# on a new one where there is none yet.
points() {
    rm -rf "$scratch/copy"
    if [[ -d $INKVALE_SAVE_DIR ]]; then cp -r "$INKVALE_SAVE_DIR" "$scratch/copy"; fi
    printf '%s\n' "$@" | driven "$scratch/copy" 2>/dev/null | sed -n 's/.*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p'
}

# driven SAVE: the driver on that save, with its pictures in $pictures.
driven() {
    (cd "$pictures" && "$game-drive" --save "$1" --clock "$(date -u +%FT%TZ)" "${driver_options[@]}")
}

# stroke X Y X Y...: a stroke of the mouse through those pixels of a 540 x 960 picture, at a steady pace.
stroke() {
    point "$1" "$2" && xdotool mousedown 1 sleep 0.08
    while shift 2 && (($# >= 2)); do point "$1" "$2"; done
    xdotool mouseup 1
}

# click X Y [HOLD]: a click of the left button on that pixel of a 540 x 960 picture, as one sent by xdotool, whose
# down and up come a few milliseconds apart; or with HOLD seconds between them.
click() {
    point "$1" "$2"
    if [[ -n ${3:-} ]]; then
        xdotool mousedown 1 sleep "$3" mouseup 1
    else
        xdotool click 1
    fi
}

# looks_like NAME EXPECTED OTHER...: whether the window's picture NAME is of more than one colour, and near the
# driver's picture EXPECTED, closer than $alike, and nearer to it than to each OTHER. All are in $pictures. Two
# pictures of one screen lie 0.02 to 0.09 apart, as its animations and timers move; of two screens, 0.15 and more.
alike=0.12
looks_like() {
    local name=$pictures/$1.png other
    (($(identify -format %k "$name") > 1)) || return 1
    awk -v a="$(distance "$name" "$pictures/$2.png")" -v b="$alike" 'BEGIN { exit !(a < b) }' || return 1
    for other in "${@:3}"; do nearer "$1" "$2" "$other" || return 1; done
}

# nearer NAME A B: whether the picture NAME lies nearer to A than to B, all in $pictures.
nearer() {
    local picture=$pictures/$1.png
    awk -v a="$(distance "$picture" "$pictures/$2.png")" -v b="$(distance "$picture" "$pictures/$3.png")" \
        'BEGIN { exit !(a < b) }'
}

# distance PICTURE PICTURE: the root mean square of their pixels' differences, from 0 to 1, both made small first so
# that a spark or a bouncing coin weighs little. Within $region, "WxH+X+Y" of the picture, when it is set.
region=
distance() {
    convert "$1" "$2" ${region:+-crop "$region" +repage} -resize '54x96!' -metric RMSE -compare \
        -format '%[distortion]' info:
}

# until_left NAME SECONDS EXPECTED NEXT ACTION...: does the action, a click or a stroke, until the window's picture NAME
# no longer lies nearer to EXPECTED than to NEXT, for a minute. A screen that still comes in takes no click, and a level
# that does not take touches yet draws no stroke; each try waits SECONDS for the screen to go before the next, so that
# a screen that goes slowly on a loaded machine is not pressed twice.
until_left() {
    local start=$SECONDS tried
    while ((SECONDS - start < 60)); do
        "${@:5}"
        tried=$((SECONDS + $2))
        while shoot "$1" && nearer "$1" "$3" "$4"; do
            ((SECONDS < tried)) || continue 2
            sleep 0.3
        done
        return 0
    done
    echo "\"${*:5}\" did not take the window from $3 (see $pictures/$1.png)." >&2
    exit 1
}

# until_shown NAME EXPECTED OTHER...: takes pictures NAME of the window until one looks like EXPECTED, for a minute.
until_shown() {
    local start=$SECONDS
    until shoot "$1" && looks_like "$@"; do
        ((SECONDS - start < 60)) || { echo "The window did not show $2 (see $pictures/$1.png)." >&2; exit 1; }
        sleep 0.3
    done
}
