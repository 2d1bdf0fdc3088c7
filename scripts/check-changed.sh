#!/usr/bin/env bash
# The layout of every C++ file against .clang-format, and the C++ files that
# the work since BASE and the working tree change through .clang-tidy's
# checks with the build's compile commands. A changed header is checked
# through a unit of the build that includes it. A file whose change is layout
# alone is not run through clang-tidy again.
# BASE is where HEAD left the second argument or $KORV_CHECK_BASE; without
# either, where this branch left main (origin/main without a local main), and
# on main itself the commit named in scripts/checked-base, up to which the
# check passed (where main was rewritten since, its merge base with HEAD).
# Files not yet added to git are checked as changed ones.
# With --record, a check on main that passes with no uncommitted change to
# tracked files writes HEAD into that file, to be committed.
# Usage: scripts/check-changed.sh [--record] BUILD_DIR [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
record=false
if [ "${1:-}" = --record ]; then
    record=true
    shift
fi
build=$(cd "$1" && pwd)
format=clang-format-14
tidy=clang-tidy-14
paths=('src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
checked_base=scripts/checked-base
record_step="scripts/check-changed.sh --record BUILD_DIR on main"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no changed files to check"
    exit 0
fi

# The commit the work started from, and whether it is the recorded one;
# no base in a shallow clone that lacks the recorded commit.
base=
recorded=false
given=${2:-${KORV_CHECK_BASE:-}}
if [ -n "$given" ]; then
    # A branch given, such as main: where this work left it.
    base=$(git merge-base HEAD "$given" 2>/dev/null) || {
        echo "unknown base: $given" >&2
        exit 1
    }
else
    for branch in main origin/main; do
        fork=$(git merge-base HEAD "$branch" 2>/dev/null) || continue
        [ "$fork" = "$(git rev-parse HEAD)" ] || base=$fork
        break
    done
fi
if [ -z "$base" ] && [ -z "$given" ]; then
    recorded=true
    base=$(sed -n '1s/[[:space:]]*$//p' "$checked_base" 2>/dev/null || true)
    if [ -z "$base" ]; then
        echo "$checked_base names no commit: nothing tells what the check has passed" >&2
        exit 1
    fi
    if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
        if [ "$(git rev-parse --is-shallow-repository)" != true ]; then
            echo "$checked_base names $base, which is not a commit of this history: write a commit of main" \
                "whose check passed into it (scripts/check-changed.sh BUILD_DIR COMMIT checks from any commit)" >&2
            exit 1
        fi
        echo "$checked_base names $base, which this shallow clone lacks: clang-tidy left out"
        base=
    elif ! git merge-base --is-ancestor "$base" HEAD; then
        # Main was rewritten after the record: check from where the two histories part.
        fork=$(git merge-base HEAD "$base" 2>/dev/null) || {
            echo "$checked_base names $base, which shares no history with HEAD: write a commit of main" \
                "whose check passed into it (scripts/check-changed.sh BUILD_DIR COMMIT checks from any commit)" >&2
            exit 1
        }
        echo "$checked_base names $base, which HEAD does not come from: checking from their merge base" \
            "$(git rev-parse --short "$fork")"
        base=$fork
    fi
fi

# Ends the check; with --record, a whole pass on main is recorded.
tidy_skipped=false
finish() {
    local status=$1
    if $recorded && ! $record && [ -n "$base" ]; then
        echo "checked from $(git rev-parse --short "$base"); after a pass, $record_step writes HEAD" \
            "into $checked_base (commit it)"
    fi
    if $record; then
        if [ "$status" -ne 0 ]; then
            echo "not recorded: the check failed"
        elif $tidy_skipped; then
            echo "not recorded: clang-tidy did not run" >&2
            status=1
        elif ! $recorded || [ -z "$base" ]; then
            echo "not recorded: the check ran from $checked_base's commit only on main with its history" >&2
            status=1
        elif [ -n "$(git status --porcelain --untracked-files=no)" ]; then
            echo "not recorded: the working tree has uncommitted changes" >&2
            status=1
        else
            git rev-parse HEAD >"$checked_base"
            echo "recorded $(git rev-parse --short HEAD) in $checked_base: commit it"
        fi
    fi
    exit "$status"
}

failed=0
# Tracked files, and files not yet added that git does not ignore.
mapfile -t untracked < <(git ls-files --others --exclude-standard -- "${paths[@]}")
mapfile -t every < <({ git ls-files -- "${paths[@]}" && printf '%s\n' "${untracked[@]}"; } |
    while read -r file; do [ ! -f "$file" ] || echo "$file"; done)
if ! "$format" --dry-run --Werror "${every[@]}"; then
    echo "layout: run $format -i on the files above"
    failed=1
fi

if [ -z "$base" ]; then
    echo "checked the layout of ${#every[@]} files, none through clang-tidy"
    finish $failed
fi
mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- "${paths[@]}" &&
    printf '%s\n' "${untracked[@]}"; } | sed '/^$/d')
if [ ${#files[@]} -eq 0 ]; then
    echo "checked the layout of ${#every[@]} files; no changed C++ files"
    finish $failed
fi

# A file new since the base, or one with more than its layout changed.
sources=()
headers=()
for file in "${files[@]}"; do
    if git cat-file -e "$base:$file" 2>/dev/null &&
        cmp -s <(git show "$base:$file" | "$format" --assume-filename="$file") <("$format" "$file"); then
        continue
    fi
    if [[ "$file" == *.cpp ]]; then
        sources+=("$file")
    else
        headers+=("$file")
    fi
done
if [ ${#sources[@]} -eq 0 ] && [ ${#headers[@]} -eq 0 ]; then
    echo "checked the layout of ${#every[@]} files; ${#files[@]} changed files, none through clang-tidy"
    finish $failed
fi

skip_tidy() {
    echo "clang-tidy skipped: $1"
    echo "checked the layout of ${#every[@]} files; ${#files[@]} changed files, none through clang-tidy"
    tidy_skipped=true
    finish $failed
}
command -v "$tidy" >/dev/null || skip_tidy "$tidy is not installed"
[ -f "$build/compile_commands.json" ] || skip_tidy "$build has no compile_commands.json"

# clang-tidy reads a precompiled header only when the build's compiler is
# its own clang; otherwise it gets the commands without the build's
# precompiled headers.
commands=$build
compiler=$(python3 -c 'import json, shlex, sys
entry = json.load(open(sys.argv[1]))[0]
print(entry["arguments"][0] if "arguments" in entry else shlex.split(entry["command"])[0])' \
    "$build/compile_commands.json")
version() { "$1" --version 2>/dev/null | sed -n 's/.*version \([0-9]*\)\..*/\1/p' | head -n 1; }
if ! "$compiler" --version 2>/dev/null | grep -q clang || [ "$(version "$compiler")" != "$(version "$tidy")" ]; then
    commands=$(mktemp -d)
    trap 'rm -rf "$commands"' EXIT
    scripts/tidy-commands.py "$build/compile_commands.json" "$commands" ||
        skip_tidy "the compile commands of $compiler could not be made fit for it"
    echo "clang-tidy: $compiler's compile commands without their precompiled headers"
fi
mapfile -t units < <(python3 -c 'import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(os.path.join(entry["directory"], entry["file"])))' "$commands/compile_commands.json" |
    sort -u)

# A unit of the build that includes the header, directly or through other
# headers; the smallest of the nearest. Nothing when none does.
including_unit() {
    local wanted=("$1") found=() seen=" $1 " level header includer name included next
    for level in 1 2 3 4; do
        next=()
        for header in "${wanted[@]}"; do
            name=$(basename "$header")
            while IFS=: read -r includer included; do
                included=${included#*\"}
                included=${included%\"*}
                # The include names this header: beside the includer, or below an include folder.
                [[ "$(realpath -m --relative-to=. "$(dirname "$includer")/$included")" == "$header" ||
                    ( "$included" != ../* && "$header" == */"$included" ) ]] || continue
                [[ "$seen" == *" $includer "* ]] && continue
                seen+="$includer "
                if [[ "$includer" == *.cpp ]]; then
                    found+=("$includer")
                else
                    next+=("$includer")
                fi
            done < <(git grep -E "^#include \"([^\"]*/)?${name//./\\.}\"" -- "${paths[@]}" || true)
        done
        for includer in $( ((${#found[@]})) && stat -c '%s %n' "${found[@]}" | sort -n | cut -d' ' -f2-); do
            if printf '%s\n' "${units[@]}" | grep -qxF "$includer"; then
                echo "$includer"
                return 0
            fi
        done
        [ ${#next[@]} -gt 0 ] || return 0
        wanted=("${next[@]}")
    done
}

# Each changed header goes with a unit that includes it, its findings kept
# to the headers; one that no unit includes is said.
declare -A unit_headers=()
for header in "${headers[@]}"; do
    unit=$(including_unit "$header")
    if [ -z "$unit" ]; then
        echo "clang-tidy: no unit of the build includes $header"
        continue
    fi
    unit_headers[$unit]+="$header "
done

tidy_args=(-p "$commands" --quiet --extra-arg=-Wno-unknown-warning-option
    --extra-arg=-Wno-ignored-optimization-argument)
# One clang-tidy a core at most.
tidy_in_turn() {
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        sleep 0.1
    done
    "$tidy" "${tidy_args[@]}" "$@" &
    runs+=($!)
}
runs=()
for source in "${sources[@]}"; do
    tidy_in_turn "$source"
done
for unit in "${!unit_headers[@]}"; do
    read -ra included <<<"${unit_headers[$unit]}"
    tidy_in_turn --line-filter="[$(printf '{"name":"%s"},' "${included[@]}" | sed 's/,$//')]" "$unit"
done
for run in "${runs[@]}"; do
    wait "$run" || failed=1
done
echo "checked the layout of ${#every[@]} files; ${#files[@]} changed files, ${#sources[@]} sources and" \
    "${#unit_headers[@]} units for ${#headers[@]} headers through clang-tidy"
finish $failed
