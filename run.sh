#!/usr/bin/env bash
# Installs what is missing, builds the game, stages the program folder
# (build/program) and starts the game there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREBANE_WERROR=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
cmake --build build/release --target program
cd build/program
exec ./trebane "$@"
