#!/usr/bin/env bash
# Works the real window with a real mouse and keys, sees that it shows the map, and that it quits
# cleanly. Needs an X display.
#   window_test.sh PATH/TO/guide
set -euo pipefail
folder=$(mktemp -d)
log=$folder/log
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data "$folder/data" 2>"$log" &
app=$!
trap 'kill -KILL $app 2>/dev/null || true; rm -rf "$folder"' EXIT

# until_logged TEXT [COMMAND...]: repeats the command until the app has logged the text.
until_logged() {
  local text=$1
  shift
  for _ in $(seq 120); do
    grep -qF "$text" "$log" && return
    "$@"
    sleep 0.5
  done
  echo "The app never logged: $text"
  tail -n 30 "$log"
  exit 1
}

# point X Y: moves the mouse to that place on the 375 by 667 screen.
point() { xdotool mousemove --window "$window" $(($1 * WIDTH / 375)) $(($2 * HEIGHT / 667)); }
click() { point "$1" "$2" && xdotool click 1; }
wheel_out() { point 187 333 && xdotool click --repeat 12 --delay 30 5; }
tap_house() { click 28 641 && sleep 0.3 && click 187 300; }
spreads() { grep -cF "Separate or Collapse Floors" "$log"; }
# lit_share: how many in a hundred bytes of the upper half of the window's picture are not dark.
lit_share() {
  xwd -id "$window" -silent >"$folder/window.xwd"
  local -a header
  read -ra header < <(od -An -tu4 --endian=big -N100 -v "$folder/window.xwd" | tr -s ' \n' ' ')
  local start=$((header[0] + header[19] * 12)) length=$((header[12] * header[5] / 2))
  local lit
  lit=$(tail -c +$((start + 1)) "$folder/window.xwd" | head -c "$length" | tr -d '\000-\037' | wc -c)
  echo $((lit * 100 / length))
}

until_logged "Not Enabled" true
window=$(xdotool search --sync --name "Quenby")
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window"

until_logged "Content_Base_URL" click 187 633
until_logged "www is done!" true
sleep 1
(($(lit_share) > 50)) || { echo "The window shows no map" && exit 1; }
until_logged "[device] headphones on" xdotool key h
until_logged "Enable Floor Selector" tap_house
for _ in $(seq 60); do
  (($(spreads) >= 2)) || wheel_out
done
(($(spreads) >= 2)) || { echo "The wheel did not close the floor selector" && exit 1; }

kill -TERM $app
wait $app
! grep -F "Exception" "$log"
