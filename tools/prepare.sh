# shellcheck shell=bash
# What ./play and ./check both do before their own work. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly root

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Installs the packages of packages.txt that this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that the equivalents of packages.txt are installed." >&2
        return
    fi

    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] ||
            missing+=("$package")
    done < <(awk '!/^ *(#|$)/ { print $1 }' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or everything, into build/.
build() {
    cmake -S "$root" --preset release --log-level=WARNING >/dev/null
    cmake --build "$root/build" --target "${@:-all}"
}
