#!/bin/bash
# An external synthesizer's JACK server killed and started again under the real program: with
# VELUNKA_MIDI_OUT=port on a synthesizer client (velunka-midi-synth) on a private JACK server, a key
# held down when the server is killed, keys clicked while it is gone, the server and the
# synthesizer started again: the next click's note reaches the new synthesizer, the held note is
# not played there, and File > Exit ends the program with status 0 and nothing on stderr.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
synth=${2:-}
e2e_require_program "$program" velunka
e2e_require_program "$synth" velunka-midi-synth
e2e_begin_jack_session

# Starts the synthesizer client writing what it gets to FILE; sets SYNTH_PID.
start_synth() {
  "$synth" test-synth Velunka >"$1" 2>>"$SESSION_DIR/synth.err" &
  SYNTH_PID=$!
  session_track "$SYNTH_PID"
}
connected() { grep -qx connected "$1"; }
synth_port_listed() { jack_lsp 2>/dev/null | grep -qx test-synth:in; }
got() { grep -qx "$2" "$1"; }
# The note-on line a click on the key of KEY_INDEX sends.
note_on() { printf '90 %02x 7f' $(($1 + 12)); }

before=$SESSION_DIR/before.txt
start_synth "$before"
e2e_start_velunka "$program" "port:test-synth:in"
pid=$E2E_PID
session_poll 10 connected "$before" || e2e_fail "the output did not connect to the synthesizer"
e2e_click_key 57
session_poll 10 got "$before" "$(note_on 57)" || e2e_fail "the first click did not reach the synthesizer"

e2e_key_point 60
xdotool mousemove $((E2E_CLIENT_X + E2E_KEY_X)) $((E2E_CLIENT_Y + E2E_KEY_Y)) mousedown 1
session_poll 10 got "$before" "$(note_on 60)" || e2e_fail "the held key did not reach the synthesizer"
kill -KILL "$SESSION_JACK_PID"
wait "$SESSION_JACK_PID" 2>/dev/null
session_stop_pid "$SYNTH_PID"
xdotool mouseup 1
e2e_click_key 62
e2e_click_key 64
sleep 1.5  # the keyboard input looks for a server three times
session_running "$pid" || e2e_fail "the program ended with the JACK server"

after=$SESSION_DIR/after.txt
session_start_jack || e2e_fail "the JACK server did not start again"
start_synth "$after"
session_poll 10 synth_port_listed || e2e_fail "the synthesizer started again has no port"
# The output is closed by now (the program closes it once its notes ended); the click opens it.
e2e_click_key 67
session_poll 10 got "$after" "$(note_on 67)" || e2e_fail "the click after the restart did not reach the synthesizer"
sleep 0.5
session_keys "$E2E_MAIN" alt+f x || e2e_fail "cannot type into the main window"
e2e_wait_exit "$pid" 20 "File > Exit"
cp "$before" "$after" "$E2E_OUTPUT/"
((E2E_STATUS == 0)) || e2e_fail "exit status $E2E_STATUS after the JACK server came back"
[[ -s $SESSION_DIR/velunka.err ]] && e2e_fail "the program wrote to stderr"
[[ $(grep -c '^90 ' "$after") == 1 ]] || e2e_fail "other notes reached the new synthesizer: $(paste -sd, "$after")"
e2e_pass "a note after the JACK server's restart reached the new synthesizer; exit status 0"
