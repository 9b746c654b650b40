#!/usr/bin/env bash
# Builds a release of the program and starts it from the build folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/Pelmora "$@"
