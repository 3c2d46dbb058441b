#!/usr/bin/env bash
# Measures whether the machine runs in real time: the real program runs
# for ten seconds (on Qt's offscreen platform, in a scratch folder) at the
# default 1000 kHz, and one emulated second must take one second of wall
# time within 3 %.
#   scripts/realtime-check.sh [seconds]     (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="${BUILD:-build}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zorbanex-realtime-probe >/dev/null
probe="$(pwd)/$build/qt/zorbanex-realtime-probe"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A settings file with the defaults: without one the first start greets
# with the About box, which would wait for a click.
printf '\001\000\001\001\003\350\001\000\144\000\144\000\000\360\000\000\000' > "$scratch/zorbanex.ini"
line="$(cd "$scratch" && QT_QPA_PLATFORM=offscreen "$probe" "$seconds" 2>/dev/null | grep '^speed')"
echo "$line"
ratio="$(echo "$line" | sed -n 's/.*ratio \([0-9.]*\).*/\1/p')"
if awk -v r="$ratio" 'BEGIN { exit !(r >= 0.97 && r <= 1.03) }'; then
  echo "real time: yes (ratio $ratio)"
else
  echo "real time: NO (ratio $ratio, wanted 0.97..1.03)"
  exit 1
fi
