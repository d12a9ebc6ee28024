#!/usr/bin/env bash
# Packs the build as a Debian package and checks what dpkg would install: the
# files in the places Debian's policy names, dependencies on the libraries the
# program links, and lintian's verdict, which must hold no error and no warning.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(ls "$scratch"/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libopenal1 libsndfile1 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/games/orbivar ./usr/share/orbivar/bitmaps/tv_screen.bmp ./usr/share/doc/orbivar/Orbivar.PDF \
         ./usr/share/doc/orbivar/copyright ./usr/share/doc/orbivar/changelog.gz ./usr/share/man/man6/orbivar.6.gz \
         ./usr/share/doc-base/orbivar \
         ./usr/share/applications/io.github.orbivar.Orbivar.desktop \
         ./usr/share/metainfo/io.github.orbivar.Orbivar.metainfo.xml; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
if grep -q " ./usr/bin/" <<<"$contents"; then fail "a game's program in /usr/bin: $(grep " ./usr/bin/" <<<"$contents")"; fi
dpkg-deb --extract "$deb" "$scratch/root"
grep -qx "Exec=/usr/games/orbivar" "$scratch/root/usr/share/applications/io.github.orbivar.Orbivar.desktop" ||
  fail "the packaged entry does not start /usr/games/orbivar"

# lintian says once that it runs as root, a notice about the checker, not the package.
lintian_status=0
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v "running with root privileges is not recommended" "$scratch/lintian.log" >"$scratch/verdict" || true
if [ "$lintian_status" -ne 0 ] || grep -q "^[EW]: " "$scratch/verdict"; then
  fail "lintian (exit $lintian_status): $(cat "$scratch/verdict")"
fi

[ "$failures" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends; lintian: ${lintian_status}, $(wc -l <"$scratch/verdict") lines"
exit "$failures"
