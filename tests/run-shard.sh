#!/usr/bin/env bash
# run-shard.sh test-binary [args...]
# Runs the i-th of n shares of a Qt test's functions and data rows, for
# KORV_TEST_SHARD="i/n", so that one slow test program runs as n processes
# side by side.
set -u
IFS=/ read -r index count <<<"$KORV_TEST_SHARD"
picked=()
n=0
while read -r _class function tag; do
  if (( n++ % count == index - 1 )); then picked+=("$function${tag:+:$tag}"); fi
done < <("$1" -datatags 2>/dev/null)
if [ "${#picked[@]}" -eq 0 ]; then
  echo "run-shard: $1 listed no test functions for shard $KORV_TEST_SHARD" >&2
  exit 1
fi
exec "$@" "${picked[@]}"
