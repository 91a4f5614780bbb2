# What ./play and ./check need of Debian 12, and the function that installs it.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri
    libsqlite3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev ca-certificates liblitehtml-dev libgumbo-dev
    python3 python3-pil python3-numpy lame fonts-nanum fonts-mplus
    # The X server's font for the box that tells why the game cannot start.
    xfonts-base
)
CHECK_PACKAGES=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xdotool x11-utils libegl-mesa0
    dpkg-dev desktop-file-utils
)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the like of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
