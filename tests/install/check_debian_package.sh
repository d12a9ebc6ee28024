#!/usr/bin/env bash
# Builds the source package and the binary package the way Debian does
# (dpkg-source, then dpkg-buildpackage -us -uc -b) from a copy of the tree as
# a fresh clone has it, and checks them: the files in the places Debian's policy
# names, the dependencies, lintian --pedantic (info tags too) silent on them, and Help working
# in an install that leaves out /usr/share/doc. Usage: SOURCE BUILD.
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
# Always the same folder, so that ccache finds the last run's compilations.
work=$build/debian-package
rm -rf "$work"
mkdir -p "$work/orbivar"
scratch=$work/scratch
mkdir -p "$scratch/home"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/help_check.sh"

# The files git knows (new ones not yet committed too), never a build folder;
# outside a git checkout (an unpacked source package), the tree less its builds.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    xargs -0 cp --parents -t "$work/orbivar")
else
  tar -C "$source" --exclude=./build --exclude='./build-*' --exclude='./obj-*' --exclude="./$(realpath --relative-to="$source" "$build")" \
    -cf - . | tar -C "$work/orbivar" -xf -
fi

# debhelper gives the build a home of its own: the compiler cache stays the user's.
if command -v ccache >/dev/null; then export CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}; fi
(cd "$work" && dpkg-source --build orbivar >"$scratch/source.log" 2>&1) ||
  { cat "$scratch/source.log" >&2; exit 1; }
(cd "$work/orbivar" && dpkg-buildpackage -us -uc -b -j"$(nproc)" >"$scratch/build.log" 2>&1) ||
  { tail -n 40 "$scratch/build.log" >&2; exit 1; }
deb=$(ls "$work"/orbivar_*_*.deb)
data_deb=$(ls "$work"/orbivar-data_*_all.deb)
dsc=$(ls "$work"/orbivar_*.dsc)

# One version everywhere: the project's (the title, --version), the changelog's, AppStream's, the manual page's.
version=$("$build/orbivar" --version | sed 's/^Orbivar Simulator //')
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
  fail "the package is version $(dpkg-deb --field "$deb" Version), the program $version"
grep -q "<release version=\"$version\"" "$source/packaging/io.github.orbivar.Orbivar.metainfo.xml" ||
  fail "the AppStream file has no release $version"
grep -q "^\.TH ORBIVAR 6 .* \"Orbivar Simulator $version\"" "$source/packaging/orbivar.6" ||
  fail "the manual page is not of version $version"

depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libopenal1 libsndfile1 libsdl2 libenet libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Spoken scanning is silent without an engine.
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q "qt6-speech-speechd-plugin | qt6-speech-flite-plugin" <<<"$recommends" ||
  fail "Recommends names no speech engine: $recommends"
grep -q "orbivar-data (= $version)" <<<"$depends" || fail "Depends lacks its own data: $depends"
[ "$(dpkg-deb --field "$data_deb" Architecture)" = all ] || fail "the data package is not for every architecture"
contents=$(dpkg-deb --contents "$deb"; dpkg-deb --contents "$data_deb")
for f in ./usr/games/orbivar ./usr/share/orbivar/bitmaps/tv_screen.bmp ./usr/share/orbivar/sounds/hum.wav \
         ./usr/share/orbivar/Orbivar.PDF ./usr/share/orbivar/help/Orbivar.html \
         ./usr/share/orbivar/Orbivar_de.PDF ./usr/share/orbivar/help/Orbivar_es.html \
         ./usr/share/doc/orbivar/copyright ./usr/share/doc/orbivar/changelog.gz ./usr/share/man/man6/orbivar.6.gz \
         ./usr/share/doc-base/orbivar-data.orbivar ./usr/share/doc-base/orbivar-data.orbivar-de \
         ./usr/share/doc-base/orbivar-data.orbivar-es \
         ./usr/share/applications/io.github.orbivar.Orbivar.desktop \
         ./usr/share/metainfo/io.github.orbivar.Orbivar.metainfo.xml; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
if grep -q " ./usr/bin/" <<<"$contents"; then fail "a game's program in /usr/bin: $(grep " ./usr/bin/" <<<"$contents")"; fi
if dpkg-deb --contents "$deb" | grep -q " ./usr/share/orbivar/"; then fail "the data in the architecture's package"; fi

# lintian says once that it runs as root, a notice about the checker, not the package.
lintian_status=0
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$data_deb" "$dsc" >"$scratch/lintian.log" 2>&1 ||
  lintian_status=$?
grep -v "running with root privileges is not recommended" "$scratch/lintian.log" >"$scratch/verdict" || true
if [ "$lintian_status" -ne 0 ] || [ -s "$scratch/verdict" ]; then
  fail "lintian --pedantic --display-info (exit $lintian_status): $(cat "$scratch/verdict")"
fi

# As dpkg installs it with path-exclude=/usr/share/doc/* (containers, minimal systems).
dpkg-deb --extract "$deb" "$scratch/root"
dpkg-deb --extract "$data_deb" "$scratch/root"
grep -qx "Exec=/usr/games/orbivar" "$scratch/root/usr/share/applications/io.github.orbivar.Orbivar.desktop" ||
  fail "the packaged entry does not start /usr/games/orbivar"
rm -rf "$scratch/root/usr/share/doc"
check_help_works "$scratch/root/usr/games/orbivar" "the package without /usr/share/doc"

[ "$failures" -eq 0 ] && echo "$(basename "$deb"), $(basename "$data_deb") and $(basename "$dsc"): Depends: $depends; Recommends: $recommends; lintian --pedantic --display-info: nothing to say"
exit "$failures"
