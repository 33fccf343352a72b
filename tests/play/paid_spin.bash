# shellcheck shell=bash
# Sourced, after window.bash, by the tests that kill the real game's window in a wheel's spin that a watched video paid
# for. It leaves the save that they start from in $ready, and where the window's mouse pays for a spin in $points.

# A returning player with the wheel's first paid spin, which always wins an outfit, behind them: every later one wins
# gems or coins. The window runs on the wall clock, and so does the save.
drive 'until state Playing' 'advance 2' 'until screen MainMenu' 'press SpinRoulettePropose/Card' \
    'until screen SpinRoulette' 'press AdsSpinButton' 'wait 14' 'press ApplyButton' 'until screen SpinRoulette' \
    'wait 2' 'press CloseButton' 'until screen MainMenu' 'wait 2'
ready=$scratch/ready
cp -r "$INKVALE_SAVE_DIR" "$ready"

# Where the menu's wheel, its video button and the simulated video's close button are, at the window's size; and the
# driver's pictures of the menu, the wheel, and the video as it plays and once it has played, for five seconds.
driver_options=(--ads manual)
mapfile -t points < <(points 'until screen MainMenu' 'wait 2' 'shot menu.png' 'press SpinRoulettePropose/Card' \
    'until screen SpinRoulette' 'wait 1' 'shot wheel.png' 'press AdsSpinButton' 'wait 1' 'shot video.png' 'wait 5' \
    'shot played.png' 'press CloseAd')
driver_options=()
((${#points[@]} == 3)) || { echo "The driver did not find the wheel's buttons." >&2; exit 1; }

# balances: the coins and gems in the save, in whole numbers.
balances() {
    local coins gems
    coins=$(pref skulls_count) gems=$(pref currency_count_Premium)
    echo "${coins%.*} ${gems%.*}"
}

# paid_spin: on the menu, opens the wheel and pays for a spin with its video, and returns once the save holds the
# spin's win. The video's close button skips it only once it has played.
paid_spin() {
    until_shown menu_shown menu wheel
    # shellcheck disable=SC2086
    until_left wheel_left 3 menu wheel click ${points[0]}
    until_shown wheel_shown wheel menu video
    # shellcheck disable=SC2086
    until_left video_left 3 wheel video click ${points[1]}
    until_shown played_shown played video wheel
    # shellcheck disable=SC2086
    until_done 30 3 "The wheel's video never paid for a spin." holds_spin click ${points[2]}
}

# holds_spin: whether the save holds a spin's win, still to be granted.
holds_spin() {
    [[ -n $(pref spin_roulette_held_reward) ]]
}

# count_win WON: adds the currency that the held win WON names to $coins or $gems; false when it names none.
count_win() {
    [[ $1 =~ \\\"currencyType\\\":([12]),.*\\\"value\\\":([0-9]+) ]] || return 1
    if ((BASH_REMATCH[1] == 1)); then ((coins += BASH_REMATCH[2])); else ((gems += BASH_REMATCH[2])); fi
}
