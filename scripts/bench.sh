#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each of them; a benchmark that
# fails is named at the end and the script fails after running all the others.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=ON
cmake --build build-bench -j"$(nproc)"
export QT_LOGGING_RULES="*.debug=false" QT_QPA_PLATFORM=offscreen KORVALINDER_LOOPBACK_ONLY=1
# Window benchmarks draw with Mesa's llvmpipe on one thread under Xvfb.
on_display() {
  env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1 \
    xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
}
failed=()
for b in build-bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  echo "== $name"
  case "$name" in
    bench_gcodeeditor)
      # The editor belongs to the workspace with its 3D view; keystrokes on one core.
      on_display taskset -c 0 "$b" || failed+=("$name") ;;
    bench_view | bench_preview | bench_sceneedits | bench_supporttool | bench_mainwindow | bench_projects | bench_sendgcode | bench_multiply)
      on_display "$b" || failed+=("$name") ;;
    *)
      "$b" || failed+=("$name") ;;
  esac
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
