#!/usr/bin/env bash
# run-isolated.sh offscreen|xvfb [LC_ALL=C] test-binary [args...]
# Runs one test process with private HOME, TMPDIR, XDG folders and data folder.
set -u
mode=$1; shift
extra_env=()
if [ "${1:-}" = "LC_ALL=C" ]; then extra_env+=(LC_ALL=C LANG=C); shift; fi

root=$(mktemp -d "${TMPDIR:-/tmp}/korv-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{home,tmp,config,data,cache,runtime,appdata}
chmod 700 "$root/runtime"
here=$(cd "$(dirname "$0")" && pwd)

env_vars=(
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
    xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
else
  env "${env_vars[@]}" QT_QPA_PLATFORM=offscreen "$@"
fi
