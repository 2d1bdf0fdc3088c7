#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, builds a few programs plainly, and runs all tests.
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
# A plain build must work too: the fuzz replay and one test program built with g++,
# without sanitizers or optimisation, link only what such a build provides.
cmake -S . -B build-plain -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=None -DKORV_BUILD_BENCH=OFF
cmake --build build-plain -j"$jobs" --target fuzz_replay tst_stl
ctest --test-dir build-ci -j"$jobs" --output-on-failure
