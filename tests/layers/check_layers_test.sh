#!/usr/bin/env bash
# Holds scripts/check-layers to its word: each case is a tree of one or two files,
# and the check must pass it or stop it as the layers say, naming the file.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each case: pass or stop, the file, the line that it holds.
cases=(
  'stop|engine/Frame.cpp|#include "rules/Rules.h"'
  'stop|sound/Animation_Sound.cpp|#include "engine/Animation_Unit.h"'
  'stop|game/Switch_Page.cpp|#include "settings/Settings_Table.h"'
  'stop|platform/Clock.h|#include "platform/widgets/Qt_Key_State.h"'
  'stop|rules/Move_Sprites.cpp|  #  include   "shell/Orbivarp.h"  // spaced out'
  'stop|net/Rollback_Session.cpp|#include "shell/Net_Play.h"'
  'stop|tools/Loose.cpp|#include "platform/Clock.h"'
  'pass|engine/Frame.cpp|#include "sound/Sound_Device.h"'
  'pass|rules/Move_Sprites.cpp|#include "engine/Animation_Unit.h"'
  'pass|game/Game_Tick.cpp|#include "rules/Rules.h"'
  'pass|platform/widgets/Qt_Key_State.h|#include "game/Scan_Light.h"'
  'pass|shell/Orbivarp.h|#include "settings/Main_Window_Link.h"'
  'pass|engine/Frame.cpp|#include <QImage>'
  'pass|engine/Frame.cpp|// #include "shell/Orbivarp.h" once did'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r want file line <<<"$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/$(dirname "$file")" "$tree/src/platform"
  printf '%s\n' '#include "platform/Clock.h"' > "$tree/src/platform/Anchor.cpp"
  printf '// a unit\n%s\n' "$line" > "$tree/src/$file"
  if output=$("$check" "$tree" 2>&1); then got=pass; else got=stop; fi
  if [ "$got" != "$want" ]; then
    fail "$file with '$line': wanted $want, got $got: $output"
  elif [ "$got" = stop ] && ! grep -q "$file" <<<"$output"; then
    fail "$file with '$line': stopped without naming the file: $output"
  fi
done

# The real tree, as it stands.
"$check" || fail "the source tree has an include that points up"
[ "$failures" -eq 0 ] && echo "check-layers: every case as the layers say"
exit "$failures"
