# Shared by scripts/test, scripts/example and scripts/install-check: sourced,
# not run. Sets RUZIZUVE_ROOT and offers package, configure and build steps.

RUZIZUVE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Bytes of memory this process may still use: what the kernel reports as
# available, or less when a cgroup (a container, systemd-run -p MemoryMax=)
# caps it.
available_memory() {
    local avail dir max cur
    avail=$(awk '/^MemAvailable:/ { printf "%.0f", $2 * 1024 }' /proc/meminfo 2>/dev/null)
    # cgroup v2 ("0::/path"), then v1's memory controller ("N:memory:/path").
    dir=$(awk -F: '$1 == "0" && $3 != "/" { print "/sys/fs/cgroup" $3 }' /proc/self/cgroup 2>/dev/null)
    if [[ -n "$dir" && -r "$dir/memory.max" ]]; then
        max=$(<"$dir/memory.max") cur=$(<"$dir/memory.current")
    else
        dir=$(awk -F: '$2 == "memory" { print "/sys/fs/cgroup/memory" $3 }' /proc/self/cgroup 2>/dev/null)
        if [[ -n "$dir" && -r "$dir/memory.limit_in_bytes" ]]; then
            max=$(<"$dir/memory.limit_in_bytes") cur=$(<"$dir/memory.usage_in_bytes")
        fi
    fi
    if [[ "${max:-}" =~ ^[0-9]+$ && "${cur:-}" =~ ^[0-9]+$ ]] && ((max - cur < ${avail:-max})); then
        avail=$((max - cur))
    fi
    echo "${avail:-0}"
}

# One compiler process of this project takes up to about 700 MB, and a link
# step more: as many jobs
# as there are cores, but no more than the memory holds.  JOBS overrides it.
default_jobs() {
    local cores mem per=$((900 * 1024 * 1024)) n
    cores=$(nproc)
    mem=$(available_memory)
    n=$((mem / per))
    ((n < 1)) && n=1
    ((n > cores)) && n=$cores
    echo "$n"
}
JOBS="${JOBS:-$(default_jobs)}"

banner() {
    printf '\n==== %s ====\n' "$*"
}

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Sets the array SUDO to what runs a command as root here (empty for root);
# dies with "$1 (run as root, or ...)" when nothing can.
root_command() {
    SUDO=()
    ((EUID == 0)) && return 0
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        SUDO=(sudo -n)
    else
        die "$1 (run as root, or $2)"
    fi
}

# Installs the Debian packages in "$@" that are missing, or with
# RUZIZUVE_INSTALL=0 names them and stops. apt-get update runs at most once per
# run, also across nested scripts, through the exported flag.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        # One line per installed architecture of the package.
        if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -qx "install ok installed"; then
            missing+=("$p")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    if [[ "${RUZIZUVE_INSTALL:-1}" == 0 ]]; then
        die "missing Debian packages: ${missing[*]} (RUZIZUVE_INSTALL=0: install them yourself, e.g. apt-get install ${missing[*]})"
    fi
    root_command "missing Debian packages: ${missing[*]}" "install them"
    echo "installing Debian packages: ${missing[*]}"
    if [[ -z "${RUZIZUVE_APT_UPDATED:-}" ]]; then
        "${SUDO[@]}" apt-get update -q
        export RUZIZUVE_APT_UPDATED=1
    fi
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# What configuring and building the project needs; Google Benchmark is
# optional (bench/ is skipped without it), so it is not installed here.
ensure_build_packages() {
    ensure_packages cmake make g++ googletest libmimalloc-dev python3
}

# What the fuzz targets need: Clang and its runtime libraries (libFuzzer, the
# sanitizers), of one version.
RUZIZUVE_FUZZ_CLANG=clang++-14
ensure_fuzz_packages() {
    ensure_packages cmake make g++ clang-14 libclang-rt-14-dev
}

# Configures BUILD_DIR for fuzz/: Clang, everything under ASan and UBSan with
# coverage feedback, and nothing but the platform, the library and fuzz/.
configure_fuzz() {
    banner "configure $BUILD_DIR for fuzzing ${CMAKE_ARGS[*]}"
    cmake -S "$RUZIZUVE_ROOT" -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER="$RUZIZUVE_FUZZ_CLANG" \
        -DRUZIZUVE_FUZZ=ON -DRUZIZUVE_BUILD_TESTS=OFF -DRUZIZUVE_BUILD_EXAMPLES=OFF \
        -DRUZIZUVE_BUILD_BENCH=OFF "${CMAKE_ARGS[@]}"
}

# Adds a foreign Debian architecture (multiarch) when it is missing; the
# next package install then refreshes the package lists.
ensure_architecture() {
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    if [[ "${RUZIZUVE_INSTALL:-1}" == 0 ]]; then
        die "Debian architecture $1 is missing (RUZIZUVE_INSTALL=0: add it yourself, dpkg --add-architecture $1)"
    fi
    root_command "Debian architecture $1 is missing" "add it"
    echo "adding Debian architecture $1"
    "${SUDO[@]}" dpkg --add-architecture "$1"
    unset RUZIZUVE_APT_UPDATED
}

# Parses the options common to the scripts into BUILD_DIR and CMAKE_ARGS:
#   -B DIR | --build-dir DIR   build directory (default: $RUZIZUVE_BUILD_DIR or build)
#   -DNAME=VALUE               passed to cmake when configuring
#   -- ARGS...                 everything after is passed to cmake as well
# $RUZIZUVE_CMAKE_ARGS (split on spaces) comes before the arguments given.
# A relative build directory is taken from the project root.
parse_build_options() {
    BUILD_DIR="${RUZIZUVE_BUILD_DIR:-build}"
    # shellcheck disable=SC2206  # word splitting is the point
    CMAKE_ARGS=(${RUZIZUVE_CMAKE_ARGS:-})
    while (($#)); do
        case "$1" in
            -B | --build-dir)
                (($# >= 2)) || die "$1 needs a directory"
                BUILD_DIR="$2"
                shift 2
                ;;
            -B?* ) BUILD_DIR="${1#-B}"; shift ;;
            --build-dir=*) BUILD_DIR="${1#*=}"; shift ;;
            -D*) CMAKE_ARGS+=("$1"); shift ;;
            --) shift; CMAKE_ARGS+=("$@"); break ;;
            -h | --help) usage; exit 0 ;;
            *) die "unknown argument: $1 (see --help)" ;;
        esac
    done
    [[ "$BUILD_DIR" = /* ]] || BUILD_DIR="$RUZIZUVE_ROOT/$BUILD_DIR"
}

configure() {
    banner "configure $BUILD_DIR ${CMAKE_ARGS[*]}"
    cmake -S "$RUZIZUVE_ROOT" -B "$BUILD_DIR" "${CMAKE_ARGS[@]}"
}

build() {
    banner "build $BUILD_DIR ($JOBS jobs) $*"
    cmake --build "$BUILD_DIR" --parallel "$JOBS" "$@"
}
