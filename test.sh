#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs the whole test suite as the
# environment is, then once more on an Italian and on a German desktop, whose "," decimal
# separator is the trap for number texts.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
for desktop in it_IT.UTF-8 de_DE.UTF-8; do
  echo "Once more under LANG=$desktop LC_ALL=$desktop"
  LANG=$desktop LC_ALL=$desktop ctest --preset asan "$@"
done
