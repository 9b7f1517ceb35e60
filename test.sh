#!/usr/bin/env bash
# Builds everything and runs the tests, passing the arguments on to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
exec ctest --preset release --parallel "$(nproc)" "$@"
