#!/usr/bin/env bash
# Holds the manual page to the program: every option that "orbivar --help"
# prints has an entry, with its argument, under OPTIONS, and man renders the
# page without a warning (the check lintian makes of a packaged page).
set -euo pipefail
build=$(cd "$1" && pwd)
page=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

help=$("$build/orbivar" --help)
# "  -h, --help    Print ..." and "  --timedemo <N>    Run ...": the option as a
# reader types it, up to the gap before its description, "<N>" read as "N".
mapfile -t options < <(sed -n 's/^  \(-[^ ].*\)$/\1/p' <<<"$help" | sed 's/  .*//; s/<\([^>]*\)>/\1/g')
[ "${#options[@]}" -gt 0 ] || fail "no options found in --help: $help"

# As a reader sees the page: fonts and roff's escapes gone, one entry a line.
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" | col -b)
section=$(awk '/^OPTIONS$/ { on = 1; next } /^[A-Z]/ { on = 0 } on' <<<"$rendered")
[ -n "$section" ] || fail "the page has no OPTIONS section"
for option in "${options[@]}"; do
  awk -v want="$option" '{ sub(/^ +/, "") }
    substr($0, 1, length(want)) == want && (length($0) == length(want) || substr($0, length(want) + 1, 1) == " ") { found = 1 }
    END { exit !found }' <<<"$section" || fail "OPTIONS has no entry \"$option\""
done

# The way lintian runs it; groff reports what it cannot set on stderr.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
# The translated pages beside it: rendered without a warning, with the option they add.
for translated in "$(dirname "$page")"/man/*/orbivar.6; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$translated" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings ($translated): $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$translated" | col -b | grep -q -- "--lang" ||
    fail "$translated has no --lang"
done

[ "$failures" -eq 0 ] && echo "$(basename "$page"): ${#options[@]} options of --help described, no warnings"
exit "$failures"
