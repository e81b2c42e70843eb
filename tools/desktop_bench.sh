#!/bin/bash
# The desktop game under a private Xvfb on the densest level, played from its recording:
# the share of one core the game's process takes at 30 frames a second, the frame rate it kept,
# and the time from starting the program to its first picture (median of several starts).
#
#   tools/desktop_bench.sh            BUILD=build ROOM=R_ULTRAWAVE_D FRAMES=450 STARTS=5
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
game="$here/$build/ritmo"
room=${ROOM:-R_ULTRAWAVE_D}
frames=${FRAMES:-450}     # 15 s of play
starts=${STARTS:-5}
warmup=3                  # seconds of play before the CPU is counted
[ -x "$game" ] || { echo "desktop_bench: no game at $game (build it first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "desktop_bench: Xvfb is not installed (make deps installs it)" >&2; exit 1; }

work=$(mktemp -d)
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number on fd 3.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "desktop_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# A sound driver that takes the sound and plays it nowhere: the mixer's work counts.
export SDL_AUDIODRIVER=dummy RITMO_MARK_FIRST_PICTURE=1

input="$here/assets/replays/$room.txt"
args=(--room "$room" --save-dir "$work/saves")
[ -f "$input" ] && args+=(--input "$input")

# Seconds from the program's start to its first picture.
first_picture() {
  local start mark
  start=$(date +%s.%N)
  "$game" "${args[@]}" --frames 1 2>"$work/start.log" >/dev/null
  mark=$(sed -n 's/^ritmo: first picture at //p' "$work/start.log")
  [ -n "$mark" ] || { echo "desktop_bench: no first picture" >&2; cat "$work/start.log" >&2; exit 1; }
  calc "$mark - $start"
}

calc() { awk "BEGIN { print $1 }"; }

# User and system CPU ticks of a process, all its threads together.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

times=()
for _ in $(seq "$starts"); do times+=("$(first_picture)"); done
start_median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

"$game" "${args[@]}" --frames "$frames" 2>"$work/play.log" >/dev/null &
gpid=$!
for _ in $(seq 200); do grep -q '^ritmo: first picture at' "$work/play.log" 2>/dev/null && break; sleep 0.02; done
first=$(sed -n 's/^ritmo: first picture at //p' "$work/play.log")
[ -n "$first" ] || { echo "desktop_bench: the game showed nothing" >&2; cat "$work/play.log" >&2; exit 1; }
sleep "$warmup"
measured=$(( frames / 30 - warmup - 2 ))
t0=$(date +%s.%N); c0=$(cpu_ticks "$gpid")
sleep "$measured"
t1=$(date +%s.%N); c1=$(cpu_ticks "$gpid")
wait "$gpid" || { echo "desktop_bench: the game failed" >&2; cat "$work/play.log" >&2; exit 1; }
end=$(date +%s.%N)

hz=$(getconf CLK_TCK)
share=$(calc "100 * ($c1 - $c0) / $hz / ($t1 - $t0)")
fps=$(calc "($frames - 1) / ($end - $first)")
printf 'desktop %s: %.1f%% of one core at %.1f frames/s; first picture after %.3f s (median of %d starts)\n' \
  "$room" "$share" "$fps" "$start_median" "$starts"
