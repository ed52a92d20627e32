#!/bin/bash
# No JACK server, and JACK's metadata store in /dev/shm left broken by another program (a region
# file of 0 bytes, which libjack's client open dies on with SIGBUS): the real program starts,
# answers a question, exits with status 0 and leaves JACK's files in /dev/shm as they were. In a
# /dev/shm of its own, which takes root.
set -uo pipefail
if [[ -z ${E2E_OWN_SHM:-} ]]; then
  if ((EUID != 0)) || ! unshare --mount true 2>/dev/null; then
    echo "SKIP: no /dev/shm of its own can be made here"
    exit 77
  fi
  exec env E2E_OWN_SHM=1 unshare --mount --propagation private bash -c \
    'mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec bash "$@"' bash "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka
[[ -e /dev/snd/seq ]] && { echo "SKIP: this machine has an ALSA sequencer, which Velunka prefers"; exit 77; }
session_begin
session_start_display || e2e_fail "no display"

jack_files() { find /dev/shm -name '*jack*' -printf '%p %s\n' | sort; }
jack_lsp >/dev/null 2>&1  # makes JACK's store, finding no server
truncate -s 0 "/dev/shm/jack_db-$EUID/__db.002" || e2e_fail "no JACK store to break"
before=$(jack_files)

midi_log=$SESSION_DIR/midi.log
e2e_start_velunka "$program" "record:$midi_log"
sleep 2  # the keyboard input looks for a MIDI system four times
e2e_click 255 190 75 25  # Start
sleep 2.3
note=$(e2e_last_note_on "$midi_log") || e2e_fail "no question note in the MIDI log"
e2e_click_key $((note - 12))
sleep 0.5
e2e_shot answered
e2e_pixel_is 356 281 "#00FFFF" || e2e_fail "OK does not show after the right key"
e2e_stop_and_exit_silently "$E2E_PID" "$E2E_MAIN" "$midi_log"
((E2E_STATUS == 0)) || e2e_fail "exit status $E2E_STATUS"
[[ -s $SESSION_DIR/velunka.err ]] && e2e_fail "the program wrote to stderr"
after=$(jack_files)
[[ $after == "$before" ]] || e2e_fail "JACK's files in /dev/shm changed: $(diff <(echo "$before") <(echo "$after"))"
e2e_pass "answered note $note and exited with status 0 beside a broken JACK store"
