#!/bin/bash
# The committed translations are complete: lupdate over the sources changes nothing in a copy of
# each .ts (no text unmarked in it, none vanished), and lrelease finds no unfinished entry.
#   completeness.sh LUPDATE LRELEASE SOURCES_LIST TS_FILE [LUPDATE_OPTION...]
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 ts=$4
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/$(basename "$ts")
cp "$ts" "$copy"
"$lupdate" "$@" "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log" >&2; exit 1; }
if ! diff -u "$ts" "$copy"; then
  echo "completeness: $ts is not up to date with the sources;" \
       "build the target update_translations and translate what it adds" >&2
  exit 1
fi

report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
echo "$report"
if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
   grep -q 'untranslated' <<<"$report"; then
  echo "completeness: $ts has unfinished entries" >&2
  exit 1
fi
