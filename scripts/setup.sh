#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing countdown need, skipping those that
# are installed already. Says what it does: apt's own progress, and any error apt gives.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool openbox wmctrl x11-utils imagemagick
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    weston dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-dbusmock libxss1 libxfixes3
    fonts-noto-cjk libx11-dev libfontconfig-dev
    fcitx5-frontend-qt6
    desktop-file-utils appstream dpkg-dev
    g++-mingw-w64-x86-64-posix wine wine64 locales fonts-wqy-microhei nsis
    emscripten chromium chromium-driver python3-selenium
)
# scripts/fuzz.sh asks for clang with its libFuzzer runtime as well.
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "countdown needs these Debian packages, or your system's equivalents: ${missing[*]}" >&2
    echo "This system has no apt-get; install them with its own package manager, then run this again." >&2
    exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "installing ${missing[*]} needs root or sudo" >&2; exit 1; }
    sudo=(sudo)
fi
echo "== setup: ${#missing[@]} Debian packages are missing: ${missing[*]}"
echo "== setup: on a fresh system they bring in several hundred more and take about four minutes"
export DEBIAN_FRONTEND=noninteractive
started=$SECONDS
echo "== setup: apt-get update"
"${sudo[@]}" apt-get update -q
echo "== setup: apt-get install"
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "== setup: packages installed in $((SECONDS - started)) s"
