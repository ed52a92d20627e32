# Shared by the benchmark parts: a private display and sound server (SESSION_SOUND_SERVER:
# pulseaudio, the default, or pipewire) for the real program.
# Each part is called as: bench/PART [PROGRAM]; the program defaults to the installed build.

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$BENCH_DIR/../scripts/lib/session.sh"

BENCH_PROGRAM=${1:-$BENCH_DIR/../build/stage/bin/velunka}
BENCH_PYTHON=/usr/bin/python3  # Debian's, with numpy
BENCH_OUTPUT=${BENCH_OUTPUT:-$BENCH_DIR/../build/bench}
mkdir -p "$BENCH_OUTPUT"

bench_fail() {
  echo "bench: $*" >&2
  exit 1
}

[[ -x $BENCH_PROGRAM ]] || bench_fail "no program at $BENCH_PROGRAM (bench/run builds it)"

# The soundfont the synthesizer loads, found as the MIDI layer finds it.
bench_soundfont() {
  if [[ -n ${VELUNKA_SOUNDFONT:-} ]]; then
    echo "$VELUNKA_SOUNDFONT"
    return
  fi
  local name
  for name in default-GM.sf2 FluidR3_GM.sf2 TimGM6mb.sf2; do
    [[ -e /usr/share/sounds/sf2/$name ]] && { echo "/usr/share/sounds/sf2/$name"; return; }
  done
}

# The figures are about the program, not about the compilers that share this machine: the
# benchmark and all it starts run at nice BENCH_NICE (default -10; 0 to measure as is).
bench_start_session() {
  renice -n "${BENCH_NICE:--10}" -p $$ >/dev/null || bench_fail "cannot renice to ${BENCH_NICE:--10}"
  echo "bench: nice $(ps -o ni= -p $$), load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
  session_begin
  # BENCH_JOURNAL=FILE: the program starts with a copy of that journal (say, a year of answers
  # written by tools/velunka-history) instead of none.
  if [[ -n ${BENCH_JOURNAL:-} ]]; then
    install -D -m 600 "$BENCH_JOURNAL" "$XDG_DATA_HOME/velunka/journal.sqlite3" ||
      bench_fail "cannot copy the journal $BENCH_JOURNAL"
    echo "bench: journal $BENCH_JOURNAL ($(du -h "$BENCH_JOURNAL" | cut -f1))"
  fi
  session_start_display || bench_fail "no display"
  session_start_sound_server || bench_fail "no sound server"
}

bench_python() { "$BENCH_PYTHON" "$BENCH_DIR/lib/$1" "${@:2}"; }

# The rate each sound server's graph runs at, which its monitor is recorded at.
bench_server_rate() { [[ $1 == pipewire ]] && echo 48000 || echo 44100; }

# Runs "COMMAND ARGS... SERVER" in a session of its own on each sound server of BENCH_SERVERS
# (default: pulseaudio pipewire); sets BENCH_SERVER_LIST.
bench_each_server() {
  local server status=0
  read -ra BENCH_SERVER_LIST <<<"${BENCH_SERVERS:-pulseaudio pipewire}"
  for server in "${BENCH_SERVER_LIST[@]}"; do
    (
      export SESSION_SOUND_SERVER=$server
      bench_start_session
      "$@" "$server"
    ) || status=1
    echo
  done
  return "$status"
}

# Runs lib/SCRIPT PROGRAM OUTPUT SERVER RATE ARGS... on each sound server, then prints PART's
# figures side by side.
bench_on_each_server() {
  local part=$1 script=$2 status=0
  shift 2
  rm -f "$BENCH_OUTPUT/$part".*.json
  bench_each_server bench_run_on_server "$script" "$@" || status=1
  bench_python side_by_side.py "$part" "$BENCH_OUTPUT" "${BENCH_SERVER_LIST[@]}"
  return "$status"
}

bench_run_on_server() {
  local script=$1 server=${*: -1}
  bench_python "$script" "$BENCH_PROGRAM" "$BENCH_OUTPUT" "$server" "$(bench_server_rate "$server")" "${@:2:$#-2}"
}

# The sound server's processes, comma-separated.
bench_sound_server_pids() { (IFS=,; echo "${SESSION_SOUND_PIDS[*]}"); }
