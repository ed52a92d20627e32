#!/bin/bash
# A single-note question in the real program, answered with the mouse: Start sounds the
# question (its recorded pitch is the note in the MIDI log); a wrong key shows NG and the
# question is heard again; the right key shows OK and the score table counts both answers;
# Stop ends the run with no note left sounding.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka

e2e_begin_listening_session

midi_log=$SESSION_DIR/midi.log
e2e_start_velunka "$program" "synth+record:$midi_log"
pid=$E2E_PID
main=$E2E_MAIN

e2e_record_while "$SESSION_DIR/question.wav" 2.3 e2e_click 255 190 75 25  # Start
note=$(e2e_last_note_on "$midi_log") || e2e_fail "no question note in the MIDI log"
e2e_check_pitch "$SESSION_DIR/question.wav" "$note" "question"
e2e_check_native_output
e2e_shot answer-awaited
score_before=$(e2e_crop_hash 15 340 366 116)

key=$((note - 12))
wrong=$((key >= 48 ? key - 5 : key + 5))
click_wrong_key() {
  e2e_click_key "$wrong"
  sleep 0.2
  e2e_shot wrong-key
  e2e_pixel_is 391 281 "#FF0000" || e2e_fail "NG does not show after a wrong key"
}
e2e_record_while "$SESSION_DIR/replay.wav" 2.0 click_wrong_key
note_ons=$(awk '$2 == "msg" && $4 == "90" && $6 != "00"' "$midi_log" | wc -l)
((note_ons == 2)) || e2e_fail "the question was not played again after NG ($note_ons note-ons)"
e2e_check_pitch "$SESSION_DIR/replay.wav" "$note" "replay after NG"

e2e_click_key "$key"
sleep 0.5
e2e_shot answered
e2e_pixel_is 356 281 "#00FFFF" || e2e_fail "OK does not show after the right key"
[[ $(e2e_crop_hash 15 340 366 116) != "$score_before" ]] || e2e_fail "the score table did not change"

e2e_stop_and_exit_silently "$pid" "$main" "$midi_log"
e2e_pass "question heard as note $note, NG and replay, OK, score changed, nothing left sounding"
