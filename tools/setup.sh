# Shared by ./run, ./test and ./bench: installs missing packages and builds.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '%s\n' "$*" >&2; }

# The packages of the given sections of config/packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " ") > 0; next }
        on && NF && !/^#/ { print $1 }' "$ROOT/config/packages.txt"
}

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        [[ -d $ROOT/build ]] || say "This is not Debian. The build needs the equivalents of:" $(listed_packages "$@")
        return
    fi

    local missing=() package
    for package in $(listed_packages "$@"); do
        # Later releases carry a new enough Boost under its plain name.
        if [[ $package == libboost1.81-dev ]] && ! grep -q '^12' /etc/debian_version; then
            package=libboost-dev
        fi
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { say "Please install, as root: ${missing[*]}"; exit 1; }
        as_root=(sudo)
    fi
    say "Installing: ${missing[*]}"
    # The package tools' own lines go to a log, shown only when they fail.
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "Installing failed; the whole log is $log"
        exit 1
    fi
    rm -f "$log"
    say "Installed."
}

# QUILLFEN_JOBS, when set, caps the compiler and the content baker alike.
job_count() { printf '%s' "${QUILLFEN_JOBS:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -z ${QUILLFEN_JOBS:-} ]] || export QUILLFEN_BAKE_JOBS=${QUILLFEN_BAKE_JOBS:-$QUILLFEN_JOBS}
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$ROOT/build/$preset" -j "$(job_count)" "$@" >&2
}
