#!/usr/bin/env bash
# Starts the real game in a real X window (a virtual display), as a new player would, and checks the
# picture: black splash first, then the bright title; a click on the title leads to the language panel,
# the language to the first play's welcome, and its Yes to the joystick that walks her.
# Usage: window.sh GAME_EXECUTABLE SHOT_FOLDER
set -euo pipefail

game=$1
shots=$2
mkdir -p "$shots"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh preference folder: the game starts as it does for a new player.
DISPLAY=$display XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy "$game" >"$work/log" 2>&1 &
game_pid=$!

# The mean brightness (0-1) of the band where the title heading stands.
title_band() { convert "$1" -crop 1000x120+140+120 -colorspace Gray -format '%[fx:mean]' info:; }
shot() { DISPLAY=$display import -window root "$shots/$1.png"; }
# The difference (0-1) between two pictures, over the whole screen or a crop.
difference() {
    { compare -metric RMSE ${3:+-crop "$3"} "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}
# Waits until the middle of the screen, where the panels and cards stand, has stopped changing (a panel has
# finished sliding in), for at most about 15 s: a busy machine draws slowly, and a click sent during an
# animation may land on what is moving.
settle() {
    shot settle-a
    for _ in $(seq 20); do
        sleep 0.5
        shot settle-b
        d=$(difference "$shots/settle-a.png" "$shots/settle-b.png" 600x200+340+200)
        awk -v d="$d" 'BEGIN { exit !(d < 0.01) }' && return 0
        mv "$shots/settle-b.png" "$shots/settle-a.png"
    done
}

sleep 1.5
shot window-splash
# The title comes after the splash and the white fade: within about eight seconds of launch.
title=0
for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early:"; cat "$work/log"; exit 1; }
    shot window-title
    bright=$(title_band "$shots/window-title.png")
    if awk -v b="$bright" 'BEGIN { exit !(b > 0.70) }'; then title=1; break; fi
done
[ "$title" = 1 ] || { echo "no title seen (title band brightness $bright)"; exit 1; }
# The window fits the 1280x720 screen whole: a larger one would lose the joystick and the buttons off its edges.
geometry=$(DISPLAY=$display xdotool search --name 'Halvane' getwindowgeometry --shell | tail -n 6)
eval "$geometry"
((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 720)) ||
    { echo "the window does not fit the screen: ${WIDTH}x${HEIGHT} at $X,$Y"; exit 1; }
splash=$(title_band "$shots/window-splash.png")
awk -v s="$splash" 'BEGIN { exit !(s < 0.2) }' || { echo "no black splash first ($splash)"; exit 1; }

# A real click on the title leads into the hub: the heading goes and the language panel slides in.
sleep 1
DISPLAY=$display xdotool mousemove 640 400 click 1
sleep 2
settle
shot window-hub
# (the panel is as bright as the title, so the band is compared rather than weighed)
hub=$({ compare -metric RMSE -crop 1000x120+140+120 "$shots/window-title.png" "$shots/window-hub.png" null: 2>&1 ||
    true; } | sed -E 's/.*\(([0-9.e-]+)\).*/\1/')
awk -v h="$hub" 'BEGIN { exit !(h > 0.05) }' || { echo "the title stayed after a click ($hub)"; exit 1; }
# English, then the welcome's Yes: the tutorial hands her the joystick.
DISPLAY=$display xdotool mousemove 370 289 click 1
sleep 2
settle
shot window-welcome
DISPLAY=$display xdotool mousemove 640 588 click 1
sleep 2
settle
# A real drag on the joystick walks her: the camera follows, so the flat moves under the interface.
shot window-hub
DISPLAY=$display xdotool mousemove 207 597 mousedown 1 mousemove 230 597 mousemove 290 590
# She walks while the finger is held; a busy machine draws slowly, so the picture is looked at again every
# half second until she has gone some way, for at most about 8 s.
sleep 1.5
for _ in $(seq 14); do
    shot window-walked
    moved=$(difference "$shots/window-hub.png" "$shots/window-walked.png" 800x300+240+150)
    awk -v m="$moved" 'BEGIN { exit !(m > 0.02) }' && break
    sleep 0.5
done
DISPLAY=$display xdotool mouseup 1
awk -v m="$moved" 'BEGIN { exit !(m > 0.02) }' || { echo "the joystick did not move her (difference $moved)"; exit 1; }
echo "splash $splash, title $bright, hub $hub, walked $moved"
