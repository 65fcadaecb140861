# Shared by the packaging tests: a folder of their own, removed at the end, how long they wait,
# and how they fail or are skipped (CTest counts exit code 77 as skipped). CTest runs them through
# in_own_environment, out of the caller's session; a program they start gets the environment they
# mean.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/tavimar5-packaging-XXXXXX")
cleanups=("rm -rf '$work'")
trap 'for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# How long a server or the program may take to start or to answer: minutes, for a loaded machine.
start_seconds=120

# wait_until COMMAND...: true once the command succeeds, polled until start_seconds have passed.
wait_until() {
  local deadline=$((SECONDS + start_seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Skipped where a tool is missing, except in CI, where every tool is to be there.
skip_without() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    [ -z "${CI:-}" ] || fail "needs $tool"
    echo "skipped: needs $tool" >&2
    exit 77
  done
}

# Width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# The value of KEY in the [Desktop Entry] group of a desktop entry.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}
