#!/bin/bash
# Runs a test command with empty XDG_CONFIG_HOME and XDG_DATA_HOME of its own, removed after it,
# so that no test reads or writes the user's settings or journal, nor another test's. The test
# programs that run the main window make their own too (OwnXdgFolders.cpp), when run by hand.
folder=$(mktemp -d "${TMPDIR:-/tmp}/velunka-test-xdg.XXXXXX") || exit 1
trap 'rm -rf "$folder"' EXIT
mkdir -m 700 "$folder/config" "$folder/data" || exit 1
XDG_CONFIG_HOME=$folder/config XDG_DATA_HOME=$folder/data "$@"
