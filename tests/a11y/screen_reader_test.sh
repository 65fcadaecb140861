#!/bin/sh
# Runs the screen reader's test with the system's Python, into which python3-pyatspi installs
# (another python3 on the PATH may lack it). Skipped where it is missing, except in CI.
python=/usr/bin/python3
if [ ! -x "$python" ]; then
  if [ -n "${CI:-}" ]; then
    echo "FAIL: needs $python" >&2
    exit 1
  fi
  echo "skipped: needs $python" >&2
  exit 77
fi
exec "$python" "$(dirname "$0")/screen_reader_test.py" "$@"
