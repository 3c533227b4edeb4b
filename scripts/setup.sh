#!/usr/bin/env bash
# Installs the Debian packages that one job on countdown needs, skipping those that are installed
# already. Says what it does: apt's own progress, and any error apt gives.
#   scripts/setup.sh run       building and running countdown on Linux (scripts/run.sh)
#   scripts/setup.sh windows   cross-building countdown.exe and its installer (scripts/build-windows.sh)
#   scripts/setup.sh web       building countdown.html with Emscripten (scripts/build-web.sh)
#   scripts/setup.sh release   every release file: the three above and the .deb (scripts/release.sh)
#   scripts/setup.sh test      everything the tests need (scripts/test.sh)
#   scripts/setup.sh fuzz      the test set and clang with its libFuzzer runtime (scripts/fuzz.sh)
# One package a line, so that adding one is a one-line change.
set -euo pipefail

build_packages=(
    cmake
    g++
    make
    pkg-config
)
# Qt 6 Widgets with its X11 and Wayland plug-ins and its Chinese translations, a CJK font for the
# Chinese texts, fontconfig's headers for the early font set-up, the fcitx5 input-method plug-in, and
# libXss, which keeps a bare X session's screen saver off while a countdown is shown, and XCB's headers,
# through which the keyboard goes back to the slide show on X11 once the font dialog has closed.
run_packages=(
    qt6-base-dev
    qt6-qpa-plugins
    qt6-wayland
    qt6-translations-l10n
    fonts-noto-cjk
    libfontconfig-dev
    fcitx5-frontend-qt6
    libxss1
    libxcb1-dev
)
windows_packages=(
    g++-mingw-w64-x86-64-posix
    nsis
)
# The .deb (dpkg-shlibdeps reads its dependencies from the binary, finding it with `file`), the source
# archive and the check of the package.
release_packages=(
    dpkg-dev
    file
    git
    lintian
    appstream
)
# The test suites: clang-format for the layout check, GoogleTest (also the sources the Windows tests
# build), Google Benchmark, the X and Wayland servers and tools that drive the real program, the
# accessibility bus and D-Bus stand-ins, the checks of the desktop entry and the metadata, and Wine
# with a Chinese locale and font.
test_packages=(
    clang-format
    libgtest-dev
    libbenchmark-dev
    xvfb
    xauth
    xdotool
    openbox
    wmctrl
    x11-utils
    imagemagick
    xserver-xorg-core
    xserver-xorg-video-dummy
    x11-xserver-utils
    weston
    dbus
    at-spi2-core
    python3-gi
    gir1.2-atspi-2.0
    python3-dbusmock
    libxfixes3
    libx11-dev
    desktop-file-utils
    wine
    wine64
    locales
    fonts-wqy-microhei
)
# countdown.html, built with Emscripten; the served page's icons, drawn with ImageMagick.
web_packages=(
    emscripten
    imagemagick
)
# The browser's tests: the page in the three engines Debian has. Headless Chromium and WebKitGTK's
# MiniBrowser (Safari's engine, on an Xvfb) through WebDriver; Firefox ESR over WebDriver BiDi through
# puppeteer-core, which comes from the npm registry at the version its lock file pins (see below), as does
# axe-core, the accessibility checker that the page's suite runs in every engine.
browser_test_packages=(
    chromium
    chromium-driver
    python3-selenium
    firefox-esr
    webkit2gtk-driver
    libwebkit2gtk-4.1-0
    nodejs
)
# clang and its libFuzzer runtime, each release's default version of both (14 on Debian 12, 19 on 13).
fuzz_packages=(
    clang
    libclang-rt-dev
)

set_name=${1:-run}
case $set_name in
run) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
windows) packages=("${build_packages[@]}" "${windows_packages[@]}") ;;
web) packages=("${build_packages[@]}" "${web_packages[@]}") ;;
release)
    packages=("${build_packages[@]}" "${run_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}"
        "${release_packages[@]}")
    ;;
test | fuzz)
    packages=("${build_packages[@]}" "${run_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}"
        "${release_packages[@]}" "${test_packages[@]}" "${browser_test_packages[@]}")
    [ "$set_name" = fuzz ] && packages+=("${fuzz_packages[@]}")
    ;;
*)
    echo "usage: scripts/setup.sh run|windows|web|release|test|fuzz" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
# Debian's npm only where no npm came with the Node.js the machine has.
case $set_name in test | fuzz) command -v npm >/dev/null 2>&1 || missing+=(npm) ;; esac

# puppeteer-core for the Firefox tests and axe-core for the page's accessibility, into
# tests/web/firefox/node_modules, at the lock file's versions; nothing downloads a browser. Installed
# again only when the lock file changed.
install_npm_packages() {
    case $set_name in test | fuzz) ;; *) return 0 ;; esac
    local folder installed
    folder="$(dirname "$0")/../tests/web/firefox"
    installed="$folder/node_modules/.package-lock.json"
    if [ ! -f "$installed" ] || [ "$folder/package-lock.json" -nt "$installed" ]; then
        echo "== setup: npm ci in tests/web/firefox"
        (cd "$folder" && npm ci --no-audit --no-fund)
    fi
}
if [ ${#missing[@]} -eq 0 ]; then
    install_npm_packages
    exit 0
fi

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
echo "== setup ($set_name): ${#missing[@]} Debian packages are missing: ${missing[*]}"
echo "== setup ($set_name): apt brings in what they depend on as well; on a fresh system that takes minutes"
export DEBIAN_FRONTEND=noninteractive
started=$SECONDS
echo "== setup: apt-get update"
"${sudo[@]}" apt-get update -q
echo "== setup: apt-get install"
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "== setup: packages installed in $((SECONDS - started)) s"
install_npm_packages
