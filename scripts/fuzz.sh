#!/usr/bin/env bash
# Fuzzes the readers of untrusted data side by side, each for $1 seconds (default 180). Corpora, logs and
# findings are kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target kitbloom-fuzz
cd build/fuzz

declare -A runs
for reader in pack picture csv status list; do
  bin/kitbloom-fuzz "corpus/$reader" -max_total_time="${1:-180}" -timeout=20 -artifact_prefix="$reader-" \
    >"$reader.log" 2>&1 &
  runs[$reader]=$!
done
status=0
for reader in "${!runs[@]}"; do
  wait "${runs[$reader]}" || status=1
  echo "$reader: $(tail -n 1 "$reader.log")"
done
exit $status
