# What ./play and ./check share. They source it from the project's root.

say() {
    printf '\033[1m%s\033[0m\n' "$*" >&2
}

# install_packages <list>...: installs whatever is missing of the lists in scripts/packages/.
install_packages() {
    local list package wanted=() missing=() as_root=()
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted <"scripts/packages/$list.txt"
    done
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "This is not Debian. The build needs your system's equivalents of: ${wanted[*]}"
        return
    fi

    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}, ${Provides},\n' | grep '^installed')
    for package in "${wanted[@]}"; do
        [[ $installed == *" $package,"* ]] || missing+=("$package")
    done
    if ((${#missing[@]} == 0)); then
        return
    fi

    ((EUID == 0)) || as_root=(sudo)
    say "Installing${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update --quiet
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --quiet --yes --no-install-recommends "${missing[@]}"
}

# configure <preset> [<variable>=<value>]...: leaves a build alone that already has those values.
configure() {
    local preset=$1 setting stale=
    shift
    [[ -f build/$preset/build.ninja ]] || stale=yes
    for setting in "$@"; do
        grep --quiet --no-messages "^${setting%%=*}:.*=${setting#*=}\$" "build/$preset/CMakeCache.txt" || stale=yes
    done
    if [[ $stale ]]; then
        say "Setting up the $preset build"
        cmake --preset "$preset" --log-level WARNING "${@/#/-D}" >&2
    fi
}

# build <preset> [<target>]...
build() {
    local preset=$1
    shift
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
