#!/usr/bin/env bash
# The README's picture: the real program under Xvfb, after the firmware's
# banner, saved as docs/images/zorbanex.png (or the path given). A window
# manager (openbox or twm), when one is installed, draws the window's frame
# and title.
#   scripts/screenshot.sh [picture.png] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
picture="$(realpath -m "${1:-docs/images/zorbanex.png}")"
seconds="${2:-3}"
build="${BUILD:-build}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zorbanex-screenshot-probe >/dev/null
probe="$(pwd)/$build/qt/zorbanex-screenshot-probe"
mkdir -p "$(dirname "$picture")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A settings file with the defaults: without one the first start greets
# with the About box, which would wait for a click.
printf '\001\000\001\001\003\350\001\000\144\000\144\000\000\360\000\000\000' > "$scratch/zorbanex.ini"
cat > "$scratch/session.sh" <<SESSION
#!/usr/bin/env bash
cd "$scratch"
for wm in openbox twm; do
  if command -v \$wm >/dev/null; then \$wm >/dev/null 2>&1 & sleep 1; break; fi
done
QT_QPA_PLATFORM=xcb "$probe" "$picture" "$seconds"
SESSION
chmod +x "$scratch/session.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$scratch/session.sh"
