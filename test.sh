#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs the whole test suite twice: as the
# environment is, and once more on an Italian desktop, whose "," decimal separator is the trap
# for number texts.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
echo "Once more under LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8"
LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 ctest --preset asan "$@"
