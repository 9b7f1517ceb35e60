#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files whose paths match the arguments. It takes longer
# than the build and the tests together, so CI leaves it out. Arguments that start with a dash go to
# run-clang-tidy, so `-j4` keeps it to four processes on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/release/compile_commands.json ]] || cmake --preset release
options=()
paths=()
for argument in "$@"; do
  if [[ $argument == -* ]]; then options+=("$argument"); else paths+=("$argument"); fi
done
((${#paths[@]})) || paths=("$PWD/(src|tools)/")
run-clang-tidy-16 -quiet -p build/release -extra-arg=-Wno-unknown-warning-option "${options[@]}" "${paths[@]}"
