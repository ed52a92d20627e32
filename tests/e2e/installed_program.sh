#!/bin/bash
# `cmake --install BUILD --prefix DIR`, as a user installs into a home folder, puts every file
# in its place under DIR and nothing outside it; the installed program then starts from there,
# shows its icon and opens the help file installed beside it, also after DIR has been moved.
# Usage: installed_program.sh OUTPUT_DIR BUILD_DIR APP_ID
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=${1:?build folder}
app_id=${2:?application id}

session_begin
prefix=$SESSION_DIR/home/.local
cmake --install "$build" --prefix "$prefix" >"$E2E_OUTPUT/install.log" 2>&1 ||
  e2e_fail "cmake --install: $(tail -n 5 "$E2E_OUTPUT/install.log")"
manifest=$build/install_manifest.txt

expected=(
  bin/velunka
  share/velunka/VELUNKAHELP.HLP
  share/velunka/VELUNKAHELP_en.HLP
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/scalable/apps/velunka.svg
  share/man/man1/velunka.1.gz
  share/doc/velunka/copyright
  share/doc/velunka/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/velunka.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$prefix/$file" "$manifest" || e2e_fail "not installed: $file"
  [[ -s $prefix/$file ]] || e2e_fail "installed but missing or empty: $prefix/$file"
done
outside=$(grep -vF "$prefix/" "$manifest")
[[ -z $outside ]] || e2e_fail "installed outside the prefix: $outside"
installed=$(find "$prefix" -type f | sort)
[[ $installed == "$(sort "$manifest")" ]] || e2e_fail "the prefix holds other files than the manifest lists"

for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/velunka.png
  dimensions=$(identify -format '%m %wx%h' "$png" 2>&1)
  [[ $dimensions == "PNG ${size}x$size" ]] || e2e_fail "$png: $dimensions"
done
[[ -x $prefix/bin/velunka ]] || e2e_fail "program not executable"
exec_line=$(grep '^Exec=' "$prefix/share/applications/$app_id.desktop")
[[ $exec_line == "Exec=$prefix/bin/velunka" ]] || e2e_fail "entry starts $exec_line"

# A help file at the configured prefix would serve too: this mark tells the installed one.
mark="installed under the prefix $$"
sed -i "s|</body>|<p>$mark</p></body>|" "$prefix/share/velunka/VELUNKAHELP.HLP"

session_start_display || e2e_fail "no display"
e2e_run_installed_program "$prefix/bin/velunka" installed "$mark"
moved=$SESSION_DIR/home/moved
mv "$prefix" "$moved"
e2e_run_installed_program "$moved/bin/velunka" moved "$mark"
e2e_pass "installed under a fresh prefix: every file in place, icon on every window, help opens, also after a move"
