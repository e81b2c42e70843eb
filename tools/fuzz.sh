#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz for SECONDS seconds each (make fuzz FUZZ_SECONDS=N), from
# the seeds fuzz_seeds writes out of assets/ and the corpus earlier runs kept, with the dictionary
# of the game's names. Prints each target's figures; fails when any target found a fault, naming
# the input that shows it (kept under build-fuzz/crashes/<target>/; copied into
# fuzz/regressions/<target>/ it becomes a test).
set -uo pipefail
seconds=${1:?usage: tools/fuzz.sh SECONDS [BUILD_DIR]}
build=${2:-build-fuzz}
targets=(room_file save_slot input_script settings command_line)

"$build/fuzz/fuzz_seeds" "$build/fuzz-seeds" || exit 1
failed=()
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  crashes="$build/crashes/$t"
  log="$build/fuzz-$t.log"
  mkdir -p "$corpus" "$crashes"
  inputs=("$corpus" "$build/fuzz-seeds/$t")
  [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
  # -timeout: an input that takes this long is a hang; -rss_limit_mb: runaway memory is a fault.
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -dict="$build/fuzz-seeds/ritmo.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
    "${inputs[@]}" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  printf '%-13s %10s runs %8s a second  peak %5s MB  corpus %5d inputs' "$t" "${runs:-?}" \
    "${rate:-?}" "${rss:-?}" "$(find "$corpus" -type f | wc -l)"
  if [ "$rc" -ne 0 ]; then
    failed+=("$t")
    echo "  FAULT (log: $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz: )|runtime error|Test unit written' "$log" | head -5
  else
    echo
  fi
done
if [ "${#failed[@]}" -ne 0 ]; then
  echo "fuzz: faults found by: ${failed[*]}" >&2
  exit 1
fi
