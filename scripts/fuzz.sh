#!/usr/bin/env bash
# fuzz.sh [seconds per target] [target...]
# Installs what is missing (clang and libFuzzer among it), builds the fuzz targets of fuzz/ in build-fuzz
# and runs each (or the named ones) for the given time, default 60 s. New
# inputs go to build-fuzz/corpus/<target>, failing ones to
# build-fuzz/failures/<target>; the kept corpus in fuzz/ is only read. FUZZ_TIMEOUT
# (seconds, default 2) is the limit for one input; raise it on a loaded machine.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/install-deps.sh

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKORV_FUZZ=ON -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for src in fuzz/corpus/*/; do targets+=("$(basename "$src")"); done
fi

# The readers' files are rewritten for every input: keep them in memory where possible.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}

# The most bytes of one input. A few KB of G-code reach every path of the
# preview's parser; longer inputs only repeat layers through its runs. A
# profile folder's "defprofile" holds under 24 KB.
max_len() {
  case $1 in
    gcode) echo 4096 ;;
    defprofile) echo 65536 ;;
    *) echo 1048576 ;;
  esac
}

# Leak checks after every input, off where Qt itself makes an input look
# leaky: its JSON parser leaks the first value of a repeated key (the target
# keeps it from the report), and its network threads allocate and free across
# inputs. Each such input would start a scan of the whole heap; leaks are
# still reported when the run ends, and the CTest replay checks every input.
# Leaks inside system libraries (fonts among them) are left out as in the tests.
leak_checks() {
  case $1 in
    enginedefs|routereplies) echo 0 ;;
    *) echo 1 ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t failures=build-fuzz/failures/$t
  mkdir -p "$corpus" "$failures" fuzz/regressions/"$t"
  root=$(mktemp -d -p "$scratch" korv-fuzz.XXXXXX)
  mkdir -p "$root"/{home,tmp,data}
  log=build-fuzz/fuzz-$t.log
  env HOME="$root/home" TMPDIR="$root/tmp" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/home" \
      KORVALINDER_DATA_DIR="$root/data" QT_QPA_PLATFORM=offscreen \
      LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-2}" -rss_limit_mb=2048 -malloc_limit_mb=512 \
      -max_len="$(max_len "$t")" -detect_leaks="$(leak_checks "$t")" -print_final_stats=1 -artifact_prefix="$failures/" \
      "$corpus" fuzz/corpus/"$t" fuzz/regressions/"$t" >"$log" 2>&1 || status=1
  rm -rf "$root"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  failure=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
  echo "$t: ${runs:-0} executions, ${rate:-0} exec/s, coverage ${cov:-0}${failure:+, FAILED: $failure (log $log)}"
done
exit "$status"
