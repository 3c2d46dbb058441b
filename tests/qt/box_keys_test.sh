#!/usr/bin/env bash
# A box takes the keys, even on an X server without a window manager: the
# real program started with a listing that cannot be read shows its box,
# and Return typed by xdotool (to whatever has the focus) closes it.
#   tests/qt/box_keys_test.sh ZORBANEX
set -euo pipefail
program="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The default settings, so that the first start does not greet with the About box.
printf '\001\000\001\001\003\350\001\000\144\000\144\000\000\360\000\000\000' > "$scratch/zorbanex.ini"
cat > "$scratch/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
cd "$scratch"
QT_QPA_PLATFORM=xcb "$program" missing.bas &
program=\$!
box=\$(timeout 30 xdotool search --sync --onlyvisible --name ' ZORBANEX - Anomalie' | head -1)
sleep 0.5
xdotool key Return
sleep 1
xdotool search --onlyvisible --name ' ZORBANEX - Anomalie' > left || true
kill \$program
wait \$program || true
SESSION
chmod +x "$scratch/session.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$scratch/session.sh"
if [ -s "$scratch/left" ]; then
  echo "Return did not close the box: it did not have the keys"
  exit 1
fi
echo "the box took Return"
