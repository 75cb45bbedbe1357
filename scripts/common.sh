# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing of packages.txt and of the packages given.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    wanted+=("$@")

    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Ostrel needs the equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [options of cmake --build]
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" "${@:2}"
)

# The project's C++ files, relative to its root.
sources() (
    cd "$root"
    find records host module tests bench \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort
)
