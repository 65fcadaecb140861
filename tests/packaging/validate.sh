#!/usr/bin/env bash
# Runs a validator on a file; skipped where the validator is missing.
# validate.sh TOOL [ARGUMENTS...] FILE
source "$(dirname "$0")/common.sh"
skip_without "$1"
"$@"
