#!/usr/bin/env bash
# The layers include only downwards: the engine nothing of the game, its content or the tools; the game no
# content, and neither of them the machine's libraries (SDL, GL, SQLite) or the engine's device side; the
# headless engine none of its device side either. Prints each include that crosses, with its file and line.
set -uo pipefail
root=${1:?usage: layers.sh SOURCE_DIR}
cd "$root"
device='engine/(render/gl|platform/sdl|audio/sdl|app)/'
machine='(SDL|GLES|GL/|EGL|sqlite3)'
crossings=$(
    grep -rnE "#include\s*[<\"](game|content|tools|playtest)/" src/engine
    grep -rnE "#include\s*[<\"](content|tools|playtest)/" src/game
    grep -rnE "#include\s*[<\"]($machine|$device)" src/game src/content
    grep -rnE "#include\s*[<\"]($machine|$device)" src/engine | grep -vE "^src/$device" |
        grep -vE '^src/engine/platform/PreferenceStore\.cpp:[0-9]+:#include <sqlite3\.h>'
)
if [[ -n $crossings ]]; then
    echo "includes that cross a layer:"
    echo "$crossings"
    exit 1
fi
echo "no include crosses a layer"
