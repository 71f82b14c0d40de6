# Shared by ./play and ./test: installs the Debian packages the build needs, then configures and builds
# into build/. Sourced, not run; leaves $jobs set to the number of parallel jobs it used.

set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libglm-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev libsqlite3-dev
    nlohmann-json3-dev libcli11-dev libstb-dev libgtest-dev libgmock-dev libvorbis-dev
    librsvg2-bin fluidsynth fluid-soundfont-gm sox libsox-fmt-all
    fonts-noto-core fonts-noto-cjk fonts-fork-awesome fontconfig
    xvfb xauth xdotool imagemagick sqlite3 clang-format
)

install_missing_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing missing Debian packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# One job per core, but no more than the memory allows (about 1.5 GB for each compiler) and at most 8.
parallel_jobs() {
    local cores memory_kb by_memory
    cores=$(nproc)
    memory_kb=$(awk '/MemAvailable/ { print $2 }' /proc/meminfo 2>/dev/null || echo 0)
    by_memory=$((memory_kb / 1500000))
    local n=$cores
    [ "$by_memory" -gt 0 ] && [ "$by_memory" -lt "$n" ] && n=$by_memory
    [ "$n" -gt 8 ] && n=8
    [ "$n" -lt 1 ] && n=1
    echo "${HALVANE_JOBS:-$n}"
}

cd "$(dirname "${BASH_SOURCE[0]}")/.."
install_missing_packages
jobs=$(parallel_jobs)
cmake --preset release >/dev/null
cmake --build build -j "$jobs"
