#!/usr/bin/env bash
# Long fuzzing by hand: builds the fuzz targets (clang, libFuzzer, ASan and
# UBSan) in build-fuzz/ and runs them side by side for as long as asked.
#
#   scripts/fuzz-long.sh [-t SECONDS] [-j FORKS] [-m] [TARGET...]
#     -t  seconds per target (default 3600)
#     -j  processes per target (libFuzzer -fork; default 1)
#     -m  afterwards, merge what the runs found into the seed corpora in
#         fuzz/corpus/, keeping only inputs that add coverage
#   Targets: settings tape basic_tape injector disassembler machine binary
#   arguments tape_tool snapshot
#   (default: all). Findings go to build-fuzz/findings/TARGET/; replay one
#   with build-fuzz/TARGET_fuzz FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=3600
forks=
merge=0
while getopts "t:j:m" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) forks=$OPTARG ;;
    m) merge=1 ;;
    *) sed -n '2,14p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=build-fuzz

tools/install-deps.sh
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "$(nproc)"

status=0
FUZZ_FORKS=$forks fuzz/run.sh "$build" "$seconds" "$@" || status=$?

if [ "$merge" = 1 ]; then
  targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(settings window_file tape basic_tape injector disassembler machine binary arguments tape_tool snapshot)
  for target in "${targets[@]}"; do
    "$build/${target}_fuzz" -merge=1 "fuzz/corpus/$target" "$build/corpus/$target" >/dev/null 2>&1
    echo "corpus $target: $(ls "fuzz/corpus/$target" | wc -l) inputs"
  done
fi
exit $status
