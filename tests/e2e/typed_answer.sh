#!/bin/bash
# A single-note question in the real program, answered on the computer keyboard with
# "答えの鍵盤も鳴らす" chosen in 練習設定: a wrong key, held, is heard at its own pitch before the
# question is played again; the right key shows OK and the score table counts the answers.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka

e2e_begin_listening_session

midi_log=$SESSION_DIR/midi.log
e2e_start_velunka "$program" "synth+record:$midi_log"
pid=$E2E_PID
main=$E2E_MAIN

session_keys "$main" alt+s p || e2e_fail "cannot open the Settings menu"
dialog=$(session_wait_window "練習設定") || e2e_fail "no 練習設定 dialog"
session_keys "$dialog" Tab space Return || e2e_fail "cannot set the practice settings"
session_wait_window_gone "練習設定" 10 || e2e_fail "the dialog stays open"

# The key that plays key index K with the rows where they start: Z row c3..c4, Q row c4..e5.
typed_key() {
  local low=(z s x d c v g b h n j m comma) high=(q 2 w 3 e r 5 t 6 y 7 u i 9 o 0 p) k=$1
  if ((k >= 36 && k < 48)); then echo "${low[k - 36]}"; else echo "${high[k - 48]}"; fi
}

e2e_click 255 190 75 25  # Start
sleep 2.3
note=$(e2e_last_note_on "$midi_log") || e2e_fail "no question note in the MIDI log"
key=$((note - 12))
wrong=$((key >= 48 ? key - 5 : key + 5))
e2e_shot answer-awaited
score_before=$(e2e_crop_hash 15 340 366 116)

hold_wrong_key() {
  timeout 10 xdotool windowfocus --sync "$main" || e2e_fail "cannot focus the main window"
  xdotool keydown "$(typed_key "$wrong")"
  sleep 0.5
  e2e_shot wrong-key-held
  xdotool keyup "$(typed_key "$wrong")"
}
e2e_record_while "$SESSION_DIR/wrong-key.wav" 1.5 hold_wrong_key
e2e_pixel_is 391 281 "#FF0000" || e2e_fail "NG does not show after a wrong typed key"
e2e_check_pitch "$SESSION_DIR/wrong-key.wav" $((wrong + 12)) "wrong typed key"
e2e_check_native_output
order=$(awk '$2 == "msg" && $4 == "90" && $6 != "00" { printf "%s ", $5 }' "$midi_log")
[[ $order == "$(printf '%02x %02x %02x ' "$note" $((wrong + 12)) "$note")" ]] ||
  e2e_fail "note-ons are $order, not the question, the wrong key, then the replay"

sleep 1.2
session_keys "$main" "$(typed_key "$key")" || e2e_fail "cannot type the answer"
sleep 0.3
e2e_shot answered
e2e_pixel_is 356 281 "#00FFFF" || e2e_fail "OK does not show after the right typed key"
[[ $(e2e_crop_hash 15 340 366 116) != "$score_before" ]] || e2e_fail "the score table did not change"

e2e_stop_and_exit_silently "$pid" "$main" "$midi_log"
e2e_pass "question $note answered by typing: wrong key $((wrong + 12)) heard before the replay, OK, score changed"
