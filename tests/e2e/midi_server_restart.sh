#!/bin/bash
# A MIDI keyboard's MIDI system restarted under the real program: answers on a test keyboard on a
# private JACK server (dummy driver), then the server killed while the keyboard holds a note and
# started again: the held key comes up; then a new question answered on the keyboard client started again. Both answers
# give OK and change the score; nothing is written to stderr. With MIDI output to a log only.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
keys=${2:-}
e2e_require_program "$program" velunka
e2e_require_program "$keys" velunka-midi-keys
e2e_begin_jack_session

midi_log=$SESSION_DIR/midi.log
e2e_start_velunka "$program" "record:$midi_log"
pid=$E2E_PID
main=$E2E_MAIN

now_ms() { echo $(($(date +%s%N) / 1000000)); }

ok_shows() {
  e2e_shot "$1-answered"
  e2e_pixel_is 356 281 "#00FFFF" 2>/dev/null
}

# Starts a question, plays its note on the keyboard client started now and held for HOLD_MS:
# OK shows and the score changes. Sets JUDGED_MS, from starting the client to OK showing.
answer_on_keyboard() {
  local what=$1 hold_ms=$2 note score_before started
  e2e_click 255 190 75 25  # Start
  sleep 2.3
  note=$(e2e_last_note_on "$midi_log") || e2e_fail "$what: no question note in the MIDI log"
  e2e_shot "$what-awaited"
  ! e2e_pixel_is 356 281 "#00FFFF" 2>/dev/null || e2e_fail "$what: OK shows before the answer"
  score_before=$(e2e_crop_hash 15 340 366 116)
  NOTE=$note
  started=$(now_ms)
  "$keys" test-keys Velunka "$hold_ms" "$note" 2>>"$SESSION_DIR/keys.err" &
  KEYS_PID=$!
  session_track "$KEYS_PID"
  session_poll 20 ok_shows "$what" || e2e_fail "$what: OK does not show after the right note"
  JUDGED_MS=$(($(now_ms) - started))
  [[ $(e2e_crop_hash 15 340 366 116) != "$score_before" ]] || e2e_fail "$what: the score table did not change"
}

answer_on_keyboard before 3000
before_ms=$JUDGED_MS
e2e_key_point $((NOTE - 12))
held_color=$(e2e_pixel "$E2E_KEY_X" "$E2E_KEY_Y")

kill -KILL "$SESSION_JACK_PID"  # the keyboard still holds its note
wait "$SESSION_JACK_PID" 2>/dev/null
session_stop_pid "$KEYS_PID"
# Started again under its name at once: a killed server's place in JACK's machine-wide table of
# servers stays taken until then.
session_start_jack || e2e_fail "the JACK server did not start again"
session_running "$pid" || e2e_fail "the program ended with the JACK server"

answer_on_keyboard after 300
E2E_SHOT=$E2E_OUTPUT/after-awaited.png
[[ $(e2e_pixel "$E2E_KEY_X" "$E2E_KEY_Y") != "$held_color" ]] ||
  e2e_fail "the key held when the server was killed still shows held"
session_wait_exit "$KEYS_PID" 10

session_keys "$main" alt+f x || e2e_fail "cannot type into the main window"
e2e_wait_exit "$pid" 20 "File > Exit"
((E2E_STATUS == 0)) || e2e_fail "exit status $E2E_STATUS"
cp "$midi_log" "$E2E_OUTPUT/midi.log"
[[ -s $SESSION_DIR/velunka.err ]] && e2e_fail "the program wrote to stderr"
e2e_pass "answered on the keyboard before the JACK server was killed (judged $before_ms ms after the keyboard client started) and after it started again (judged after $JUDGED_MS ms)"
