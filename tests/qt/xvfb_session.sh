# Sourced by the Xvfb test scripts, which write a session.sh: a scratch
# folder with the default settings (French, 14K, so that the first start
# does not greet with the About box), removed at the end, and
# `run_session`, which runs "$scratch/session.sh" under Xvfb in that folder
# with PROBE set to the probe given to the script.
probe="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf '\001\000\001\001\003\350\001\000\144\000\144\000\000\360\000\000\000' > "$scratch/zorbanex.ini"

run_session() {
  chmod +x "$scratch/session.sh"
  (cd "$scratch" && PROBE="$probe" LSAN_OPTIONS=suppressions="$here/lsan.supp" \
    xvfb-run -a -s "-screen 0 1024x768x24" ./session.sh)
}
