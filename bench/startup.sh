#!/usr/bin/env bash
# Start-up of the analyser beside a bare Qt window of the same shape (bench/bare_window.cpp,
# which links none of the program's code): both shown and ended at once, the analyser on an
# empty script, in A/B pairs so that a change of load meets both alike. Prints the median times,
# the median of the pairs' ratios, and the median peak memory (max RSS) of each.
#
#   bench/startup.sh [--x] [BUILD_FOLDER]     (default: build; PAIRS=30 by default)
#
# Offscreen by default (target: ratio at most 1.10); with --x on an X server of its own (Xvfb)
# with a window manager (openbox) (target: ratio at most 1.03). Either way at most 1024 KiB more
# peak memory. Times and peak memory come from GNU time, one run each.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=offscreen
if [ "${1:-}" = --x ]; then
  mode=x
  shift
fi
build=${1:-build}
pairs=${PAIRS:-30}
analyser=$build/src/tavimar5
bare=$build/bench/bare_window
for program in "$analyser" "$bare"; do
  [ -x "$program" ] || { echo "startup.sh: $program is missing; build first (cmake --build $build)" >&2; exit 2; }
done

install() {
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@" >/dev/null 2>&1
}
[ -x /usr/bin/time ] || install time || { echo "startup.sh: GNU time (/usr/bin/time) is needed" >&2; exit 2; }

work=$(mktemp -d)
cleanups=("rm -rf '$work'")
trap 'for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
if [ $mode = x ]; then
  command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null ||
    install xvfb openbox x11-utils || { echo "startup.sh: --x needs Xvfb, openbox and xprop" >&2; exit 2; }
  # -displayfd: a free display, told once it accepts connections; -noreset: no start anew
  # whenever the last client leaves.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  cleanups+=("kill $!")
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "startup.sh: Xvfb did not start" >&2; exit 2; }
  export DISPLAY=:$(cat "$work/display")
  openbox >"$work/openbox.log" 2>&1 &
  cleanups+=("kill $!")
  for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "startup.sh: openbox did not start" >&2; exit 2; }
  target=1.03
else
  export QT_QPA_PLATFORM=offscreen
  target=1.10
fi
analyser_command=("$analyser" --data "$work/draws.dat" --script /dev/null)
bare_command=("$bare")

# One run: "MILLISECONDS KIB".
run() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 || { echo "startup.sh: $* failed" >&2; exit 2; }
  end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) * 1000 }') $(tail -n 1 "$work/rss")"
}

# A warm-up of each, then the pairs, their order alternating.
run "${analyser_command[@]}" >/dev/null
run "${bare_command[@]}" >/dev/null
for ((i = 0; i < pairs; ++i)); do
  if ((i % 2 == 0)); then
    a=$(run "${analyser_command[@]}")
    b=$(run "${bare_command[@]}")
  else
    b=$(run "${bare_command[@]}")
    a=$(run "${analyser_command[@]}")
  fi
  echo "$a $b"
done >"$work/pairs"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
analyser_ms=$(awk '{ print $1 }' "$work/pairs" | median)
bare_ms=$(awk '{ print $3 }' "$work/pairs" | median)
ratio=$(awk '{ printf "%.4f\n", $1 / $3 }' "$work/pairs" | median)
analyser_kib=$(awk '{ print $2 }' "$work/pairs" | median)
bare_kib=$(awk '{ print $4 }' "$work/pairs" | median)

awk -v mode="$mode" -v n="$pairs" -v a="$analyser_ms" -v b="$bare_ms" -v r="$ratio" -v t="$target" \
  -v am="$analyser_kib" -v bm="$bare_kib" 'BEGIN {
  printf "start-up, %s, medians of %d pairs: analyser %.2f ms, bare window %.2f ms, ratio %.3f (target <= %s)\n",
    mode, n, a, b, r, t
  printf "max RSS (median): analyser %d KiB, bare window %d KiB, difference %+d KiB (target <= +1024)\n", am, bm, am - bm
}'
