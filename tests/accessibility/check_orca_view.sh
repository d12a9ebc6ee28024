#!/usr/bin/env bash
# The game on an X server of its own (Xvfb) with an accessibility bus, read by pyatspi as
# Orca reads it (tests/accessibility/orca_view.py). Skips (77) where either cannot start.
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (scripts/install-deps)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (scripts/install-deps)"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi2-core is not installed (scripts/install-deps)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (scripts/install-deps)"

if [ "${ORBIVAR_ORCA_VIEW_INSIDE:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config ORBIVAR_ORCA_VIEW_INSIDE=1
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xvfb-run -a dbus-run-session -- "$0" "$build"
  exit $?
fi

# Inside the session: the bus, the game (with Qt's bridge on), the reader.
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
kill -0 "$bus" 2>/dev/null || skip "the accessibility bus did not start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null "$build/orbivar" >"$XDG_RUNTIME_DIR/game.log" 2>&1 &
game=$!
/usr/bin/python3 "$here/orca_view.py"
status=$?
kill "$game" "$bus" 2>/dev/null
wait "$game" "$bus" 2>/dev/null
[ $status -eq 0 ] || sed 's/^/game: /' "$XDG_RUNTIME_DIR/game.log"
exit $status
