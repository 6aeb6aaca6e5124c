#!/bin/bash
# Takes screenshots/main.png, the AppStream screenshot: a new 15 x 15 game
# with its solution shown, played with xdotool on a virtual X server.
# Usage, from the project folder after a build:
#   xvfb-run -a -s "-screen 0 1024x768x24" resources/desktop/take-screenshot.sh build/app/tallyweft
# The clicks are at the places of the menu and the button, which do not
# depend on the puzzle.
set -eu
game=$(realpath "$1")
cd "$(dirname "$0")"
config=$(mktemp -d)
# In English, whatever language the machine is set to.
env -u LANGUAGE LC_ALL=C XDG_CONFIG_HOME="$config" "$game" &
pid=$!
sleep 2
xdotool mousemove 29 10 click 1
sleep 0.7
xdotool mousemove 50 34 click 1
sleep 1.5
xdotool windowfocus "$(xdotool search --onlyvisible --name 'Puzzle dimensions' | head -1)"
sleep 0.3
xdotool key ctrl+a type 15
xdotool key Tab
sleep 0.2
xdotool key ctrl+a type 15
xdotool key Return
sleep 3
xdotool mousemove 126 43 click 1
xdotool mousemove 700 600
sleep 0.5
# The window sits at the top left of a black screen: cut the black away.
import -window root png:- | convert - -bordercolor black -border 1 -trim +repage PNG24:screenshots/main.png
kill "$pid"
rm -rf "$config"
