#!/usr/bin/env bash
# Builds countdown.exe, countdown-setup.exe and the source archive twice, as scripts/release.sh makes
# them, in two build folders of different names, a different time zone and umask, at different times,
# and fails unless each pair is byte for byte the same. Removes what it built, passed or failed; a
# failure names the file that differs.
#   tests/release/reproducible_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/release_files.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/countdown-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
step="starting"
trap '[ $? -eq 0 ] || echo "reproducible test: FAILED while $step" >&2' ERR

SOURCE_DATE_EPOCH=$(release_epoch)
export SOURCE_DATE_EPOCH
for run in first second; do
    step="building the Windows release files, $run time"
    echo "== reproducible: $step"
    if [ "$run" = first ]; then
        (umask 022 && TZ=UTC release_windows . "$work/$run-build")
    else
        (umask 002 && TZ=Asia/Shanghai release_windows . "$work/$run-build")
    fi
    step="making the source archive, $run time"
    release_source_archive "$work/$run.tar.gz" countdown
done

step="comparing"
failed=0
for file in countdown.exe countdown-setup.exe; do
    if ! cmp "$work/first-build/$file" "$work/second-build/$file"; then
        echo "reproducible test: $file differs between two builds of the same sources" >&2
        failed=1
    fi
done
if ! cmp "$work/first.tar.gz" "$work/second.tar.gz"; then
    echo "reproducible test: the source archive differs between two runs" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "== reproducible: countdown.exe, countdown-setup.exe and the source archive are the same twice"
