#!/usr/bin/env bash
# run-isolated.sh offscreen|xvfb [LC_ALL=C] test-binary [args...]
# Runs one test process with private HOME, TMPDIR, XDG folders and data folder
# (only the test functions of shard KORV_TEST_SHARD="i/n" when that is set).
set -u
mode=$1; shift
extra_env=()
if [ "${1:-}" = "LC_ALL=C" ]; then extra_env+=(LC_ALL=C LANG=C); shift; fi
here=$(cd "$(dirname "$0")" && pwd)
# A shard of a test program runs only its share of the test functions.
[ -n "${KORV_TEST_SHARD:-}" ] && set -- "$here/run-shard.sh" "$@"

# One run in fresh private folders; its output also goes to the file $1.
run_once() {
  local log=$1; shift
  root=$(mktemp -d "${TMPDIR:-/tmp}/korv-test.XXXXXX")
  mkdir -p "$root"/{home,tmp,config,data,cache,runtime,appdata}
  chmod 700 "$root/runtime"
  local env_vars=(
    HOME="$root/home" TMPDIR="$root/tmp"
    XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
    XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime"
    KORVALINDER_DATA_DIR="$root/appdata"
    KORVALINDER_LOOPBACK_ONLY=1
    LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    "${extra_env[@]}"
  )
  if [ "$mode" = xvfb ]; then
    # Keep the GL driver loaded until exit so its leaks stay attributable (see lsan.supp).
    if [ -n "${KORV_KEEPMODULES:-}" ]; then
      env_vars+=(LD_PRELOAD="$KORV_KEEPMODULES" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:verify_asan_link_order=0")
    fi
    env "${env_vars[@]}" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
      xvfb-run -a -s "-screen 0 1600x1200x24" "$@" 2>&1 | tee "$log"
  else
    env "${env_vars[@]}" QT_QPA_PLATFORM=offscreen "$@" 2>&1 | tee "$log"
  fi
  local rc=${PIPESTATUS[0]}
  rm -rf "$root"
  return "$rc"
}

root=""
log=$(mktemp "${TMPDIR:-/tmp}/korv-test-log.XXXXXX")
trap 'rm -rf "$log" ${root:+"$root"}' EXIT
run_once "$log" "$@"
rc=$?
# The leak checker's own thread tracer can crash at exit on a loaded machine;
# that says nothing of the test, which then runs once more.
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
  echo "run-isolated: the leak checker failed, not the test; running it once more"
  run_once "$log" "$@"
  rc=$?
fi
exit "$rc"
