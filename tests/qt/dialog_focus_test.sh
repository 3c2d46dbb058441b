#!/usr/bin/env bash
# The keys come back to the machine once a modal window closes, even after
# a box inside it: under Xvfb and a window manager (openbox), the real
# program's Settings (Alt+P) get the other RAM, a click on OK asks to
# confirm the hard reset, Return answers, and the line xdotool types next
# must reach the machine.
#   tests/qt/dialog_focus_test.sh PROBE
# PROBE is build/qt/zorbanex-typing-probe.
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
cat > "$scratch/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & sleep 1; fi
QT_QPA_PLATFORM=xcb "$PROBE" screen.txt picture.png &
probe=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name ZORBANEX | head -1)
sleep 2
xdotool windowfocus --sync "$window"
xdotool key alt+p
settings=$(timeout 10 xdotool search --sync --onlyvisible --name 'Paramètres' | head -1)
sleep 0.5
# From the language to the RAM's 16K (the eighth Tab), then a click on
# OK, where the template puts it in a dialog of any size (with Return
# instead, or with no window manager, the keys did come back).
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab Tab space
eval "$(xdotool getwindowgeometry --shell "$settings")"
xdotool mousemove --window "$settings" $((WIDTH * 347 / 420)) $((HEIGHT * 310 / 333)) click 1
timeout 10 xdotool search --sync --onlyvisible --name 'Confirmation' >/dev/null
sleep 0.5
xdotool key Return
sleep 1.5
xdotool type --delay 40 'PRINT 6*7'
xdotool key Return
touch typed
wait $probe
SESSION
run_session
if ! grep -q '^1[0-9]* BYTES FREE' "$scratch/screen.txt" || ! grep -qx ' 42' "$scratch/screen.txt"; then
  echo "the keys did not come back to the machine after the dialog; the screen shows:"
  cat "$scratch/screen.txt"
  exit 1
fi
echo "the keys came back after the dialog and its box"
