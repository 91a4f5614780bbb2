#!/usr/bin/env bash
# smoke.sh GAME: the real program, on a private X server, under a real mouse and keyboard.
set -euo pipefail
game=$(readlink -f "$1")
scratch=$(mktemp -d)
cd "$scratch"
touch log

reported=0
fail() {
    reported=1
    echo "FAILED: $1"
    cat log
    exit 1
}

# A command that fails outside the checks ends the test too, and says which it was.
finish() {
    local status=$? command=$BASH_COMMAND
    ((status == 0 || reported)) || { echo "FAILED: $command ended with status $status" && cat log; }
    # shellcheck disable=SC2046 # One word for each job.
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT

# eventually WHAT COMMAND...: a loaded machine may take long, so nothing here counts on a time.
eventually() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refuses STATUS PATTERN COMMAND...: the command ends with that status and one line that the pattern matches.
refuses() {
    local status=0 said
    said=$("${@:3}" 2>&1) || status=$?
    # shellcheck disable=SC2053 # The pattern is meant as one.
    [[ $status == "$1" && $said == $2 && $said != *$'\n'* ]] || fail "${*:3} ended with $status, saying: $said"
}

# Each check reads a tool's whole answer before it looks at it: a reader that stops at the first match would leave
# the tool to die of a broken pipe, and fail the check, whenever the tool is still writing.

# game_window: sets window to the game's visible window, if there is one.
game_window() {
    window=$(xdotool search --onlyvisible --name '^Kickvolt$')
}

# box_says TITLE: sets box to the window of that title, if there is one. A message box has no class to search by.
box_says() {
    box=$(xwininfo -root -tree | awk -v title="\"$1\":" 'index($0, title) { print $1 }')
    [[ -n $box ]]
}

# has_least_size WINDOW: the desktop is told that no side of the window may be shrunk below the game's least.
has_least_size() {
    [[ $(xprop -id "$1" WM_NORMAL_HINTS) == *'program specified minimum size: 120 by 120'* ]]
}

# geometry WINDOW: sets X, Y, WIDTH and HEIGHT to where the window lies on the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# is_sized WINDOW WIDTH HEIGHT
is_sized() {
    geometry "$1" && ((WIDTH == $2 && HEIGHT == $3))
}

# opens SCREEN XDOTOOL-COMMAND...: gives the input, unless that screen is the last one opened already.
opens() {
    [[ $(grep '^screen ' log | tail -n 1) == "screen $1" ]] && return
    xdotool "${@:2}"
    sleep 1
    return 1
}

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
refuses 2 "*--size*" "$game" --size 12
touch file
refuses 2 "*$scratch/file is not a folder*" "$game" --data-dir "$scratch/file/saves"

# Without a display no box is shown, not even by the program that SDL would start for one.
mkdir -p box/bin && printf '#!/bin/sh\ntouch "%s/box/shown"\n' "$scratch" >box/bin/zenity && chmod +x box/bin/zenity
PATH=$scratch/box/bin:$PATH refuses 1 "*there is no display to open (x11 not available)" "$game"
[[ ! -e box/shown ]] || fail "without a display, no program is started to show a box"

# A copy is told where it looked, and only one in a build of the command that builds them.
mkdir -p moved/bin && cp "$game" moved/bin/kickvolt
refuses 1 "*the assets are missing from $scratch/moved/assets and from $scratch/moved/share/kickvolt" \
    moved/bin/kickvolt
touch moved/bin/CMakeCache.txt
refuses 1 "*share/kickvolt; ./play builds them" moved/bin/kickvolt

# The driver, which lies beside the game in a build, takes the saves before it opens a window too.
driver=$(dirname "$game")/kickvolt-drive
if [[ -x $driver ]]; then
    mkdir held
    refuses 1 "*another copy of the game is already running on held" flock held "$driver" --window --data-dir held \
        </dev/null
fi

Xvfb -displayfd 3 -screen 0 1280x720x24 3>display 2>/dev/null &
eventually "the X server starts" test -s display
export DISPLAY=:$(<display)
# The font that SDL's message box asks the X server for.
[[ -n $(xlsfonts -fn '-*-*-medium-r-normal--*-120-*-*-*-*-*-*' 2>/dev/null) ]] ||
    fail "the X server has no font for the message box, which xfonts-base gives"

# Twice as wide as the screen, so that it opens at 1280x360, where the canvas is half size and lies 320 pixels
# from the left.
# SDL writes each event that the game takes into the log.
SDL_EVENT_LOGGING=1 SDL_AUDIODRIVER=absent "$game" --verbose --size 2560x720 2>log &
player=$!
eventually "the window opens" game_window
geometry "$window"
((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 720)) ||
    fail "a window too large for the screen opens on it, not at ${WIDTH}x$HEIGHT+$X+$Y"
has_least_size "$window" || fail "the window has a least size"
on_team_button=(mousemove --window "$window" 520 150 click 1)
on_first_team=(mousemove --window "$window" 405 325 click 1)

# A second copy opens no window of the game's, and says why in a box, which it waits on before it exits.
"$game" 2>refused &
second=$!
eventually "a second copy shows why it cannot start" box_says "Kickvolt cannot start"
[[ $(xdotool search --name '^Kickvolt$' | wc -l) == 1 ]] || fail "a second copy opens no window of its own"
xdotool key --window "$box" Return
status=0
wait $second || status=$?
[[ $status == 1 && $(<refused) == *"already running"* ]] || fail "a second copy ends with $status, saying: $(<refused)"

eventually "a click leaves the intro" opens TitleScene "${on_team_button[@]}"
eventually "a click opens team selection" opens SelectScene "${on_team_button[@]}"
eventually "a click chooses a team" opens TitleScene "${on_first_team[@]}"
eventually "team selection opens again" opens SelectScene "${on_team_button[@]}"
eventually "Escape goes back" opens TitleScene key Escape

# Minimised, the game notes that it went, so that a match comes back paused. With no window manager, the window's
# state is set as one would set it.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
eventually "the game sees that it is minimised" grep -q SDL_WINDOWEVENT_MINIMIZED log
xprop -id "$window" -remove _NET_WM_STATE
eventually "the game sees that it is back" grep -q SDL_WINDOWEVENT_RESTORED log

kill -TERM $player
wait $player || fail "the game ends cleanly"
if [[ -x $driver ]]; then
    [[ $("$driver" --data-dir kickvolt <<<'get int HomeButton' 2>/dev/null) == 1 ]] ||
        fail "a game that was minimised notes it in its save"
fi
! grep 'missing asset' log || fail "every asset is there"
[[ -n $(ls kickvolt) ]] || fail "the save is in the user's data folder"

# A window that starts in full screen keeps its least size for when it leaves it, which gives back its own size.
"$game" --fullscreen --size 640x360 2>log &
player=$!
eventually "the window opens in full screen" game_window
xdotool key --window "$window" F11
eventually "F11 leaves full screen" is_sized "$window" 640 360
has_least_size "$window" || fail "the window has a least size after a start in full screen"
kill -TERM $player
wait $player || fail "the game ends cleanly after a start in full screen"
