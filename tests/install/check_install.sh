#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a
# software centre will see: the layout, both validators, and that the installed
# program runs from its own tree with nothing of the build folder in it, Help
# too where share/doc is left out.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
id=io.github.orbivar.Orbivar
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/help_check.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/orbivar \
         share/orbivar/bitmaps/tv_screen.bmp share/orbivar/bitmaps/Rocket.bmp share/orbivar/sounds \
         share/orbivar/bitmaps/de/Attraction_Panel.bmp share/orbivar/bitmaps/es/Splash_Title.bmp \
         share/orbivar/help/cabinet_de.png share/orbivar/help/cabinet_es.png \
         share/orbivar/Orbivar.PDF share/orbivar/help/Orbivar.html share/orbivar/help/cabinet.png \
         share/orbivar/Orbivar_de.PDF share/orbivar/Orbivar_es.PDF \
         share/orbivar/help/Orbivar_de.html share/orbivar/help/Orbivar_es.html \
         share/orbivar/translations/orbivar_de.qm share/orbivar/translations/orbivar_es.qm \
         share/doc/orbivar/copyright share/doc/orbivar/changelog.gz share/man/man6/orbivar.6.gz \
         share/man/de/man6/orbivar.6.gz share/man/es/man6/orbivar.6.gz \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
# Nothing may land at the top of the prefix, as a one-folder copy would.
for f in orbivar bitmaps sounds Orbivar.PDF; do
  [ ! -e "$prefix/$f" ] || fail "$f at the top of the prefix"
done
ls "$prefix/share/orbivar/sounds"/*.wav >/dev/null 2>&1 || fail "no sounds installed"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=$prefix/bin/orbivar" "$prefix/share/applications/$id.desktop" || fail "the entry does not start the installed program"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1)"
# Drawn as a desktop would, for a person to compare with the PNG sizes.
mkdir -p "$build/test-output"
rsvg-convert -w 256 -h 256 "$prefix/share/icons/hicolor/scalable/apps/$id.svg" -o "$build/test-output/icon-scalable.png" ||
  fail "the scalable icon does not draw"
file "$build/test-output/icon-scalable.png" | grep -q "256 x 256" || fail "the scalable icon draws at the wrong size"

# The program's own constants, not the debugging notes a compiler keeps of where it ran.
# A sanitizer build is never shipped, and its instrumentation names every source
# (the generated ones in the build folder too) by its full path.
if grep -q "^ORBIVAR_SANITIZE:BOOL=ON" "$build/CMakeCache.txt"; then
  echo "sanitizer build: the check for build paths in the program does not apply"
else
  objcopy --dump-section .rodata="$scratch/rodata" "$prefix/bin/orbivar"
  if grep -a -q -F "$build" "$scratch/rodata"; then fail "the build folder's path is baked into the program"; fi
fi

# Hide the build folder's copy of the files: the installed program must find its own.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
mkdir -p "$HOME"
if ! (cd "$scratch" && "$prefix/bin/orbivar" --timedemo 5 >"$scratch/out" 2>&1); then
  fail "the installed program failed: $(cat "$scratch/out")"
fi
if grep -q -i "does not exist\|- error:" "$scratch/out"; then fail "the installed program missed a file: $(cat "$scratch/out")"; fi
grep -q "^timedemo:" "$scratch/out" || fail "no timed demo line: $(cat "$scratch/out")"
# Containers and minimal systems leave out share/doc: the game never reads from it.
rm -rf "$prefix/share/doc"
check_help_works "$prefix/bin/orbivar" "the install without share/doc"

[ "$failures" -eq 0 ] && echo "install tree under $prefix: all checks passed"
exit "$failures"
