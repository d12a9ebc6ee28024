#!/usr/bin/env bash
# Packs the build as a Debian package and checks what dpkg would install: the
# files in the usual places and dependencies on the libraries the program links.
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
for f in ./usr/bin/orbivar ./usr/share/orbivar/bitmaps/tv_screen.bmp ./usr/share/doc/orbivar/Orbivar.PDF \
         ./usr/share/applications/io.github.orbivar.Orbivar.desktop \
         ./usr/share/metainfo/io.github.orbivar.Orbivar.metainfo.xml; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb --extract "$deb" "$scratch/root"
grep -qx "Exec=/usr/bin/orbivar" "$scratch/root/usr/share/applications/io.github.orbivar.Orbivar.desktop" ||
  fail "the packaged entry does not start /usr/bin/orbivar"
[ "$failures" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit "$failures"
