# shellcheck shell=bash
# What the scripts in this folder share.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see scripts/packages.txt for what has to be installed." >&2
        return
    fi

    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get)

    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) =~ [ih]i ]] || missing+=("$package")
    done < <(grep '^[a-z]' "$root/scripts/packages.txt")

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || apt=(sudo "${apt[@]}")

    echo "Installing ${missing[*]}"
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Without a preset, so that a warning from an unfamiliar compiler does not stop somebody who only wants the program.
build_optimised() {
    install_missing_packages
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja -D CMAKE_BUILD_TYPE=Release
    cmake --build "$root/build" --parallel "$jobs" --target "$@"
}
