#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=ON
cmake --build build-bench -j"$(nproc)"
export QT_LOGGING_RULES="*.debug=false" QT_QPA_PLATFORM=offscreen KORVALINDER_LOOPBACK_ONLY=1
for b in build-bench/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    echo "== $(basename "$b")"
    case "$(basename "$b")" in
      bench_gcodeeditor)
        # The editor belongs to the workspace with its 3D view; keystrokes on one core.
        env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1 \
          xvfb-run -a -s "-screen 0 1600x1200x24" taskset -c 0 "$b" ;;
      bench_view | bench_preview | bench_sceneedits | bench_supporttool | bench_mainwindow)
        # The 3D view draws with Mesa's llvmpipe on one thread under Xvfb.
        env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1 \
          xvfb-run -a -s "-screen 0 1600x1200x24" "$b" ;;
      *)
        "$b" ;;
    esac
  fi
done
