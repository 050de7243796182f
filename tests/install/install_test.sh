#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file a desktop and a packager look
# for is there and valid, and plays the installed game headless from another working directory.
# usage: install_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

share=$prefix/share
for f in bin/lockbox share/lockbox/assets/catalog.json share/lockbox/assets/scenes/Main.json \
         share/lockbox/generated/strings/string.json share/lockbox/generated/scripts/adv1.bin \
         "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app.svg" share/doc/lockbox/THIRD-PARTY-NOTICES.md; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/lockbox" ] || fail "bin/lockbox is not executable"
ls "$share"/doc/lockbox/licenses/libsdl2-2.0-0.txt >/dev/null || fail "no licence notice of SDL2"
# The sources that tools compile into the content stay behind.
leftovers=$(find "$share/lockbox/assets" \( -name CMakeLists.txt -o -path '*/strings/*.txt' -o -path '*/scripts/src/*' \))
[ -z "$leftovers" ] || fail "sources installed: $leftovers"

# Every PNG icon has the size its folder names.
for size in 16 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$png" ] || fail "missing icon $png"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
  [ "$got" = "${size}x${size}" ] || fail "$png is $got"
done

desktop-file-validate "$share/applications/$app.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml" >"$tmp/appstream.log" ||
  { cat "$tmp/appstream.log"; fail "the AppStream metadata is not valid"; }
grep -q "<release version=\"$version\"" "$share/metainfo/$app.metainfo.xml" || fail "the metadata names another version"

# The installed game, started from elsewhere, finds its content beside itself.
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
game=$prefix/bin/lockbox
[ "$("$game" --version)" = "lockbox $version" ] || fail "--version says '$("$game" --version)'"
"$game" --help --data-dir "$tmp/data" | grep -qF "content is in $share/lockbox/assets/" || fail "the content is not found beside the program"
"$game" --headless --data-dir "$tmp/data" --frames 120 >"$tmp/frames.log" 2>&1 || { cat "$tmp/frames.log"; fail "the installed game failed"; }
grep -q '^first full frame: [0-9.]* ms' "$tmp/frames.log" || { cat "$tmp/frames.log"; fail "no full first frame"; }
printf 'until scene TitleScene 20\nuntil field TitleScene TitleScene.m_phase 10\nexpect text Canvas/NewGameButton/BtnText0 "New Game"\n' >"$tmp/title.run"
"$game" --headless --data-dir "$tmp/data" --lang EN --run "$tmp/title.run" >"$tmp/run.log" 2>&1 || { cat "$tmp/run.log"; fail "the installed game did not reach its title"; }
echo "install test: passed ($prefix)"
