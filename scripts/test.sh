#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# clang compiles the sanitized build in about half of g++'s time; line tables are all
# the sanitizers' reports need; the benchmarks are only compiled.
cmake -S . -B build-ci -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKORV_SANITIZE=ON \
  -DKORV_BUILD_BENCH=ON -DKORV_BENCH_COMPILE_ONLY=ON
cmake --build build-ci -j"$jobs"
# The leak checker's interface is used only where a sanitizer provides it:
# the fuzz targets' pause links in a plain build too.
printf '#include "leakCheckPause.h"\nint main() { LeakCheckPause pause; }\n' |
  c++ -std=c++17 -x c++ -Ifuzz - -o build-ci/leak-check-pause-plain
ctest --test-dir build-ci -j"$jobs" --output-on-failure
