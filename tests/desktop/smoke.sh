#!/usr/bin/env bash
# smoke.sh GAME: the real program, on a private X server, under a real mouse and keyboard.
set -euo pipefail
game=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
touch log

fail() {
    echo "FAILED: $1"
    cat log
    exit 1
}

# eventually WHAT COMMAND...: a loaded machine may take long, so nothing here counts on a time.
eventually() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refuses STATUS TEXT COMMAND...: the command ends with that status and one line that holds the text.
refuses() {
    local status=0 said
    said=$("${@:3}" 2>&1) || status=$?
    [[ $status == "$1" && $said == *"$2"* && $said != *$'\n'* ]] || fail "${*:3} ended with $status, saying: $said"
}

# box_says TITLE: prints the window of that title, if there is one. A message box has no class to search by.
box_says() {
    xwininfo -root -tree | grep -F "\"$1\":" | awk '{ print $1 }' | grep .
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
refuses 2 "--size" "$game" --size 12
refuses 1 "no display" "$game"
mkdir -p moved/bin && cp "$game" moved/bin/kickvolt
refuses 1 "assets are missing" moved/bin/kickvolt

Xvfb -displayfd 3 -screen 0 1280x720x24 3>display 2>/dev/null &
eventually "the X server starts" test -s display
export DISPLAY=:$(<display)

# Wider than the canvas, which is therefore half size and lies 300 pixels from the left.
SDL_AUDIODRIVER=absent "$game" --verbose --size 1240x360 2>log &
player=$!
eventually "the window opens" xdotool search --onlyvisible --name '^Kickvolt$' >window
on_team_button=(mousemove --window "$(<window)" 500 150 click 1)
on_first_team=(mousemove --window "$(<window)" 385 325 click 1)

# A second copy opens no window of the game's, and says why in a box, which it waits on before it exits.
"$game" 2>refused &
second=$!
eventually "a second copy shows why it cannot start" box_says "Kickvolt cannot start"
[[ $(xdotool search --name '^Kickvolt$' | wc -l) == 1 ]] || fail "a second copy opens no window of its own"
xdotool key --window "$(box_says "Kickvolt cannot start")" Return
status=0
wait $second || status=$?
[[ $status == 1 && $(<refused) == *"already running"* ]] || fail "a second copy ends with $status, saying: $(<refused)"

eventually "a click leaves the intro" opens TitleScene "${on_team_button[@]}"
eventually "a click opens team selection" opens SelectScene "${on_team_button[@]}"
eventually "a click chooses a team" opens TitleScene "${on_first_team[@]}"
eventually "team selection opens again" opens SelectScene "${on_team_button[@]}"
eventually "Escape goes back" opens TitleScene key Escape

kill -TERM $player
wait $player || fail "the game ends cleanly"
! grep 'missing asset' log || fail "every asset is there"
[[ -n $(ls kickvolt) ]] || fail "the save is in the user's data folder"
