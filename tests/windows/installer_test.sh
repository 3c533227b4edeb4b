#!/usr/bin/env bash
# Installs countdown-setup.exe silently under Wine, checks what it put where, uninstalls it silently and
# checks that everything is gone. Runs in the Wine session of scripts/windows/test.sh (WINEPREFIX set).
#   installer_test.sh countdown-setup.exe LICENSE version
set -euo pipefail
setup=$1
licence=$2
version=$3
: "${WINEPREFIX:?the installer test runs in a Wine session: start it from scripts/windows/test.sh}"
program_dir="$WINEPREFIX/drive_c/Program Files/Countdown"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/倒计时.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Countdown'
step=""
fail() {
    echo "installer test: $step: $*" >&2
    exit 1
}
source "$(dirname "$0")/../../scripts/lib/wait_for.sh"
gone() { [ ! -e "$1" ]; }

# A test run before may have left an installation behind.
rm -rf "$program_dir" "$shortcut"

step="silent install"
wine "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer exited with code $?"
[ -f "$program_dir/countdown.exe" ] || fail "no countdown.exe in Program Files\\Countdown"
cmp -s "$program_dir/countdown.exe" "$(dirname "$setup")/countdown.exe" || fail "the installed countdown.exe differs"
cmp -s "$program_dir/LICENSE.txt" "$licence" || fail "no LICENSE.txt with the licence beside countdown.exe"
[ -f "$program_dir/uninstall.exe" ] || fail "no uninstall.exe"
[ -f "$shortcut" ] || fail "no Start-menu entry 倒计时"
# reg.exe writes in the console's code page, which the Chinese locale makes GBK.
wine reg query "$key" /v DisplayName </dev/null 2>/dev/null | iconv -f GBK -t UTF-8 | grep -q '倒计时' ||
    fail "the system's list of programs does not name 倒计时"
wine reg query "$key" /v DisplayVersion </dev/null 2>/dev/null | grep -qwF "$version" ||
    fail "the system's list of programs does not show version $version"

step="silent uninstall"
# The uninstaller runs on from a copy of itself, so its work is awaited rather than its exit.
wine "$program_dir/uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller exited with code $?"
wait_for 60 gone "$program_dir" || fail "Program Files\\Countdown is still there a minute later"
gone "$shortcut" || fail "the Start-menu entry is still there"
if wine reg query "$key" </dev/null >/dev/null 2>&1; then
    fail "the uninstall entry is still in the registry"
fi
echo "installer test: installed and uninstalled silently"
