# How each release file is made, shared by scripts/release.sh and the test that builds them twice
# (tests/release/reproducible_test.sh). Source it from the repository's top folder. Every file depends
# on the sources and SOURCE_DATE_EPOCH alone: no build time, build folder or user goes into it.

# release_epoch: the commit time of HEAD, which stands for "when" in every release file.
release_epoch() {
    git log -1 --format=%ct HEAD
}

# release_version BUILD_FOLDER: the project's version, as CMake's project() gave it to a configured
# Linux tree.
release_version() {
    sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"
}

# release_source_archive OUTPUT_FILE PREFIX: the committed HEAD as a .tar.gz whose members come in the
# tree's sorted order, each with the commit's time, compressed without a name or time stamp.
release_source_archive() {
    local output=$1 prefix=$2
    git archive --format=tar --prefix="$prefix/" HEAD | gzip -9n >"$output"
}

# release_windows SOURCE_FOLDER BUILD_FOLDER: countdown.exe and countdown-setup.exe, in BUILD_FOLDER.
release_windows() {
    local source=$1 build=$2
    cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$(realpath "$source")/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCOUNTDOWN_TESTS=OFF -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"${JOBS:-$(nproc)}" --target countdown installer >/dev/null
}

# release_deb SOURCE_FOLDER BUILD_FOLDER: the .deb, whose file is printed; its members carry
# SOURCE_DATE_EPOCH as their time.
release_deb() {
    local source=$1 build=$2
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DCOUNTDOWN_TESTS=OFF -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"${JOBS:-$(nproc)}" --target countdown >/dev/null
    (cd "$build" && cpack -G DEB >/dev/null)
    ls "$build"/countdown_*.deb
}
