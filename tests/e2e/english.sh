#!/bin/bash
# The real program on an English desktop (LANG=en_US.UTF-8), as a newcomer meets it: the start-up
# box, the main window, each dialog and the score details window with English titles; a question
# answered and its OK shown where the English layout puts it; a bad note length typed in the
# question settings gives the range message; the help opens in English, its text copied and found
# free of Japanese. Screenshots are kept (a message box's text can only be read on them: Qt copies
# it on Windows only); the headless sweep checks every message's text.
set -uo pipefail
source "$(dirname "$0")/common.sh"
# Usage: english.sh OUTPUT_DIR BUILD_DIR
build=${1:?build folder}

export VELUNKA_MIDI_IN=none

session_begin
# Installed, as a user has it: the help files lie beside the program.
prefix=$SESSION_DIR/home/.local
cmake --install "$build" --prefix "$prefix" >"$E2E_OUTPUT/install.log" 2>&1 ||
  e2e_fail "cmake --install: $(tail -n 5 "$E2E_OUTPUT/install.log")"
program=$prefix/bin/velunka
session_start_display || e2e_fail "no display"

# Japanese characters (kana, kanji, full-width forms) in the text on standard input.
holds_japanese() { grep -qP '[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}]'; }

midi_log=$SESSION_DIR/midi.log
# Only the program gets the English locale: the tools reading window titles keep theirs.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 VELUNKA_MIDI_OUT="record:$midi_log" \
  "$program" >"$SESSION_DIR/velunka.out" 2>"$SESSION_DIR/velunka.err" &
pid=$!
session_track "$pid"
box=$(session_wait_window "Velunka V0.8") || e2e_fail "no start-up message box"
sleep 0.3
e2e_shot startup-box
session_keys "$box" Return || e2e_fail "cannot answer the start-up message"
main=$(session_wait_window "Velunka　V0.8") || e2e_fail "no main window titled as before"
xdotool windowmove "$main" 0 0 || e2e_fail "cannot move the main window"
sleep 0.5
e2e_window_origin "$main" 504 || e2e_fail "no geometry for the main window"
e2e_shot main-window

# Each dialog by its access keys, which are the Japanese ones; its English title; Escape.
for dialog in "m:MIDI Settings:midi-settings" "p:Practice Settings:practice-settings" \
              "q:Question Settings:question-settings"; do
  IFS=: read -r letter title shot <<<"$dialog"
  session_keys "$main" alt+s "$letter" || e2e_fail "cannot type into the main window"
  window=$(session_wait_window "$title" 10) || e2e_fail "Alt+S $letter opens no '$title'"
  sleep 0.3
  e2e_shot "$shot"
  session_keys "$window" Escape || e2e_fail "cannot press Escape in '$title'"
  session_wait_window_gone "$title" 10 || e2e_fail "'$title' still open after Escape"
done

# A note length below zero: Tab twice from Set reaches it.
session_keys "$main" alt+s q || e2e_fail "cannot type into the main window"
window=$(session_wait_window "Question Settings" 10) || e2e_fail "Alt+S Q opens no question settings"
session_keys "$window" Tab Tab ctrl+a minus 5 Return || e2e_fail "cannot type a note length"
box=$(session_wait_window "Velunka V0.8" 10) || e2e_fail "no range message after a note length of -5"
sleep 0.3
e2e_shot range-message
session_keys "$box" Return || e2e_fail "cannot answer the range message"
session_wait_window_gone "Velunka V0.8" 10 || e2e_fail "the range message stays"

session_keys "$main" alt+h a || e2e_fail "cannot type into the main window"
window=$(session_wait_window "About Velunka" 10) || e2e_fail "Alt+H A opens no 'About Velunka'"
sleep 0.3
e2e_shot about-box
session_keys "$window" Return || e2e_fail "cannot close the about box"
session_wait_window_gone "About Velunka" 10 || e2e_fail "the about box stays"

session_keys "$main" alt+v d || e2e_fail "cannot type into the main window"
details=$(session_wait_window "Score Details" 10) || e2e_fail "Alt+V D opens no 'Score Details'"
xdotool windowmove "$details" 0 290 || e2e_fail "cannot move the score details window"
sleep 0.5
e2e_shot score-details
# Out of the way of the main window's answer area.
xdotool windowmove "$details" 1000 0 || e2e_fail "cannot move the score details window"

# A single note, answered right: OK shows at its English place, left of the Japanese one.
e2e_start_single_question "$midi_log"
note=$E2E_NOTE
sleep 0.3
e2e_click_key $((16#$note - 12))
sleep 0.5
e2e_shot answered
e2e_pixel_is 347 284 "#00FFFF" || e2e_fail "no OK at its English place after the right answer"

session_keys "$main" alt+h h || e2e_fail "cannot type into the main window"
help=$(session_wait_window "Velunka V0.8 Help" 10) || e2e_fail "Alt+H H opens no 'Velunka V0.8 Help'"
sleep 0.5
e2e_shot help
session_keys "$help" ctrl+a ctrl+c || e2e_fail "cannot select the help text"
page=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)
[[ $page == *Contents* ]] || e2e_fail "the help window shows no English contents: $(head -c 300 <<<"$page")"
holds_japanese <<<"$page" && e2e_fail "the English help holds Japanese: $(grep -oP '.{0,20}[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}].{0,20}' <<<"$page" | head -3)"
xdotool key --window "$help" Escape

e2e_stop_and_exit_silently "$pid" "$main" "$midi_log"
e2e_pass "Velunka in English: start-up box, main window, dialogs, details, a right answer, range message and help"
