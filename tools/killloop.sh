#!/usr/bin/env bash
# Kills the headless game N times (default 200) at random frames of its
# withdrawals and level passes, and checks after every restart that the
# envelope balance equals the desktop host's wallet and that every passed level
# was paid once. tools/killloop.sh [N] [SEED]; STARFOLD_BIN picks the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
bin="${STARFOLD_BIN:-build/release/starfold}"
[ -x "$bin" ] || { cmake --preset release >/dev/null && cmake --build --preset release -j8 --target starfold; }
exec python3 tools/killloop.py "$bin" "$kills" ${2:+"$2"}
