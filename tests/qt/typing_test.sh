#!/usr/bin/env bash
# A line of 50 characters typed into the real window under Xvfb by xdotool,
# 40 ms between keys, Shift pressed for the shifted ones, must reach the
# machine whole: the machine's screen shows it, as text, after RETURN.
#   tests/qt/typing_test.sh PROBE [picture.png]
# PROBE is build/qt/zorbanex-typing-probe; the picture of the window is
# kept when a path is given.
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
keep="${2:+$(realpath -m "$2")}"
export line='10 PRINT "HELLO WORLD";I;"+-*/=<>,.;:()":REM 12345'
[ ${#line} -eq 50 ] || { echo "the test line has ${#line} characters"; exit 1; }

cat > "$scratch/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
QT_QPA_PLATFORM=xcb "$PROBE" screen.txt picture.png &
probe=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name ZORBANEX | head -1)
sleep 2  # the firmware's banner and prompt
xdotool windowfocus --sync "$window"
xdotool type --delay 40 "$line"
xdotool key --delay 40 Return
touch typed
wait $probe
SESSION
run_session
[ -z "$keep" ] || cp "$scratch/picture.png" "$keep"
if ! grep -qxF "$line" "$scratch/screen.txt"; then
  echo "the line did not reach the machine whole; the screen shows:"
  cat "$scratch/screen.txt"
  exit 1
fi
echo "typed: $line"
