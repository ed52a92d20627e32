#!/bin/bash
# The score details window of the real program beside the main window (表示 > 成績の詳細 by
# Alt+V D): a single-note question's key is grey there until it is answered; a wrong answer turns
# it red at once, the right one after it yellow (one of two right); the key pressed wrongly stays
# grey, since it was never due.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka

session_begin
session_start_display || e2e_fail "no display"

midi_log=$SESSION_DIR/midi.log
# No MIDI keyboard: the test needs none, and so does not depend on the machine's MIDI systems.
export VELUNKA_MIDI_IN=none
e2e_start_velunka "$program" "record:$midi_log"
pid=$E2E_PID
main=$E2E_MAIN

# The screen is too small for both windows side by side: the main window goes to the top left,
# the details below its keys and buttons.
xdotool windowmove "$main" 0 0 || e2e_fail "cannot move the main window"
sleep 0.3
e2e_window_origin "$main" 504 || e2e_fail "no geometry for the main window"
main_x=$E2E_CLIENT_X main_y=$E2E_CLIENT_Y

session_keys "$main" alt+v d || e2e_fail "cannot type into the main window"
details=$(session_wait_window "成績の詳細" 10) || e2e_fail "Alt+V D opens no score details window"
xdotool windowmove "$details" 0 300 || e2e_fail "cannot move the score details window"
sleep 0.3
e2e_window_origin "$details" 684 || e2e_fail "no geometry for the score details window"
details_x=$E2E_CLIENT_X details_y=$E2E_CLIENT_Y
E2E_CLIENT_X=$main_x E2E_CLIENT_Y=$main_y

# Whether the key of KEY_INDEX has the colour #RRGGBB, or "grey" (never asked), in the details
# window on the last shot.
details_key_is() {
  local key=$1 color=$2 x y
  e2e_key_point "$key"
  x=$((E2E_KEY_X - 105 + 40))
  if ((E2E_KEY_Y == 140)); then
    y=113
    [[ $color == grey ]] && color="#C0C0C0"
  else
    y=57
    [[ $color == grey ]] && color="#808080"
  fi
  E2E_CLIENT_X=$details_x E2E_CLIENT_Y=$details_y e2e_pixel_is "$x" "$y" "$color"
}

e2e_start_single_question "$midi_log"
note=$E2E_NOTE
key=$((16#$note - 12))
wrong=$((key >= 48 ? key - 5 : key + 5))
sleep 0.3
e2e_shot asked
details_key_is "$key" grey || e2e_fail "the asked key $key is not grey before an answer"

e2e_click_key "$wrong"
sleep 0.5
e2e_shot wrong-answer
details_key_is "$key" "#FF0000" || e2e_fail "a wrong answer does not turn key $key red"
details_key_is "$wrong" grey || e2e_fail "the key pressed wrongly, $wrong, is not grey"

e2e_click_key "$key"
sleep 0.5
e2e_shot right-answer
details_key_is "$key" "#FFFF00" || e2e_fail "one right of two does not turn key $key yellow"

e2e_click 450 190 75 25  # Stop
session_keys "$main" alt+f x || e2e_fail "cannot type into the main window"
e2e_wait_exit "$pid" 20 "File > Exit"
cp "$midi_log" "$E2E_OUTPUT/midi.log"
e2e_pass "key $key grey, red after the wrong key $wrong, yellow after the right one"
