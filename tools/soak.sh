#!/usr/bin/env bash
# Long play on the headless driver: LEVELS levels (default 5000), each a full
# board of one colour cleared by one tap, and the process's resident memory
# (VmRSS and its peak VmHWM, from /proc) every STEP levels (default 500).
# No line ever asks for sounds. tools/soak.sh [LEVELS] [STEP]
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-5000}"
step="${2:-500}"
bin="${STARFOLD_BIN:-build/release/starfold}"
[ -x "$bin" ] || { cmake --preset release >/dev/null && cmake --build --preset release -j8 --target starfold; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
row=0000000000
board="board $row $row $row $row $row $row $row $row $row $row"
coproc GAME { exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --host script --data "$data" --script -; }
exec {to}>&"${GAME[1]}" {from}<&"${GAME[0]}"
memory() { awk '/^Vm(RSS|HWM)/ { printf "%s %d KiB  ", $1, $2 }' "/proc/$GAME_PID/status"; }
echo "wait 1" >&"$to"
printf 'levels %6d  %s\n' 0 "$(echo state >&"$to"; read -r _ <&"$from"; memory)"
for ((played = step; played <= levels; played += step)); do
  for ((i = 0; i < step; i++)); do printf '%s\ntap 0 9\nwait 4\n' "$board"; done >&"$to"
  echo state >&"$to"
  read -r state <&"$from"
  level=$(sed -n 's/.*"level":\([0-9]*\).*/\1/p' <<<"$state")
  printf 'levels %6d  level %6s  %s\n' "$played" "$level" "$(memory)"
done
echo quit >&"$to"
wait "$GAME_PID"
