#!/usr/bin/env bash
# Start-up of the analyser beside a bare Qt window of the same shape (bench/bare_window.cpp):
# both shown on the offscreen platform and ended at once, the analyser on an empty script.
# Prints the median times, their ratio, the median peak memory (max RSS) of each and the
# difference. Targets: a ratio of at most 1.10 and at most 1024 KiB more.
#
#   bench/startup.sh [BUILD_FOLDER]     (default: build; RUNS=50 by default)
#
# Times come from hyperfine when it is there or can be installed, else from a loop of our own;
# peak memory from GNU time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-50}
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
command -v hyperfine >/dev/null || install hyperfine || true
[ -x /usr/bin/time ] || install time || { echo "startup.sh: GNU time (/usr/bin/time) is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY
analyser_command=("$analyser" --data "$work/draws.dat" --script /dev/null)
bare_command=("$bare")

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds per run, interleaved so that a change of load meets both alike.
loop_times() {
  local i start end
  for ((i = 0; i < runs; ++i)); do
    for which in analyser bare; do
      local -n command=${which}_command
      start=$EPOCHREALTIME
      "${command[@]}" >/dev/null 2>&1
      end=$EPOCHREALTIME
      echo "$which $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) * 1000 }')"
    done
  done >"$work/times"
  analyser_ms=$(awk '$1 == "analyser" { print $2 }' "$work/times" | median)
  bare_ms=$(awk '$1 == "bare" { print $2 }' "$work/times" | median)
}

if command -v hyperfine >/dev/null; then
  # Both orders, so that a change of load during the runs meets both alike.
  hyperfine -N --warmup 5 --runs "$runs" --export-csv "$work/first.csv" \
    "${analyser_command[*]}" "${bare_command[*]}" >/dev/null 2>&1
  hyperfine -N --warmup 5 --runs "$runs" --export-csv "$work/second.csv" \
    "${bare_command[*]}" "${analyser_command[*]}" >/dev/null 2>&1
  median_ms() { awk -F, -v a="$1" -v b="$2" 'FNR == 1 { ++file } (file == 1 && FNR == a) || (file == 2 && FNR == b) {
    sum += $4 } END { printf "%.2f", sum * 500 }' "$work/first.csv" "$work/second.csv"; }
  analyser_ms=$(median_ms 2 3)
  bare_ms=$(median_ms 3 2)
  timer="hyperfine, $runs runs each in either order"
else
  loop_times
  timer="a loop of $runs runs each"
fi

peak() {
  local i
  for ((i = 0; i < runs; ++i)); do
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
  done | median
}
analyser_kib=$(peak "${analyser_command[@]}")
bare_kib=$(peak "${bare_command[@]}")

awk -v a="$analyser_ms" -v b="$bare_ms" -v am="$analyser_kib" -v bm="$bare_kib" -v timer="$timer" 'BEGIN {
  printf "start-up (median, %s): analyser %.2f ms, bare window %.2f ms, ratio %.3f (target <= 1.100)\n", timer, a, b, a / b
  printf "max RSS (median): analyser %d KiB, bare window %d KiB, difference %+d KiB (target <= +1024)\n", am, bm, am - bm
}'
