#!/usr/bin/env bash
# Runs the fuzz targets side by side, each for SECONDS, and fails when any
# of them finds a crash, a hang, a leak or a broken check.
#   fuzz/run.sh BUILD_FOLDER SECONDS [TARGET...]
# Each target grows its working corpus in BUILD_FOLDER/corpus/TARGET from the
# seeds in fuzz/corpus/TARGET (which it never changes), and leaves what it
# finds in BUILD_FOLDER/findings/TARGET/ with its log in BUILD_FOLDER/logs/.
# FUZZ_FORKS=N runs N processes per target (libFuzzer's -fork).
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings window_file tape basic_tape injector disassembler machine binary arguments tape_tool snapshot)

# Inputs longer than libFuzzer's default where the target needs them: whole
# ROM images for the machine, files past 64 KB for the binary loader, whole
# states of a 32K machine for the state loader.
declare -A max_len=([machine]=16384 [binary]=70000 [snapshot]=65536)

mkdir -p "$build/logs"
pids=()
for target in "${targets[@]}"; do
  program="$build/${target}_fuzz"
  [ -x "$program" ] || { echo "missing $program (build $build first)"; exit 1; }
  work="$build/corpus/$target"
  findings="$build/findings/$target/"
  mkdir -p "$work" "$findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings")
  [ -n "${max_len[$target]:-}" ] && options+=(-max_len="${max_len[$target]}")
  [ -n "${FUZZ_FORKS:-}" ] && options+=(-fork="$FUZZ_FORKS" -ignore_crashes=0)
  "$program" "${options[@]}" "$work" "fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' | tail -1)
    echo "fuzz $target: ok, ${runs:-?} inputs in ${seconds} s"
  else
    failed=1
    echo "fuzz $target: FAILED, see $build/logs/$target.log and $build/findings/$target/"
    grep -E -A12 'ERROR:|check failed|Test unit written' "$build/logs/$target.log" | head -40
  fi
done
exit $failed
