#!/usr/bin/env bash
# Installs skinrec into a temporary prefix and starts the installed program as a desktop menu
# would, from an empty home folder: the installed skins are found and the window is skinned;
# a skin of the user's own wins. The desktop entry, AppStream metainfo and manual pages validate.
# usage: install-e2e.sh BUILD_DIR SOURCE_DIR CHECKER OUTPUT_FOLDER
set -u
build=$1 src=$2 checker=$3 out=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$src/res/io.github.skinrec.skinrec.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$src/res/io.github.skinrec.skinrec.metainfo.xml" >/dev/null \
  || fail "the AppStream metainfo does not validate"
for page in "$src"/res/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/skinrec bin/skinrec-capture bin/skinrec-skin share/skinrec/skins/Blue.skn share/skinrec/skins/Deluxe.zip \
         share/applications/io.github.skinrec.skinrec.desktop share/metainfo/io.github.skinrec.skinrec.metainfo.xml \
         share/icons/hicolor/scalable/apps/skinrec.svg share/icons/hicolor/256x256/apps/skinrec.png \
         share/icons/hicolor/16x16/apps/skinrec.png share/man/man1/skinrec-capture.1.gz; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done

cat > "$work/shot.sh" <<'SHOT'
. "$SUPPORT/x11-window.sh"
cd "$HOME"
shoot_program "$PREFIX/bin/skinrec" "$SHOT"
SHOT
shoot() { # NAME: the installed program from an empty home, nothing else on the data paths
  mkdir -p "$work/home"
  HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_DATA_DIRS=$work/none PREFIX=$prefix SHOT=$out/$1.png \
    SUPPORT=$src/tests/support QT_QPA_PLATFORM=xcb bash "$src/tests/support/with-xvfb.sh" 900x700x24 bash "$work/shot.sh" || fail "no window for $1"
}
# The colour at a point of the window, as R G B.
colour() { (. "$out/$1.png.geometry"; convert "$out/$1.png" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r)] %[fx:int(255*p{$((X + $2)),$((Y + $3))}.g)] %[fx:int(255*p{$((X + $2)),$((Y + $3))}.b)]" info:); }

shoot installed
"$checker" nokey "$out/installed.png" || fail "the installed window is not skinned or shows its see-through colour"
read -r r g b < <(colour installed 0 0)
[ "$r$g$b" = "000" ] || fail "the outline is not cut: the corner shows $r $g $b"
read -r r g b < <(colour installed 100 300)
[ "$b" -gt "$r" ] || fail "the installed Blue skin is not blue: $r $g $b"

mkdir -p "$work/home/.local/share/skinrec/skins"
cp "$prefix/share/skinrec/skins/Orange.zip" "$work/home/.local/share/skinrec/skins/Blue.skn"
shoot user
read -r r g b < <(colour user 100 300)
[ "$r" -gt "$b" ] || fail "the user's skin did not win: $r $g $b"
echo "PASS: installed, found its skins from an empty home, the user's skin wins, metadata validates"
