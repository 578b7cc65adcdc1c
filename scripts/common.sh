# Shared by ./play and ./check: the Debian packages that the project needs, and the build itself.

packages=(
    build-essential cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libtinyxml2-dev liblzma-dev xz-utils libminizip-dev zlib1g-dev libcurl4-openssl-dev libssl-dev libfmt-dev
    default-jdk-headless
    libcli11-dev nlohmann-json3-dev libcpp-httplib-dev libcairo2-dev libpango1.0-dev libpng-dev libmp3lame-dev
    fonts-wqy-microhei fonts-noto-color-emoji fonts-dejavu-core
    libgtest-dev libgmock-dev openssl
)
# Only `./check --long` needs these: it builds the fuzz targets with clang and libFuzzer, and runs clang-tidy.
fuzz_packages=(clang libclang-rt-14-dev clang-tidy)

# install_packages [PACKAGE...]: those missing of the ones named, or of the project's list.
install_packages() {
    local wanted=("$@")
    ((${#wanted[@]})) || wanted=("${packages[@]}")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that it has the equivalents of: ${wanted[*]}" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]: everything it prints goes to standard error.
build() (
    local preset=$1
    shift
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2 </dev/null
    cmake --build "build/$preset" --target "${@:-all}" >&2 </dev/null
)
