#!/usr/bin/env bash
# The relay password in a real Secret Service: gnome-keyring on a session bus of its own, with
# a keyring of its own in a scratch home, and the Relay_Secret tests run inside. Skips (77)
# where either cannot start.
set -uo pipefail
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (scripts/install-deps)"
command -v gnome-keyring-daemon >/dev/null || skip "gnome-keyring is not installed (scripts/install-deps)"

if [ "${ORBIVAR_SECRET_STORE_INSIDE:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/home/.local/share ORBIVAR_SECRET_STORE_INSIDE=1
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  timeout 120 dbus-run-session -- "$0" "$build"
  exit $?
fi

# Inside the session: a new login keyring, unlocked by the password on standard input.
printf 'orbivar-test-keyring' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 ||
  skip "gnome-keyring-daemon did not start"
# The keyring leaves with the session bus, when this script ends.
exec env ORBIVAR_SECRET_STORE_TEST=1 "$build/orbivar_shell_tests" --gtest_filter='Relay_Secret.*'
