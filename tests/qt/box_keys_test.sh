#!/usr/bin/env bash
# A box takes the keys, even on an X server without a window manager: the
# real program started with a listing that cannot be read shows its box,
# and Return typed by xdotool (to whatever has the focus) closes it.
#   tests/qt/box_keys_test.sh ZORBANEX
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
cat > "$scratch/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
QT_QPA_PLATFORM=xcb "$PROBE" missing.bas &
program=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --name ' ZORBANEX - Anomalie' | head -1)
sleep 0.5
xdotool key Return
sleep 1
xdotool search --onlyvisible --name ' ZORBANEX - Anomalie' > left || true
kill $program
wait $program || true
SESSION
run_session
if [ -s "$scratch/left" ]; then
  echo "Return did not close the box: it did not have the keys"
  exit 1
fi
echo "the box took Return"
