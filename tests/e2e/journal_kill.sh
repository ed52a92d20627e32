#!/bin/bash
# The journal survives kill -9: answer single-note questions in the real program, kill it with
# SIGKILL a second after the last answer, start it again: the journal holds every answer, and the
# score details window on 今日 shows each answered key green (right every time).
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka
command -v sqlite3 >/dev/null || e2e_fail "no sqlite3 (scripts/install-deps test)"

session_begin
session_start_display || e2e_fail "no display"
export VELUNKA_MIDI_IN=none
export XDG_DATA_HOME=$SESSION_DIR/data XDG_CONFIG_HOME=$SESSION_DIR/config
journal=$XDG_DATA_HOME/velunka/journal.sqlite3
midi_log=$SESSION_DIR/midi.log

e2e_start_velunka "$program" "record:$midi_log"
pid=$E2E_PID
xdotool windowmove "$E2E_MAIN" 0 0 || e2e_fail "cannot move the main window"
sleep 0.3
e2e_window_origin "$E2E_MAIN" 504 || e2e_fail "no geometry for the main window"

# The log is read by line, so that a note asked twice in a row is waited for the second time too.
answered=()
heard=0
for question in 1 2 3 4; do
  if ! session_poll 3 e2e_note_on_after "$midi_log" "$heard" >/dev/null; then
    e2e_click 255 190 75 25  # Start
    session_poll 10 e2e_note_on_after "$midi_log" "$heard" >/dev/null || e2e_fail "no note of question $question"
  fi
  read -r line note < <(e2e_note_on_after "$midi_log" "$heard")
  session_poll 10 e2e_note_end_after "$midi_log" "$line" "$note" >/dev/null ||
    e2e_fail "the note $note of question $question never ended"
  heard=$(e2e_note_end_after "$midi_log" "$line" "$note")
  sleep 0.3
  key=$((16#$note - 12))
  e2e_click_key "$key"
  answered+=("$key")
done
sleep 1
kill -9 "$pid"
sleep 0.5

presses=$(sqlite3 "$journal" "SELECT count(*) FROM press WHERE right = 1") ||
  e2e_fail "the journal cannot be read after kill -9"
if ((presses != 4)); then
  cp "$journal" "$midi_log" "$E2E_OUTPUT/"
  sqlite3 "$journal" "SELECT * FROM press" >&2
  e2e_fail "the journal holds $presses right answers, not 4 (answered keys ${answered[*]})"
fi

e2e_start_velunka "$program" "record:$SESSION_DIR/midi-2.log"
pid=$E2E_PID
main=$E2E_MAIN
session_keys "$main" alt+v d || e2e_fail "cannot type into the main window"
details=$(session_wait_window "成績の詳細" 10) || e2e_fail "Alt+V D opens no score details window"
xdotool windowmove "$details" 0 0 || e2e_fail "cannot move the score details window"
sleep 0.3
e2e_window_origin "$details" 684 || e2e_fail "no geometry for the score details window"
e2e_click 480 4 140 20  # 期間
sleep 0.5
xdotool key Down Return
sleep 0.5
e2e_shot today
for key in "${answered[@]}"; do
  e2e_key_point "$key"
  y=$((E2E_KEY_Y == 140 ? 113 : 57))
  if ((E2E_KEY_Y == 140)); then color="#00FF00"; else color="#009900"; fi
  e2e_pixel_is $((E2E_KEY_X - 105 + 40)) "$y" "$color" ||
    e2e_fail "key $key answered before the kill is not green on 今日"
done
session_keys "$main" alt+f x || e2e_fail "cannot type into the main window"
e2e_wait_exit "$pid" 20 "File > Exit"
e2e_pass "4 answers kept through kill -9, keys ${answered[*]} green on 今日"
