#!/usr/bin/env bash
# Checks that a build without the development tools carries no cheat:
#  - the match framework's library and the village views' library of
#    BUILD_DIR define no symbol of a cheat sender, answer command, record or
#    panel (their names all hold "Cheat");
#  - the gondel executable of BUILD_DIR holds none of the texts of the game's
#    match cheats and test round: the phase-winner cheat's release reason, the
#    cheats popups' and panels' type names, the match cheats popup's key, the
#    lobby cheats panels' and the in-app-message data viewer's type names (its
#    key is its type's name), the test round's (as a string or in a symbol's
#    name).
#   scripts/check-no-cheats.sh BUILD_DIR
# A release build is configured and all three built with, for example:
#   BUILD_TYPE=Release DEV_TOOLS=OFF BUILD_DIR=build/release-check \
#     BUILD_TARGETS="cardgame crafting_views gondel" scripts/setup.sh
# Exits 1 when a cheat is found, 2 when the folder is not a build without the
# development tools or lacks one of the built artefacts.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$1
cache="$build/CMakeCache.txt"
[ -r "$cache" ] || { echo "check-no-cheats: no CMakeCache.txt in $build" >&2; exit 2; }
if ! grep -q '^GONDEL_DEV_TOOLS:BOOL=OFF$' "$cache"; then
  echo "check-no-cheats: $build is built with the development tools" >&2
  exit 2
fi

status=0
for target in cardgame crafting_views; do
  library="$build/lib$target.a"
  [ -r "$library" ] || { echo "check-no-cheats: no $library (build the $target target)" >&2; exit 2; }
  # Defined symbols only (a cheat named but not defined would not be
  # carried); the archive's member lines ("Name.cpp.o:") name files, not code.
  found=$(nm -C --defined-only "$library" 2>/dev/null | grep -v '\.o:$' | grep -E 'Cheat' || true)
  if [ -n "$found" ]; then
    echo "check-no-cheats: $library carries cheat code:"
    printf '%s\n' "$found" | head -20
    status=1
  else
    echo "check-no-cheats: $library carries no cheat"
  fi
done

# The whole executable, its strings and its symbol table alike: the table's
# cheats entry stays in every build (it opens nothing without the debug
# panel), so only these texts tell a cheat apart.
executable="$build/gondel"
[ -r "$executable" ] || { echo "check-no-cheats: no $executable (build the gondel target)" >&2; exit 2; }
texts=(OnSetPhaseWinnerCheatResponse GondelCheatsPopup GondelEconomyCheatsPanel
  GondelGeneralCheatsView TestRound VoskInGameCheatsPopup GondelInGameCheatsPopup
  GondelInGameGeneralCheatsView GondelInGameCheatsCardSelectorButtonView GondelBPCheatsView
  GondelMomentumLobbyCheatsView QuarloIMSDataView BundleViewerView)
held=()
for text in "${texts[@]}"; do
  if grep -aqF -- "$text" "$executable"; then held+=("$text"); fi
done
if [ ${#held[@]} -gt 0 ]; then
  echo "check-no-cheats: $executable holds development cheat texts: ${held[*]}"
  status=1
else
  echo "check-no-cheats: $executable holds no development cheat text"
fi
exit $status
