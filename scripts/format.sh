#!/usr/bin/env bash
# Formats every C++ source. With --check, changes nothing and fails on a file that would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests bench content \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
