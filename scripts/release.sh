#!/usr/bin/env bash
# Builds the release files of the committed HEAD into dist/, with their SHA256SUMS: the .deb,
# countdown.exe, countdown-setup.exe, the source archive and, where scripts/build-web.sh exists,
# countdown.html. The files are built from a clean export of the commit in build-dist/ and depend on the
# commit alone: two runs give the same bytes. The .deb is checked with lintian and its AppStream
# metadata with appstreamcli; an error in either fails the run.
#
# The published .deb is built on Debian 12. Its dependencies are read from the libraries it was built
# against: built there, it asks for Qt 6.4's libqt6core6, which Debian 13's libqt6core6t64 also
# provides, and uses no newer glibc symbol than Debian 12 has, so it installs on both; built on Debian
# 13 it would ask for libqt6core6t64 (>= 6.8.2) and install there alone. On another release the run
# goes on, for a look at the files, and says that its .deb is not the one to publish.
#   scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
built_on=$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}")
not_for_publishing() {
    [ "$built_on" = debian-12 ] ||
        echo "== release: built on $built_on, not Debian 12: this .deb installs only where its libraries are as new; publish one built on Debian 12"
}
not_for_publishing
source scripts/lib/release_files.sh

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "== release: the working tree has uncommitted changes; the release files are built from HEAD without them"
fi
SOURCE_DATE_EPOCH=$(release_epoch)
export SOURCE_DATE_EPOCH
work=build-dist
rm -rf "$work" dist
mkdir -p "$work/src" dist
git archive --format=tar HEAD | tar -x -C "$work/src"

echo "== release: the .deb"
deb=$(release_deb "$work/src" "$work/linux")
version=$(release_version "$work/linux")
cp "$deb" dist/
lintian --fail-on error "$deb" 2>/dev/null
appstreamcli validate --no-net --pedantic "$work/linux/io.github.countdown_timer.Countdown.metainfo.xml" >/dev/null

echo "== release: countdown.exe and countdown-setup.exe"
release_windows "$work/src" "$work/windows"
cp "$work/windows/countdown.exe" "$work/windows/countdown-setup.exe" dist/

echo "== release: the source archive"
release_source_archive "dist/countdown-$version.tar.gz" "countdown-$version"

# scripts/build-web.sh, given a build folder, writes the browser's countdown.html into dist-web/.
if [ -x "$work/src/scripts/build-web.sh" ]; then
    echo "== release: countdown.html"
    (cd "$work/src" && scripts/build-web.sh "$PWD/../web")
    [ -f "$work/src/dist-web/countdown.html" ] ||
        { echo "release: scripts/build-web.sh made no countdown.html" >&2; exit 1; }
    cp "$work/src/dist-web/countdown.html" dist/
else
    echo "== release: no countdown.html: this tree has no scripts/build-web.sh"
fi

(cd dist && LC_ALL=C sha256sum $(LC_ALL=C ls | grep -vx SHA256SUMS) >SHA256SUMS)
echo "== release: version $version, commit $(git rev-parse --short HEAD), in dist/:"
(cd dist && stat -c '   %s bytes	%n' *)
not_for_publishing
