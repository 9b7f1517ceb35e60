#!/usr/bin/env bash
# Packs the build in $1, unpacks the package somewhere else, and starts the game from there until it has stored
# its first balances.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cpack --config "$1/CPackConfig.cmake" -B . >cpack.log || { cat cpack.log; exit 1; }
dpkg-deb --extract kitbloom_*.deb root
for file in applications/kitbloom.desktop pixmaps/kitbloom.png doc/kitbloom/font-licence; do
  [[ -s root/usr/share/$file ]] || { echo "The package lacks $file"; exit 1; }
done

unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum bash -ec '
  root/usr/bin/kitbloom --data-dir data --network off 2>game.log &
  for _ in $(seq 300); do grep -qs firstplay data/settings.db* && break; sleep 0.1; done
  kill $! && wait $!' || { cat game.log; exit 1; }
grep -qs firstplay data/settings.db*
! grep '^error' game.log
