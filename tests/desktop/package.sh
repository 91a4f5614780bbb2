#!/usr/bin/env bash
# package.sh BUILD: makes the Debian package, and plays what it holds with the source and build trees out of reach.
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $1"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B . -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
dpkg-deb --extract kickvolt_*.deb .
game=$scratch/usr/games/kickvolt

depends=$(dpkg-deb --field kickvolt_*.deb Depends)
[[ $depends == *libsdl2-mixer* && $depends == *litehtml* ]] || fail "both programs' libraries are among: $depends"
recommends=$(dpkg-deb --field kickvolt_*.deb Recommends)
[[ $recommends == *xfonts-base* ]] || fail "the message box's font is among: $recommends"
[[ -x usr/games/kickvolt-web ]] || fail "the page loader lies beside the game"
grep -q 'SIL OPEN FONT LICENSE' usr/share/doc/kickvolt/copyright || fail "the fonts come with their licence"
desktop-file-validate usr/share/applications/kickvolt.desktop

manual=$(gzip -dc usr/share/man/man6/kickvolt.6.gz | tr -d '\\')
for option in $("$game" --help | grep -o -e '--[a-z-]*'); do
    [[ $manual == *"$option"* ]] || fail "the manual explains $option"
done

! grep -rlF -e "$source/" -e "$build/" usr || fail "no file names the source or build tree"
cp "$source/tests/desktop/smoke.sh" .
if unshare --map-root-user --mount mount -t tmpfs none "$build" 2>/dev/null; then
    unshare --map-root-user --mount bash -ec \
        'mount -t tmpfs none "$1"; mount -t tmpfs none "$2"; exec bash smoke.sh "$3"' - "$build" "$source" "$game"
else
    echo "This system allows no private mounts, so the trees stay in sight."
    bash smoke.sh "$game"
fi
