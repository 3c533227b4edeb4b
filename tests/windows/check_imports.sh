#!/usr/bin/env bash
# Checks the import table of countdown.exe: system DLLs only (copy the file and it runs), none of the
# functions that Windows 7 lacks, which the program must look up with GetProcAddress instead, and not
# comdlg32, which the font dialog loads when it first opens: imported, it would load at every start
# with shell32 and the rest that it brings.
#   check_imports.sh OBJDUMP countdown.exe
set -euo pipefail
objdump=$1 exe=$2
table=$("$objdump" -p "$exe")
allowed='^(KERNEL32|USER32|GDI32|COMCTL32|OLE32|MSVCRT)\.DLL$'
status=0
while read -r dll; do
    if ! [[ ${dll^^} =~ $allowed ]]; then
        if [ "${dll^^}" = COMDLG32.DLL ]; then
            echo "countdown.exe imports comdlg32.dll, which would load at every start; the font dialog loads it" >&2
        else
            echo "countdown.exe imports $dll, which is not a system DLL every Windows has" >&2
        fi
        status=1
    fi
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$table")
for newer in GetDpiForWindow AdjustWindowRectExForDpi QueryInterruptTime SetThreadDpiAwarenessContext \
    GetDpiForSystem SystemParametersInfoForDpi CreateWaitableTimerExW; do
    if grep -qw "$newer" <<<"$table"; then
        echo "countdown.exe imports $newer by name; Windows 7 lacks it, so it would not start there" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "countdown.exe imports: $(sed -n 's/^\s*DLL Name: //p' <<<"$table" | tr '\n' ' ')"
exit "$status"
