# shellcheck shell=bash
# What ./play and ./check share: getting the packages, and building. Both source it from anywhere.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

fail() {
    echo "dragonward: $*" >&2
    exit 1
}

# Prints the packages that `play` or `check` needs.
packages_for() {
    local skip='^#'
    [[ $1 == check ]] || skip='^#|# check'
    grep -Ev "$skip" "$root/packages.txt" | awk 'NF { print $1 }'
}

install_packages_for() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what packages.txt lists is installed." >&2
        return
    fi

    local installed missing sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(packages_for "$1" | grep -Fxvf <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    # One unreachable source need not matter; if it does, the installation will say so.
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; see the lines above"
}

# configure PRESET: only the first time, as the build then keeps itself up to date.
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
}

# build PRESET TARGET
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "$2" --parallel "$(job_count)"
}

job_count() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
