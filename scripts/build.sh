#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, then builds the preset `release`.
# Arguments name the targets to build; with none, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the installed packages are and provide: another build of a package may stand in for it under its name.
declare -A present
while read -r name; do
  present[$name]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}, ${Provides}\n' 2>/dev/null |
  awk '$1 == "installed" { $1 = ""; n = split($0, names, ","); for (i = 1; i <= n; i++) if (split(names[i], words, " ")) print words[1] }')

missing=()
while read -r package; do
  [[ -n ${present[$package]:-} ]] || missing+=("$package")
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
