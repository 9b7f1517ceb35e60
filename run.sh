#!/usr/bin/env bash
# Builds the game and starts it, passing the arguments on.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" kitbloom
exec "$root/build/release/bin/kitbloom" "$@"
