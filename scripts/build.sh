#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, then builds the preset `release`.
# Arguments name the targets to build; with none, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -Ev '^(#|$)' packages.txt)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f build/release/build.ninja ]] || cmake --preset release
cmake --build --preset release ${1:+--target "$@"}
