#!/usr/bin/env bash
# The C++ files that the last commit and the working tree change: their layout
# against .clang-format, and the sources among them through .clang-tidy's
# checks with the build's compile commands. A file whose change is layout
# alone is not run through clang-tidy again.
# Usage: scripts/check-changed.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
format=clang-format-14
tidy=clang-tidy-14
paths=('src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no changed files to check"
    exit 0
fi
# Against the commit before the last. Without it (a first commit, or a
# shallow clone) every file's layout is checked, and clang-tidy is left out:
# nothing tells what changed.
if base=$(git rev-parse -q --verify HEAD~1); then
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- "${paths[@]}")
else
    base=
    mapfile -t files < <(git ls-files -- "${paths[@]}")
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "no changed C++ files"
    exit 0
fi

failed=0
if ! "$format" --dry-run --Werror "${files[@]}"; then
    echo "layout: run $format -i on the files above"
    failed=1
fi

sources=()
for file in "${files[@]}"; do
    [[ -n "$base" && "$file" == *.cpp ]] || continue
    # A file new since the base, or one with more than its layout changed.
    if git cat-file -e "$base:$file" 2>/dev/null &&
        cmp -s <(git show "$base:$file" | "$format" --assume-filename="$file") <("$format" "$file"); then
        continue
    fi
    sources+=("$file")
done
if [ ${#sources[@]} -gt 0 ] &&
    ! printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 "$tidy" -p "$build" --quiet; then
    failed=1
fi
echo "checked ${#files[@]} changed files, ${#sources[@]} through clang-tidy"
exit $failed
