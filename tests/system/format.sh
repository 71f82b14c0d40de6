#!/usr/bin/env bash
# Every C++ file of the game, its tools and its tests is laid out as .clang-format says. Prints the files
# that are not, and how to mend them.
set -uo pipefail
root=${1:?usage: format.sh SOURCE_DIR}
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed (./test installs it)" >&2; exit 1; }
mapfile -t files < <(find src tools tests -name '*.cpp' -o -name '*.h' | sort)
# clang-format names each file it would change in its warnings; four at a time, forty files a call.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 40 -P 4 clang-format --dry-run -Werror 2>&1 >/dev/null |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if ((${#bad[@]})); then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "mend with: clang-format -i ${bad[*]}"
    exit 1
fi
echo "${#files[@]} files formatted"
