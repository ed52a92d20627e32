#!/bin/bash
# Settings kept between runs of the real program: values set in the three settings dialogs and
# on the main window, then File > Exit; the next start shows them and plays with them (the
# question's program change and velocity in the MIDI log), and the score details window, which
# first opened wholly on the 1024x768 screen, comes back where it was moved. `--defaults` starts
# from the defaults and leaves the file as it was.
set -uo pipefail
source "$(dirname "$0")/common.sh"
program=${1:-}
e2e_require_program "$program" velunka

session_begin
session_start_display || e2e_fail "no display"
export VELUNKA_MIDI_IN=none
settings=$XDG_CONFIG_HOME/velunka/settings.ini
[[ ! -e $settings ]] || e2e_fail "the session's settings folder is not empty"
midi_log=$SESSION_DIR/midi.log

# Where the score details window is: sets X, Y, WIDTH and HEIGHT.
open_details() {
  session_keys "$E2E_MAIN" alt+v d || e2e_fail "cannot type into the main window"
  details=$(session_wait_window "成績の詳細" 10) || e2e_fail "Alt+V D opens no score details window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$details")" || e2e_fail "no geometry for the details"
}

# Starts a question, and prints the program change and the velocity of its first note-on (the
# lead-in's, if any, which sound the same); then Stop and File > Exit.
play_and_exit() {
  : >"$midi_log"
  e2e_click 255 190 75 25  # Start
  sleep 4
  e2e_shot "$1"
  sound=$(awk '$2 == "msg" && $4 == "c0" { program = $5 }
               $2 == "msg" && $4 == "90" && $6 != "00" { print program, $6; exit }' "$midi_log")
  e2e_stop_and_exit_silently "$E2E_PID" "$E2E_MAIN" "$midi_log"
}

e2e_start_velunka "$program" "record:$midi_log"
# フルート (program 74) at volume 90; a note length of 1500 and the range e3 to g4; the answer
# keys sounding, the cadence before each question and ドレミ names; both check boxes.
e2e_work_dialog m "Midi設定" set-midi Tab End Up Up Up Up Up Up Up Up Up Tab ctrl+a 9 0
e2e_work_dialog q "出題設定" set-question-length Tab Tab Up
e2e_work_dialog q "出題設定" set-question-range shift+Tab ctrl+a g 4 shift+Tab ctrl+a e 3
e2e_work_dialog p "練習設定" set-practice Tab space Tab Down Down Tab Down
e2e_click 411 410 143 17  # 鳴った音を表示しない
e2e_click 411 429 97 17   # 連続出題する
open_details
e2e_shot first-run
((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768)) ||
  e2e_fail "the score details window opened partly off the screen: ${WIDTH}x$HEIGHT at $X,$Y"
first_place="$X,$Y"
xdotool windowmove "$details" 120 40 || e2e_fail "cannot move the score details window"
sleep 0.5
session_keys "$E2E_MAIN" alt+f x || e2e_fail "cannot type into the main window"
e2e_wait_exit "$E2E_PID" 20 "File > Exit"

[[ -f $settings ]] || e2e_fail "no settings file after accepting settings"
cp "$settings" "$E2E_OUTPUT/settings.ini"
[[ $(stat -c %a "$settings") == 600 ]] || e2e_fail "the settings file has mode $(stat -c %a "$settings")"
[[ $(stat -c %a "$(dirname "$settings")") == 700 ]] || e2e_fail "the settings folder is not 0700"
for line in Instrument=74 Volume=90 NoteLength=1500 LowestNote=e3 HighestNote=g4 \
  SoundAnswerKeys=true LeadIn=2 NoteNaming=1 HideNotesSounded=true Continuous=true \
  Left=120 Top=40; do
  grep -qx "$line" "$settings" || e2e_fail "the settings file lacks $line"
done

e2e_start_velunka "$program" "record:$midi_log"
[[ ! -s $SESSION_DIR/velunka.err ]] || e2e_fail "the second start complained: $(cat "$SESSION_DIR/velunka.err")"
e2e_shot second-run
for menu in "m Midi設定 shown-midi" "q 出題設定 shown-question" "p 練習設定 shown-practice"; do
  read -r letter title shot <<<"$menu"
  session_keys "$E2E_MAIN" alt+s "$letter" || e2e_fail "cannot type into the main window"
  dialog=$(session_wait_window "$title" 10) || e2e_fail "Alt+S $letter opens no '$title'"
  sleep 0.3
  e2e_shot "$shot"
  session_keys "$dialog" Escape
  session_wait_window_gone "$title" 10 || e2e_fail "'$title' still open after Escape"
done
open_details
[[ "$X,$Y" == 120,40 ]] || e2e_fail "the score details window came back at $X,$Y, not 120,40"
xdotool windowraise "$E2E_MAIN"  # the details lie over the buttons
sleep 0.3
play_and_exit second-run-question
[[ $sound == "4a 5a" ]] || e2e_fail "the question played program and velocity '$sound', not 4a 5a"

kept=$(cat "$settings")
e2e_start_velunka "$program" "record:$midi_log" --defaults
e2e_shot defaults-run
play_and_exit defaults-question
[[ $sound == "00 7f" ]] || e2e_fail "--defaults played program and velocity '$sound', not 00 7f"
[[ $(cat "$settings") == "$kept" ]] || e2e_fail "--defaults changed the settings file"

e2e_pass "settings kept over a restart (details first at $first_place, back at 120,40); --defaults left them"
