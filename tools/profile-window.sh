#!/usr/bin/env bash
# Profiles the real window under Xvfb at 1080 x 1920 (Mesa's software OpenGL when no GPU driver is present):
# CPU of the whole process (all threads) in each state of a scripted session, frames run and presented, and
# resident memory at the start, after a minute of play, at its peak, at the end of a session of autoplay
# (at least a minute, played on until the board has no dialog on top) and half a minute after it; then, in
# a second start resumed at level 10, the game-over dialog of a lost level (with a build whose frame report
# names its dialogs); and in a third, a bomb on the full first board and then a claimed reward's coin flight,
# whose frames should all be presented and none late (the start-up bonus panels closed first, as a player
# closes them); then the lucky turntable's spin and a whole envelope rain, none late either. The game's logs are
# kept as /tmp/profile-window-N*.log.
#
#   tools/profile-window.sh [--session SECONDS] [--locale LOCALE] [--renderer auto|gl|software] [--only STEP]
#                           [BINARY ...]
#
# --only runs one of the later starts alone: game_over, bomb_and_coins, turntable_spin or envelope_rain.
#
# With several binaries (an older build, say) each is profiled in turn, in the same run, and the figures are
# printed side by side. Without one it builds and profiles build/release/starfold.
set -euo pipefail
cd "$(dirname "$0")/.."

session=120
locale=en_US
renderer=auto
only=
binaries=()
while [ $# -gt 0 ]; do
  case "$1" in
    --session) session="$2"; shift 2 ;;
    --locale) locale="$2"; shift 2 ;;
    --renderer) renderer="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    -h|--help) sed -n 2,18p "$0"; exit 0 ;;
    *) binaries+=("$1"); shift ;;
  esac
done

tools/setup.sh
if [ ${#binaries[@]} -eq 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j8 --target starfold >/dev/null
  binaries=(build/release/starfold)
fi

work=$(mktemp -d)
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 100); do xwd -root -silent >/dev/null 2>&1 && break; sleep 0.1; done

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
kb() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$game/status"; }
hz=$(getconf CLK_TCK)

# CPU of every thread of the process over SECONDS, as a percentage of one core.
cpu() {
  local a b
  a=$(ticks)
  sleep "$1"
  b=$(ticks)
  awk -v t=$((b - a)) -v s="$1" -v hz="$hz" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}

# The frame report lines since line FROM of the log: frames run, presented, longest frame, and the
# late ones (presented more than 1.5 refreshes after a frame at full rate: a missed refresh).
frames_since() {
  tail -n +"$1" "$work/log" | awk '/frames:/ {run += $3; shown += $5; if ($8 > longest) longest = $8;
      if (match($0, /[0-9]+ late/)) {late += substr($0, RSTART, RLENGTH - 5); counted = 1}}
    END {printf "%d run, %d presented, %slongest %.0f ms", run, shown, counted ? late " late, " : "", longest}'
}

window=
scale=
# Clicks a canvas position (1080 x 1920 canvas pixels) in the window.
tap() {
  local x y
  x=$(awk -v c="$1" -v s="$scale" -v o="$offx" 'BEGIN {printf "%d", o + c * s}')
  y=$(awk -v c="$2" -v s="$scale" -v o="$offy" 'BEGIN {printf "%d", o + c * s}')
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Taps every cell of the board, bottom row first, for SECONDS: a player who tries everything, and who
# claims a level's reward (the cells under the reward panel reach its video button first, again and again).
# After each sweep it taps where the desktop host's ads have their close button (nothing there on the
# board), so a video ends as a player would end it. With a second argument it stops early once the log
# shows that dialog on top ("none": no dialog).
autoplay() {
  local end=$((SECONDS + $1)) until=${2:-} row col
  while [ $SECONDS -lt $end ]; do
    for row in 9 8 7 6 5 4 3 2 1 0; do
      for col in 0 1 2 3 4 5 6 7 8 9; do
        played_enough "$end" "$until" && return
        if [ "$(top_dialog)" = RewardPanel ]; then tap 755 1115; else tap $((81 + 102 * col)) $((491 + 102 * row)); fi
        sleep 0.15
      done
    done
    played_enough "$end" "$until" && return
    tap 890 150
    sleep 0.15
  done
}

# The dialog on top, as the log last named it.
top_dialog() {
  local line
  line=$(grep 'starfold: dialog:' "$work/log" | tail -1)
  echo "${line#starfold: dialog: }"
}

# Whether the autoplay is over: the time END has come, or the dialog UNTIL is on top.
played_enough() {
  [ $SECONDS -ge "$1" ] && return 0
  [ -n "$2" ] && [ "$(top_dialog)" = "$2" ]
}

# The darkest capture after the first one that shows the splash, as a share of the board's brightness at the end.
switch_darkness() {
  local f seen=0 darkest=1000 board=0 count=0 b
  for f in "$1"/*.xwd; do
    [ -s "$f" ] || continue
    b=$(convert "xwd:$f" -crop 918x1632+81+144 -colorspace gray -format '%[fx:mean*1000]' info: 2>/dev/null || echo 0)
    b=${b%.*}
    board=$b
    if [ "$seen" -eq 0 ]; then [ "$b" -gt 20 ] && seen=1; continue; fi
    count=$((count + 1))
    [ "$b" -lt "$darkest" ] && darkest=$b
  done
  awk -v d="$darkest" -v b="$board" -v n="$count" 'BEGIN {printf "%d captures after the splash showed, the darkest at %.0f %% of the board", n, (b > 0 ? 100 * d / b : 0)}'
}

# The start-up bonus panels close with their close buttons, as a player closes them, before a step taps the
# board (its taps would land on them): the seven-day sign-in, which pops up from the second start, and the
# daily sign-in board, which the host's start-up call offers once the server's day is in (its close button
# shows 3 s after its pop). Done when neither has been on top for three seconds.
close_start_panels() {
  local end=$((SECONDS + 20)) quiet=0
  while [ $SECONDS -lt $end ] && [ $quiet -lt 6 ]; do
    case "$(top_dialog)" in
      SignInPanel) sleep 3.6; tap 920 430; quiet=0 ;;
      MeiRiQianDao) tap 915 505; quiet=0 ;;
      *) quiet=$((quiet + 1)) ;;
    esac
    sleep 0.5
  done
}

declare -A result
# Starts BINARY on the data folder DATA, its log in $work/log.
launch() {
  local extra=()
  # An older build may know neither option.
  if "$1" --help 2>&1 | grep -q -- --frame-report; then extra=(--renderer "$renderer" --frame-report); fi
  "$1" --data "$2" --seed 7 --locale "$locale" "${extra[@]}" "${@:3}" >"$work/log" 2>&1 &
  game=$!
}

# Finds the window and where the canvas sits in it.
find_window() {
  window=$(timeout 20 xdotool search --sync --name '^Starfold$' | head -1)
  [ -n "$window" ] || { echo "no window of $1" >&2; exit 1; }
  read -r w h < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/ {w = $2} /HEIGHT/ {h = $2} END {print w, h}')
  scale=$(awk -v w="$w" -v h="$h" 'BEGIN {s = w / 1080; if (h / 1920 < s) s = h / 1920; print s}')
  offx=$(awk -v w="$w" -v s="$scale" 'BEGIN {print (w - 1080 * s) / 2}')
  offy=$(awk -v h="$h" -v s="$scale" 'BEGIN {print (h - 1920 * s) / 2}')
}

quit_game() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}

# The game-over dialog, its light turning: a game resumed at level 10 with 10 points (a target of 11000) is
# played until the level is lost. Needs a build that reports its dialogs.
game_over() {
  local bin=$1 data="$work/over-$2" mark
  printf '%s\n' 'setpref Level int 10' 'setpref Score int 10' 'setpref IsOneShowContineue string true' |
    SDL_VIDEODRIVER=offscreen "$bin" --headless --data "$data" >/dev/null 2>&1
  launch "$bin" "$data"
  for _ in $(seq 300); do grep -q 'board taking taps' "$work/log" 2>/dev/null && break; sleep 0.1; done
  find_window "$bin"
  sleep 1
  autoplay 120 GameOverView
  if ! grep -q 'starfold: dialog: GameOverView' "$work/log"; then
    result[$2,over]="(not reached)"
  else
    # Its pop is over within a second.
    sleep 2
    mark=$(($(wc -l <"$work/log") + 1))
    result[$2,over]="$(cpu 5) % ($(frames_since "$mark"))"
    xwd -root -silent | convert xwd:- -resize 25% "/tmp/profile-window-$2-over.png" 2>/dev/null || true
  fi
  cp "$work/log" "/tmp/profile-window-$2-over.log"
  quit_game
}

# The heaviest frames a player meets: a bomb on the full first board (its pops and bursts), then, once a
# level is passed, the reward claimed and its coins flying. Each is sampled for two seconds from the tap.
bomb_and_coins() {
  local bin=$1 data="$work/bomb-$2" mark
  printf '%s\n' 'setpref ZdStar int 3' 'setpref ZDStarTip int 1' |
    SDL_VIDEODRIVER=offscreen "$bin" --headless --data "$data" >/dev/null 2>&1
  launch "$bin" "$data"
  for _ in $(seq 300); do grep -q 'board taking taps' "$work/log" 2>/dev/null && break; sleep 0.1; done
  find_window "$bin"
  close_start_panels
  # The board's entrance is over.
  sleep 2
  mark=$(($(wc -l <"$work/log") + 1))
  tap 409 1622
  result[$2,bomb]="$(cpu 2) % ($(frames_since "$mark"))"
  autoplay 180 RewardPanel
  if [ "$(top_dialog)" != RewardPanel ]; then
    result[$2,coins]="(no reward reached)"
  else
    # Its pop is over.
    sleep 2
    mark=$(($(wc -l <"$work/log") + 1))
    tap 755 1115
    result[$2,coins]="$(cpu 2) % ($(frames_since "$mark"))"
  fi
  cp "$work/log" "/tmp/profile-window-$2-bomb.log"
  quit_game
}

# The lucky turntable spinning: its board control, its start, the desktop host's video (always ready) closed at
# its end, then the wheel's speed-up and ease-out, about four seconds, sampled from the close.
turntable_spin() {
  local bin=$1 data="$work/spin-$2" mark
  launch "$bin" "$data" --fill 1
  for _ in $(seq 300); do grep -q 'board taking taps' "$work/log" 2>/dev/null && break; sleep 0.1; done
  find_window "$bin"
  close_start_panels
  sleep 2
  tap 64 1500
  sleep 1.5
  tap 540 1450
  sleep 5.5
  mark=$(($(wc -l <"$work/log") + 1))
  tap 890 150
  result[$2,spin]="$(cpu 4) % ($(frames_since "$mark"))"
  xwd -root -silent | convert xwd:- -resize 25% "/tmp/profile-window-$2-spin.png" 2>/dev/null || true
  cp "$work/log" "/tmp/profile-window-$2-spin.log"
  quit_game
}

# An envelope rain: a first start's daily sign-in board closed, the bonus hub's control, the rain's entry; sampled
# while its envelopes fall (the opening and the figures before them change a frame only now and then).
envelope_rain() {
  local bin=$1 data="$work/rain-$2" mark
  launch "$bin" "$data" --fill 1
  for _ in $(seq 300); do grep -q 'board taking taps' "$work/log" 2>/dev/null && break; sleep 0.1; done
  find_window "$bin"
  # A first start's daily sign-in board pops up after the splash and shows its close button 3 s after its pop.
  for _ in $(seq 100); do [ "$(top_dialog)" = SignInPanel ] && break; sleep 0.1; done
  if [ "$(top_dialog)" = SignInPanel ]; then
    sleep 5
    tap 916 428
    sleep 1
  fi
  tap 760 1500
  sleep 1.5
  tap 240 585
  # The envelopes fall from 5.8 s after the press for five seconds.
  sleep 6.2
  mark=$(($(wc -l <"$work/log") + 1))
  result[$2,rain]="$(cpu 4) % ($(frames_since "$mark"))"
  xwd -root -silent | convert xwd:- -resize 25% "/tmp/profile-window-$2-rain.png" 2>/dev/null || true
  [ "$(top_dialog)" = RedRainPanel ] || result[$2,rain]="(no rain: $(top_dialog) on top) ${result[$2,rain]}"
  cp "$work/log" "/tmp/profile-window-$2-rain.log"
  quit_game
}

profile() {
  local bin=$1 data="$work/data-$2" mark
  if [ -n "$only" ]; then
    "$only" "$bin" "$2"
    return
  fi
  launch "$bin" "$data"
  # The screen is captured as fast as xwd can through the start, to look at the switch from the splash to the board.
  mkdir -p "$work/start-$2"
  for n in $(seq 1000 1400); do
    xwd -root -silent >"$work/start-$2/$n.xwd" 2>/dev/null || true
    grep -q 'board taking taps' "$work/log" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || { echo "$bin ended at its start:" >&2; cat "$work/log" >&2; exit 1; }
  done
  for n in $(seq 1401 1405); do xwd -root -silent >"$work/start-$2/$n.xwd" 2>/dev/null || true; done
  find_window "$bin"
  result[$2,renderer]=$(sed -n 's/^starfold: renderer: //p' "$work/log")
  result[$2,start]=$(kb VmRSS)
  # The board's entrance has ended a second after it takes taps; its hint shows five seconds after its build.
  sleep 1
  mark=$(($(wc -l <"$work/log") + 1))
  result[$2,settled]="$(cpu 2.5) % ($(frames_since "$mark"))"
  # The captures of the start are looked at while the hint waits to show.
  result[$2,switch]=$(switch_darkness "$work/start-$2")
  sleep 1
  mark=$(($(wc -l <"$work/log") + 1))
  result[$2,hint]="$(cpu 5) % ($(frames_since "$mark"))"
  tap 1015 282
  # Its pop and the pictures its last frame makes are over in about a second and a half.
  sleep 2
  mark=$(($(wc -l <"$work/log") + 1))
  result[$2,settings]="$(cpu 5) % ($(frames_since "$mark"))"
  xwd -root -silent | convert xwd:- -resize 25% "/tmp/profile-window-$2-settings.png" 2>/dev/null || true
  tap 893 245
  sleep 1
  mark=$(($(wc -l <"$work/log") + 1))
  autoplay 6 &
  local player=$!
  result[$2,moves]="$(cpu 6) % ($(frames_since "$mark"))"
  wait "$player"
  autoplay 60
  result[$2,warm]=$(kb VmRSS)
  autoplay $((session > 60 ? session - 60 : 0))
  # The session ends on the board, as it began, so the memory at its end is that of the same screen: play
  # goes on until no dialog is on top.
  [ -z "$(top_dialog)" ] || autoplay 120 none
  result[$2,ended]=$(top_dialog)
  sleep 3.5
  mark=$(($(wc -l <"$work/log") + 1))
  result[$2,after]="$(cpu 5) % ($(frames_since "$mark"))"
  xwd -root -silent | convert xwd:- -resize 25% "/tmp/profile-window-$2.png" 2>/dev/null || true
  result[$2,peak]=$(kb VmHWM)
  result[$2,final]=$(kb VmRSS)
  # The caches keep what the last half minute drew; after it, what the session left behind.
  sleep 35
  result[$2,rested]=$(kb VmRSS)
  cp "$work/log" "/tmp/profile-window-$2.log"
  quit_game
  game_over "$bin" "$2"
  bomb_and_coins "$bin" "$2"
  turntable_spin "$bin" "$2"
  envelope_rain "$bin" "$2"
}

for bin in "${binaries[@]}"; do [ -x "$bin" ] || { echo "no program $bin" >&2; exit 1; }; done
for i in "${!binaries[@]}"; do profile "${binaries[$i]}" "$i"; done

mb() { awk -v k="$1" 'BEGIN {printf "%.0f MB", k / 1024}'; }
printf '%s at 1080 x 1920 under Xvfb, %s, autoplay of %s s\n' "$locale" "$(uname -m)" "$session"
for i in "${!binaries[@]}"; do
  echo "== ${binaries[$i]}: ${result[$i,renderer]:-(renderer not reported)}"
  if [ -n "$only" ]; then
    for k in over bomb coins spin rain; do [ -z "${result[$i,$k]:-}" ] || echo "  $only, $k: ${result[$i,$k]}"; done
    continue
  fi
  echo "  start, the splash to the board:  ${result[$i,switch]}"
  echo "  settled board, before the hint:  ${result[$i,settled]}"
  echo "  the idle hint pulsing:           ${result[$i,hint]}"
  echo "  settings dialog open:            ${result[$i,settings]} (screen: /tmp/profile-window-$i-settings.png)"
  echo "  moves (a tap every 0.15 s):      ${result[$i,moves]}"
  echo "  left alone after the autoplay:   ${result[$i,after]} (screen: /tmp/profile-window-$i.png, log: /tmp/profile-window-$i.log)"
  echo "  game-over dialog, light turning: ${result[$i,over]} (screen: /tmp/profile-window-$i-over.png)"
  echo "  a bomb on the full board:        ${result[$i,bomb]}"
  echo "  a claimed reward's coin flight:  ${result[$i,coins]} (log: /tmp/profile-window-$i-bomb.log)"
  echo "  the lucky turntable spinning:    ${result[$i,spin]} (screen: /tmp/profile-window-$i-spin.png)"
  echo "  a whole envelope rain:           ${result[$i,rain]} (screen: /tmp/profile-window-$i-rain.png)"
  echo "  memory: $(mb "${result[$i,start]}") at the board, $(mb "${result[$i,warm]}") after a minute of play," \
       "peak $(mb "${result[$i,peak]}"), final $(mb "${result[$i,final]}")" \
       "(${result[$i,ended]:-no dialog} on top)"
  echo "  growth: $(mb $((result[$i,final] - result[$i,start]))) since the board, $(mb $((result[$i,final] - result[$i,warm])))" \
       "since the first minute; $(mb "${result[$i,rested]}") after half a minute more at rest," \
       "$(mb $((result[$i,rested] - result[$i,start]))) since the board"
done
