# shellcheck shell=bash
# Sourced by the tests that work the real game's window, given the game as their first argument: each runs on a virtual
# display of its own, and saves into a scratch folder.
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill "${running:-}" "${manager:-}" "${display_server:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export INKVALE_SAVE_DIR=$scratch/saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

# Every wait is for something that the test can see, with a deadline: a pause of a fixed length stands for "it is
# ready by now", which a loaded machine makes false. The helpers look again every $poll seconds.
poll=0.2

# waits SECONDS COMMAND...: whether the command succeeds within so many seconds, tried again every $poll seconds.
waits() {
    local until=$((${EPOCHREALTIME/./} + $1 * 1000000))
    until "${@:2}"; do
        ((${EPOCHREALTIME/./} < until)) || return 1
        sleep "$poll"
    done
}

# within SECONDS MESSAGE COMMAND...: runs the command until it succeeds, and fails with the message if that takes longer.
within() {
    waits "$1" "${@:3}" || { echo "$2" >&2; exit 1; }
}

# The server picks a free display itself, so tests that start at once never share one. It must not reset when its last
# client leaves: a game started just then fails to connect, or loses its new window to the reset.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
display_server=$!
# display_given: whether the server has written its display's number; fails the test when the server has ended.
display_given() {
    kill -0 "$display_server" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
    [[ -s $scratch/display ]]
}
poll=0.05 within 60 "Xvfb gave no display." display_given
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# launcher_name PROGRAM: the name of the program's launcher entry, which its window bears as its title.
launcher_name() {
    sed -n 's/^Name=//p' "$(dirname "${BASH_SOURCE[0]}")/../../content/desktop/$1.desktop.in"
}

# start_game: starts the game, as $running, and waits for its window, titled $title, as $window. Its standard error is
# $scratch/log.
title=$(launcher_name inkvale)
start_game() {
    "$game" 2>>"$scratch/log" &
    running=$!
    poll=0.1 within 60 "The game showed no window titled $title." found_window
}

# found_window: whether a window titled $title shows, as $window. A search ends in an X error when a window that it
# looks at closes meanwhile.
found_window() {
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)
}

# start_session: starts the game, as start_game does, and waits until its start-up is over, when the save counts a
# session more; the menu comes in soon after.
start_session() {
    local sessions
    sessions=$(pref sessions_count)
    start_game
    within 120 "The game did not start." counts_more_than "$sessions"
}

# counts_more_than SESSIONS: whether the save counts more sessions than that.
counts_more_than() {
    local now
    now=$(pref sessions_count) && ((now > $1))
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
    waits 10 holds "$1" "$2" || { echo "The window's save holds '$(pref "$1")' under $1, not '$2'." >&2; exit 1; }
}

# holds KEY VALUE: whether the running game's save holds that value under the key.
holds() {
    local stored
    stored=$(pref "$1") && [[ $stored == "$2" ]]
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
# comes too early does no harm, so both are repeated until they have worked; a won sublevel is seen in a copy of the
# save, which takes the driver a few seconds to read, and an arrow in flight is let land first.
win_first_sublevel() {
    until_done 150 8 "The first sublevel was not won with the mouse." won_first_sublevel \
        accept_and_draw_first_sublevel
}

# accept_and_draw_first_sublevel: a click on the first-run popup's button, and the first sublevel's line.
accept_and_draw_first_sublevel() {
    click 270 716
    waits 5 consented || true
    stroke 105 665 130 620 180 575 270 550 360 575 420 640 440 680
}

# consented: whether the save holds the first-run popup's answer.
consented() {
    [[ -n $(pref cons 2>/dev/null) ]]
}

# won_first_sublevel: whether the save plays on from the first sublevel.
won_first_sublevel() {
    plays_on_to draw_002 'until screen MainMenu' 'press PlayButton'
}

# start_window_manager: starts one on the display, as $manager, as a player's desktop has.
start_window_manager() {
    manager=$("$(dirname "${BASH_SOURCE[0]}")/../../scripts/window-manager")
}

# The pictures that a test takes go beside the driver's, into play/<test>/ of the build.
pictures=$(dirname "$game")/play/$(basename "$0")
mkdir -p "$pictures"

# shoot NAME: takes a picture of the window, as $pictures/NAME.png.
shoot() {
    rm -f "$pictures/$1.png".*.small.png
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

# stroke X Y X Y...: a stroke of the mouse through those pixels of a 540 x 960 picture, at a steady pace, which rests
# at its end before it lets go, as a finger does: on a loaded machine the game, drawing a few pictures a second, let
# the line end where the last picture found the mouse, short of the end, when the button came up in the same one.
stroke() {
    point "$1" "$2" && xdotool mousedown 1 sleep 0.08
    while shift 2 && (($# >= 2)); do point "$1" "$2"; done
    xdotool sleep 0.5 mouseup 1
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
    local name=$pictures/$1.png expected other
    (($(identify -format %k "$(small "$name")") > 1)) || return 1
    expected=$(distance "$name" "$pictures/$2.png")
    awk -v a="$expected" -v b="$alike" 'BEGIN { exit !(a < b) }' || return 1
    for other in "${@:3}"; do
        awk -v a="$expected" -v b="$(distance "$name" "$pictures/$other.png")" 'BEGIN { exit !(a < b) }' || return 1
    done
}

# nearest NAME CANDIDATE...: the candidate that the window's picture NAME looks like, as looks_like holds it against
# the others, or nothing when it looks like none. All are in $pictures.
nearest() {
    local name=$pictures/$1.png best='' least=$alike candidate apart
    (($(identify -format %k "$(small "$name")") > 1)) || return 0
    for candidate in "${@:2}"; do
        apart=$(distance "$name" "$pictures/$candidate.png")
        if awk -v a="$apart" -v b="$least" 'BEGIN { exit !(a < b) }'; then best=$candidate least=$apart; fi
    done
    echo "$best"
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
    convert "$(small "$1")" "$(small "$2")" -metric RMSE -compare -format '%[distortion]' info:
}

# small PICTURE: the file of the picture made small, as distance holds it, within $region. Each picture is made small
# once, beside it, and again once it has changed: the window's tests compare many times a second, beside the game.
small() {
    local made=$1.${region:-whole}.small.png
    [[ -e $made && ! $1 -nt $made ]] || convert "$1" ${region:+-crop "$region" +repage} -resize '54x96!' "$made"
    echo "$made"
}

# take NAME: takes a picture of the window, as $pictures/NAME.png, and notes its time for stood_still.
take() {
    shoot "$1" && taken_at=${EPOCHREALTIME/./}
}

# still: how far apart two pictures of the window, taken a second apart, lie at most when it stands still. A screen's
# own animations and timers move it by 0.02 to 0.09 in a second; a screen that comes in, slides or fades, by 0.14 and
# more.
still=0.1

# stood_still NAME: whether the last picture NAME lies within $still of the one kept from a second or more before it.
# A picture a second newer than the kept one, and not alike, is kept in its place; forget NAME starts afresh.
stood_still() {
    local kept=$pictures/$1_kept.png
    if [[ -e $kept ]] && ((taken_at - kept_at >= 1000000)); then
        awk -v a="$(distance "$pictures/$1.png" "$kept")" -v b="$still" 'BEGIN { exit !(a < b) }' && return 0
    fi
    if [[ ! -e $kept ]] || ((taken_at - kept_at >= 1000000)); then
        rm -f "$kept".*.small.png
        cp "$pictures/$1.png" "$kept"
        kept_at=$taken_at
    fi
    return 1
}
forget() {
    rm -f "$pictures/$1_kept.png"
}

# settled NAME: takes pictures NAME of the window a second apart until two in a row lie within $still, for a minute, and
# leaves the later one. That something does not show can only be judged on a settled picture: a screen that still
# comes in or fades can look like anything on the way.
settled() {
    local until=$((${EPOCHREALTIME/./} + 60000000))
    forget "$1"
    take "$1"
    until stood_still "$1"; do
        ((${EPOCHREALTIME/./} < until)) ||
            { echo "The window's picture did not settle (see $pictures/$1.png)." >&2; exit 1; }
        sleep 1
        take "$1"
    done
}

# until_left NAME SECONDS EXPECTED NEXT ACTION...: does the action, a click or a stroke, until the window's picture NAME
# no longer lies nearer to EXPECTED than to NEXT, for two minutes.
until_left() {
    until_gone "$1" "$2" "nearer $1 $3 $4" "${@:5}"
}

# until_moved NAME SECONDS ACTION...: does the action, as until_left, until the window's picture NAME lies farther than
# $alike from the one before the first try; for the screens that the driver draws no picture of.
until_moved() {
    take "${1}_from"
    until_gone "$1" "$2" "near $1 ${1}_from" "${@:3}"
}

# until_gone NAME SECONDS STAYS ACTION...: does the action until STAYS, a command and its words, fails on a new picture
# NAME of the window, for two minutes: on a loaded machine a won sublevel stays in view for a minute. A screen that
# still comes in takes no click, and a level that does not take touches yet draws no stroke; but a screen that goes
# slowly on a loaded machine must not be pressed twice, so the action is tried again only once the picture has stood
# still for a second, and SECONDS after the try before.
until_gone() {
    local until=$((${EPOCHREALTIME/./} + 120000000)) tried stays
    read -ra stays <<<"$3"
    while ((${EPOCHREALTIME/./} < until)); do
        "${@:4}"
        tried=$((${EPOCHREALTIME/./} + $2 * 1000000))
        forget "$1"
        while take "$1" && "${stays[@]}"; do
            ((${EPOCHREALTIME/./} < until)) || break 2
            if stood_still "$1" && ((${EPOCHREALTIME/./} >= tried)); then continue 2; fi
            sleep "$poll"
        done
        return 0
    done
    echo "\"${*:4}\" left the window where \"$3\" still holds (see $pictures/$1.png)." >&2
    exit 1
}

# near NAME OTHER: whether the picture NAME lies within $alike of OTHER, both in $pictures.
near() {
    awk -v a="$(distance "$pictures/$1.png" "$pictures/$2.png")" -v b="$alike" 'BEGIN { exit !(a < b) }'
}

# until_shown NAME EXPECTED OTHER...: takes pictures NAME of the window until one looks like EXPECTED, for a minute.
until_shown() {
    within 60 "The window did not show $2 (see $pictures/$1.png)." shows "$@"
}

# steady SECONDS COMMAND...: waits until the command's output has stayed the same for so many seconds, for a minute.
steady() {
    local until=$((${EPOCHREALTIME/./} + 60000000)) last now since
    last=$("${@:2}") since=${EPOCHREALTIME/./}
    while ((${EPOCHREALTIME/./} - since < $1 * 1000000)); do
        ((${EPOCHREALTIME/./} < until)) || { echo "\"${*:2}\" did not stand still for $1 s." >&2; exit 1; }
        sleep "$poll"
        now=$("${@:2}")
        [[ $now == "$last" ]] || last=$now since=${EPOCHREALTIME/./}
    done
}

# shows NAME EXPECTED OTHER...: takes the window's picture NAME, and whether it looks like EXPECTED.
shows() {
    shoot "$1" && looks_like "$@"
}

# shows_only NAME EXPECTED OTHER...: fails unless the window, once it has come to EXPECTED and its picture NAME has
# settled, looks like EXPECTED and like no OTHER.
shows_only() {
    until_shown "$1" "$2"
    settled "$1"
    looks_like "$@" || { echo "The window showed more than $2 (see $pictures/$1.png)." >&2; exit 1; }
}

# until_done SECONDS PATIENCE MESSAGE CONDITION ACTION...: does the action until the condition, a command and its words,
# holds, for so many seconds, and fails with the message after that. Each try waits PATIENCE seconds for it first.
until_done() {
    local until=$((${EPOCHREALTIME/./} + $1 * 1000000)) condition
    read -ra condition <<<"$4"
    while ((${EPOCHREALTIME/./} < until)); do
        "${@:5}"
        waits "$2" "${condition[@]}" && return 0
    done
    echo "$3" >&2
    exit 1
}
