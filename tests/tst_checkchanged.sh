#!/usr/bin/env bash
# The changed-files check in a throwaway clone of this checkout: on a branch,
# a use after move in an earlier commit than the last, and one inline in a
# header, each fail it; on main, one two commits before a merge fails it and
# is not recorded as checked, and the check once it is mended is; one in a
# file not yet added fails it, and so does one after main was rewritten past
# the recorded commit, checked from their merge base. Skipped
# (77) without git history or clang-tidy.
# Usage: tests/tst_checkchanged.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
if ! git -C "$source_dir" rev-parse -q --verify HEAD >/dev/null || ! command -v clang-tidy-14 >/dev/null; then
    echo "no git history or no clang-tidy-14"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/clone
git clone -q --shared --no-checkout "$source_dir" "$clone"
cd "$clone"
git checkout -q -B main "$(git -C "$source_dir" rev-parse HEAD)"
commit() { git add -A && git -c user.name=test -c user.email=test@localhost commit -q --allow-empty -m "$1"; }
# The check as this checkout has it.
cp "$source_dir"/scripts/check-changed.sh "$source_dir"/scripts/tidy-commands.py scripts/
commit "The check under test"
checked=$(git rev-parse HEAD)
echo "$checked" >scripts/checked-base
commit "Checked"
git checkout -q -b work

# The build's commands, for the clone's files.
mkdir "$work/build"
sed -E "s#$source_dir/(src|tests|bench|fuzz)([/\" ]|$)#$clone/\1\2#g" "$build/compile_commands.json" \
    >"$work/build/compile_commands.json"

# Fails, naming the file and the check.
expect_fault() {
    local file=$1 output
    if output=$(scripts/check-changed.sh "${@:2}" "$work/build" 2>&1); then
        echo "$output"
        echo "FAIL: the check passed a use after move in $file"
        exit 1
    fi
    if ! grep -q "$file:.*bugprone-use-after-move" <<<"$output"; then
        echo "$output"
        echo "FAIL: the check failed, but not for the use after move in $file"
        exit 1
    fi
    echo "found the use after move in $file"
}

cat >>src/app/TextFiles.cpp <<'EOF'

QString movedText(QString text)
{
    QString kept = std::move(text);
    return kept + text;
}
EOF
commit "Moved text"
echo >>README.md
commit "Another change"
expect_fault src/app/TextFiles.cpp

git reset -q --hard main
cat >>src/app/sideBySide.h <<'EOF'

inline int movedCount(QVector<int> values)
{
    QVector<int> kept = std::move(values);
    return kept.size() + values.size();
}
EOF
commit "Moved values"
expect_fault src/app/sideBySide.h

git checkout -q main
cat >>src/app/TextFiles.cpp <<'EOF'

QString movedText(QString text)
{
    QString kept = std::move(text);
    return kept + text;
}
EOF
commit "Moved text"
echo >>README.md
commit "Another change"
git checkout -q -b side
echo >notes.txt
commit "A side change"
git checkout -q main
git -c user.name=test -c user.email=test@localhost merge -q --no-ff -m "Merged side" side
expect_fault src/app/TextFiles.cpp --record
if [ "$(cat scripts/checked-base)" != "$checked" ]; then
    echo "FAIL: a failed check was recorded as passed"
    exit 1
fi
git -c user.name=test -c user.email=test@localhost revert --no-edit HEAD~2 >/dev/null
scripts/check-changed.sh --record "$work/build"
if [ "$(cat scripts/checked-base)" != "$(git rev-parse HEAD)" ]; then
    echo "FAIL: the passing check on main was not recorded"
    exit 1
fi

# A file not yet added to git.
cat >src/app/NotAdded.cpp <<'EOF'
#include "app/TextFiles.h"

#include <utility>

QString movedText(QString text)
{
    QString kept = std::move(text);
    return kept + text;
}
EOF
expect_fault src/app/NotAdded.cpp
rm src/app/NotAdded.cpp

# Main rewritten after the record: the recorded commit is no longer one of HEAD's.
git checkout -q -b dropped
commit "A commit that main later dropped"
dropped=$(git rev-parse HEAD)
git checkout -q main
echo "$dropped" >scripts/checked-base
cat >>src/app/TextFiles.cpp <<'EOF'

QString movedAgain(QString text)
{
    QString kept = std::move(text);
    return kept + text;
}
EOF
commit "Rewritten main"
output=$(scripts/check-changed.sh "$work/build" 2>&1) && status=0 || status=$?
if [ "$status" -eq 0 ] || ! grep -q "checking from their merge base" <<<"$output" ||
    ! grep -q "TextFiles.cpp:.*bugprone-use-after-move" <<<"$output"; then
    echo "$output"
    echo "FAIL: after main was rewritten, the check did not fall back to the merge base and find the fault"
    exit 1
fi
echo "PASS"
