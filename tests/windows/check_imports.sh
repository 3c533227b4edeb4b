#!/usr/bin/env bash
# Checks the import table of countdown.exe: system DLLs only (copy the file and it runs), none of the
# functions that Windows 7 lacks, which the program must look up with GetProcAddress instead, and not
# comdlg32 or ole32, which the font dialog and the boxes' names load when first needed: imported, they
# would load at every start with shell32, rpcrt4 and the rest that they bring.
#   check_imports.sh OBJDUMP countdown.exe
set -euo pipefail
objdump=$1 exe=$2
table=$("$objdump" -p "$exe")
allowed='^(KERNEL32|USER32|GDI32|COMCTL32|MSVCRT)\.DLL$'
status=0
while read -r dll; do
    if ! [[ ${dll^^} =~ $allowed ]]; then
        if [ "${dll^^}" = COMDLG32.DLL ] || [ "${dll^^}" = OLE32.DLL ]; then
            echo "countdown.exe imports $dll, which would load at every start; it is loaded when first needed" >&2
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
