#!/usr/bin/env bash
# Repeats a newcomer's first run on a fresh Debian 12 or 13: makes a minbase root of that release with
# debootstrap, from the Debian archive that this machine's apt uses, clones this repository (its
# committed HEAD) into it and runs the README's test command there with no locale set (the POSIX
# locale), each in a root of its own: as root on a desktop's graphics stack (Mesa's DRI drivers,
# libgl1-mesa-dri), then as a user with sudo on a system without them. The root run repeats the test
# command the given number of times in a row. The packages the tests need (the X servers, weston,
# Wine) depend on the drivers, so the user's run removes them by force once the set-up has installed
# everything. Prints the wall time of each run and unmounts everything it mounted. For people changing
# the set-up; not part of the test run. Needs root, about 12 GB of disk and half an hour, and three
# minutes more for each repeat. Asked for the run command alone, it runs the README's run command
# (scripts/run.sh) as a user with sudo in a root of its own, counts the packages its set-up installed,
# and passes when countdown is still running (offscreen) 15 s after it started. Asked for the .deb, it
# builds the release .deb in a fresh Debian 12 root, as scripts/release.sh builds it, installs it with
# apt into a fresh root of the release given and passes when countdown started from it by a user is
# still running (offscreen) 15 s later.
#   scripts/fresh-debian.sh 12|13 [work folder, default /var/tmp/countdown-fresh-RELEASE]
#                           [runs as root, default 1] [which runs: both (default), root, user, run or deb]
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
release=${1:-}
case $release in
12) codename=bookworm ;;
13) codename=trixie ;;
*)
    echo "usage: scripts/fresh-debian.sh 12|13 [work folder] [runs] [both|root|user|run|deb]" >&2
    exit 2
    ;;
esac
work=${2:-/var/tmp/countdown-fresh-$release}
runs=${3:-1}
which=${4:-both}
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian: run it as root (debootstrap, mount and chroot need it)" >&2; exit 1; }

# The Debian archive and security archive that this machine's apt uses (a mirror or a proxy where it
# has one), unless DEBIAN_MIRROR and DEBIAN_SECURITY_MIRROR name others; both releases are in each.
machine_archive() { # label
    apt-get indextargets --format '$(REPO_URI) $(CODENAME)' "Label: $1" 'Target-Of: deb' 2>/dev/null |
        awk '$2 !~ /-updates$/ { print $1; exit }'
}
mirror=${DEBIAN_MIRROR:-$(machine_archive Debian)}
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
security_mirror=${DEBIAN_SECURITY_MIRROR:-$(machine_archive Debian-Security)}
security_mirror=${security_mirror:-http://deb.debian.org/debian-security}
security_mirror=${security_mirror%/}

mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
    done
    mounts=()
}
trap unmount_all EXIT
trap 'exit 1' INT TERM

mount_into() { # root
    local root=$1
    mount -t proc proc "$root/proc" && mounts+=("$root/proc")
    mount -t sysfs sysfs "$root/sys" && mounts+=("$root/sys")
    mount --bind /dev "$root/dev" && mounts+=("$root/dev")
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounts+=("$root/dev/pts")
    mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A machine behind a proxy that signs the connections it passes on trusts that proxy's certificate
    # among its own; the root trusts it too, or npm's downloads fail there as self-signed.
    if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
        mkdir -p "$root/usr/local/share/ca-certificates"
        cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
        chroot "$root" update-ca-certificates >/dev/null
    fi
}

command -v debootstrap >/dev/null || { apt-get update -q && apt-get install -y -q debootstrap; }
mkdir -p "$work"
base_of() { # codename: a minbase root of that release, made once and copied for each run
    local base=$work/base-$1
    if [ ! -f "$base/.complete" ]; then
        rm -rf "$base"
        echo "== fresh-debian: debootstrap of a minbase $1 from $mirror into $base" >&2
        debootstrap --variant=minbase --include=git,ca-certificates,sudo "$1" "$base" "$mirror" >&2
        touch "$base/.complete"
    fi
    # As an installed system has them: the release's updates and security updates besides its own
    # archive (the browser that the page's tests drive is updated there).
    cat >"$base/etc/apt/sources.list" <<SOURCES
deb $mirror $1 main
deb $mirror $1-updates main
deb $security_mirror $1-security main
SOURCES
    echo "$base"
}

run() { # name, then the command run in the chroot; in a fresh root of the release given, or with
        # RUN_ON=codename another
    local name=$1 root=$work/$1 base
    shift
    base=$(base_of "${RUN_ON:-$codename}")
    rm -rf "$root"
    cp -a "$base" "$root"
    mount_into "$root"
    "$@" "$root"
    unmount_all
}

as_root() {
    local root=$1 run started
    git clone -q "$repo" "$root/root/countdown"
    echo "== fresh-debian: a desktop's graphics stack first: libgl1-mesa-dri"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        bash -c 'apt-get update -q && apt-get install -y -q libgl1-mesa-dri'
    for ((run = 1; run <= runs; run++)); do
        echo "== fresh-debian: scripts/test.sh as root, no locale, with Mesa's DRI drivers: run $run of $runs"
        started=$SECONDS
        chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            bash -c 'cd /root/countdown && scripts/test.sh'
        echo "== fresh-debian: as root, run $run of $runs: passed in $((SECONDS - started)) s"
    done
}

as_sudo_user() {
    local root=$1
    chroot "$root" useradd -m -s /bin/bash newcomer
    echo 'newcomer ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/newcomer"
    git clone -q "$repo" "$root/home/newcomer/countdown"
    chroot "$root" chown -R newcomer:newcomer /home/newcomer/countdown
    local as_newcomer=(chroot --userspec=newcomer:newcomer "$root" /usr/bin/env -i PATH=/usr/bin:/bin
        HOME=/home/newcomer USER=newcomer)
    echo "== fresh-debian: scripts/test.sh as a user with sudo, no locale, no DRI drivers"
    local started=$SECONDS
    "${as_newcomer[@]}" bash -c 'cd ~/countdown && scripts/setup.sh test'
    chroot "$root" dpkg --remove --force-depends libgl1-mesa-dri
    if [ -n "$(find "$root/usr/lib" -name '*_dri.so' -print -quit)" ]; then
        echo "fresh-debian: Mesa's DRI drivers are still in the user's root" >&2
        return 1
    fi
    "${as_newcomer[@]}" bash -c 'cd ~/countdown && scripts/test.sh'
    echo "== fresh-debian: as a sudo user: passed in $((SECONDS - started)) s"
}

as_runner() {
    local root=$1 before after status=0
    chroot "$root" useradd -m -s /bin/bash newcomer
    echo 'newcomer ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/newcomer"
    git clone -q "$repo" "$root/home/newcomer/countdown"
    chroot "$root" chown -R newcomer:newcomer /home/newcomer/countdown
    before=$(chroot "$root" dpkg-query -W | wc -l)
    echo "== fresh-debian: scripts/run.sh as a user with sudo, no locale, offscreen; $before packages before"
    local started=$SECONDS
    # run.sh ends by becoming countdown; it passes when that process still runs 15 s later.
    chroot --userspec=newcomer:newcomer "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/newcomer \
        USER=newcomer QT_QPA_PLATFORM=offscreen bash -c '
            cd ~/countdown || exit 1
            scripts/run.sh & pid=$!
            for ((i = 0; i < 1800; i++)); do
                [ "$(cat /proc/$pid/comm 2>/dev/null)" = countdown ] && break
                kill -0 $pid 2>/dev/null || { wait $pid; exit 1; }
                sleep 0.5
            done
            sleep 15
            [ "$(cat /proc/$pid/comm 2>/dev/null)" = countdown ] || { kill $pid 2>/dev/null; exit 1; }
            kill $pid; wait $pid; exit 0' || status=$?
    after=$(chroot "$root" dpkg-query -W | wc -l)
    echo "== fresh-debian: the run set brought $((after - before)) packages ($after in all), in $((SECONDS - started)) s"
    [ "$status" -eq 0 ] || { echo "fresh-debian: scripts/run.sh failed, or countdown ended within 15 s" >&2; return 1; }
}

# The .deb of a release, built in a Debian 12 root: only the run set and what the package's own build
# needs (dpkg-shlibdeps, which finds the binary with `file`), then the release's own steps.
as_deb_builder() {
    local root=$1
    git clone -q "$repo" "$root/root/countdown"
    echo "== fresh-debian: the release .deb, built on Debian 12"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
        bash -c 'cd /root/countdown && scripts/setup.sh run &&
                 apt-get install -y -q --no-install-recommends dpkg-dev file >/dev/null &&
                 source scripts/lib/release_files.sh && SOURCE_DATE_EPOCH=$(release_epoch) &&
                 export SOURCE_DATE_EPOCH && release_deb . build-deb'
    rm -f "$work"/countdown_*.deb
    cp "$root"/root/countdown/build-deb/countdown_*_amd64.deb "$work/"
}

# The .deb installed as the README says, by a user with sudo, and started.
as_deb_user() {
    local root=$1 deb status=0
    deb=$(basename "$(ls "$work"/countdown_*_amd64.deb)")
    chroot "$root" useradd -m -s /bin/bash newcomer
    echo 'newcomer ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/newcomer"
    cp "$work/$deb" "$root/home/newcomer/"
    echo "== fresh-debian: $deb installed on Debian $release with apt, as a user with sudo"
    chroot --userspec=newcomer:newcomer "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/newcomer \
        USER=newcomer DEBIAN_FRONTEND=noninteractive bash -c "cd ~ && sudo apt-get update -q && sudo apt-get install -y -q ./$deb"
    chroot "$root" dpkg-query -W -f='== fresh-debian: installed ${Package} ${Version}, depending on ${Depends}\n' countdown
    chroot --userspec=newcomer:newcomer "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/newcomer \
        USER=newcomer QT_QPA_PLATFORM=offscreen bash -c '
            countdown & pid=$!
            sleep 15
            kill -0 $pid 2>/dev/null || { wait $pid; echo "countdown ended with exit code $?" >&2; exit 1; }
            kill $pid; wait $pid; exit 0' || status=$?
    [ "$status" -eq 0 ] || { echo "fresh-debian: the installed countdown did not keep running for 15 s" >&2; return 1; }
    echo "== fresh-debian: the Debian 12 .deb installs and runs on Debian $release"
}

case $which in
run) run as-runner as_runner ;;
deb)
    RUN_ON=bookworm run deb-builder as_deb_builder
    run deb-user as_deb_user
    ;;
*)
    [ "$which" = user ] || run as-root as_root
    [ "$which" = root ] || run as-user as_sudo_user
    ;;
esac
echo "== fresh-debian: every run passed; the roots stay in $work for a look, remove it when done"
