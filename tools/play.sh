#!/usr/bin/env bash
# Sets up, builds and plays Starfold: a window when a display exists, else a short headless demo in a fresh data
# folder of its own (the player's save is the window's).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target starfold
exec build/release/starfold "$@"
