#!/usr/bin/env bash
# Every C++ file of the game, its tools and its tests is laid out as .clang-format says. Prints the files
# that are not, and how to mend them.
set -uo pipefail
root=${1:?usage: format.sh SOURCE_DIR}
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed (./test installs it)" >&2; exit 1; }
mapfile -t files < <(find src tools tests -name '*.cpp' -o -name '*.h' | sort)
bad=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "mend with: clang-format -i ${bad[*]}"
    exit 1
fi
echo "${#files[@]} files formatted"
