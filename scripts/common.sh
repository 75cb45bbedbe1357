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
    # apt's own lines, one a step, go to the error output, which the scripts keep for what is not their result.
    echo "Updating the package lists" >&2
    "${as_root[@]}" apt-get update -q >&2
    echo "Downloading, unpacking and setting up ${#missing[@]} packages and what they need" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Use-Pty=0 "${missing[@]}" >&2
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
