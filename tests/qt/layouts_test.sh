#!/usr/bin/env bash
# What only a real X server shows of the keyboard: typed by xdotool into
# the real window under Xvfb, the right Control (which XTest presses
# together with a left one) gives the machine's lower case, and on a
# French layout the characters typed with AltGr reach the machine as
# themselves, whichever key xdotool picks for them.
#   tests/qt/layouts_test.sh PROBE
# PROBE is build/qt/zorbanex-typing-probe.
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
cat > "$scratch/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
setxkbmap us
QT_QPA_PLATFORM=xcb "$PROBE" screen.txt picture.png &
probe=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name ZORBANEX | head -1)
sleep 2  # the firmware's banner and prompt
xdotool windowfocus --sync "$window"
xdotool type --delay 40 'XY'
xdotool key --delay 40 Control_R+q Control_R+b Control_R+c ctrl+h Return
sleep 0.5
setxkbmap fr
sleep 0.5
xdotool type --delay 40 'azerty <>@#[]\^'
xdotool key --delay 40 Return
touch typed
wait $probe
SESSION
run_session
failed=0
for line in 'XYab' 'AZERTY <>@#[]\^'; do
  grep -qxF -- "$line" "$scratch/screen.txt" || { echo "missing on the screen: $line"; failed=1; }
done
[ $failed -eq 0 ] || { echo "the screen shows:"; cat "$scratch/screen.txt"; exit 1; }
echo "both layouts typed as they should"
