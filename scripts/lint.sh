#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files whose paths match the arguments. It takes longer
# than the build and the tests together, so CI leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/release/compile_commands.json ]] || cmake --preset release
run-clang-tidy-16 -quiet -p build/release -extra-arg=-Wno-unknown-warning-option "${@:-$PWD/(src|tools)/}"
