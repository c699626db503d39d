#!/usr/bin/env bash
# The real program's window as X11 and Wayland show it: at 2× under Xvfb it is the 1× window
# doubled pixel for pixel, outline included; under a headless weston it starts without a protocol
# error and shows no see-through colour; on both the popup shows its card with its page drawn.
# usage: look-e2e.sh SKINREC SKINS_FOLDER CHECKER SKIN_TOOL OUTPUT_FOLDER POPUP_CARD.bmp
set -u
skinrec=$1 skins=$2 checker=$3 skintool=$4 out=$5 card=$6
work=$(mktemp -d)
# Choices remembered and takes journalled by this run stay in its scratch folder.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
trap 'kill $pa ${weston:-} 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

cat > "$work/shot.sh" <<'SHOT'
. "$SUPPORT/x11-window.sh"
cd "$SKINS"
shoot_program "$SKINREC" "$SHOT"
SHOT

shoot() { # NAME SCALE: a screen wide enough that the popup at its bottom-right leaves the window alone
  SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) SKINREC=$skinrec SKINS=$skins SHOT="$out/$1.png" QT_SCALE_FACTOR=$2 \
    bash "$(dirname "$0")/../support/with-xvfb.sh" 2400x1600x24 bash "$work/shot.sh" || { echo "FAIL: no screenshot at $2x"; exit 1; }
}
shoot look-1x 1
shoot look-2x 2
geometry() { (. "$out/$1.png.geometry"; echo "$X $Y $WIDTH $HEIGHT"); }
read -r x1 y1 w1 h1 < <(geometry look-1x)
read -r x2 y2 w2 h2 < <(geometry look-2x)
read -r px py pw ph _ < "$out/look-1x.png.popup" || { echo "FAIL: no popup window"; exit 1; }
[ $((px + pw)) -eq 2400 ] && [ $((py + ph)) -eq 1600 ] || { echo "FAIL: the popup is at $px,$py ${pw}x$ph, not the bottom-right"; exit 1; }
"$checker" find "$out/look-1x.png" "$card" || { echo "FAIL: the popup's card and page are not on the X11 screen"; exit 1; }
[ "$w2" -eq $((2 * w1)) ] && [ "$h2" -eq $((2 * h1)) ] || { echo "FAIL: the 2x window is ${w2}x$h2, not twice ${w1}x$h1"; exit 1; }
"$skintool" check "$skins/Blue.skn" 2>/dev/null | "$checker" scaled "$out/look-1x.png" "$x1" "$y1" "$out/look-2x.png" "$x2" "$y2" "$w1" "$h1" \
  || { echo "FAIL: the 2x window is not the 1x window doubled"; exit 1; }
# The author's preview is what the window shows.
for scale in 1 2; do
  "$skintool" preview "$skins/Blue.skn" "$out/preview-${scale}x.png" --scale $scale || { echo "FAIL: no preview"; exit 1; }
  read -r px py _ _ < <(geometry look-${scale}x)
  "$skintool" check "$skins/Blue.skn" 2>/dev/null | "$checker" preview "$out/preview-${scale}x.png" "$out/look-${scale}x.png" "$px" "$py" $scale \
    || { echo "FAIL: the preview at ${scale}x is not the window"; exit 1; }
done
"$checker" nokey "$out/look-1x.png" && "$checker" nokey "$out/look-2x.png" \
  || { echo "FAIL: the see-through colour shows under X11"; exit 1; }

# Wayland: a headless weston with its own runtime folder.
export XDG_RUNTIME_DIR=$work/wl
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --socket=skinrec-wl --debug --width=1000 --height=700 \
  >"$out/weston.log" 2>&1 & weston=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/skinrec-wl" ] && break; sleep 0.1; done
(cd "$skins" && WAYLAND_DISPLAY=skinrec-wl QT_QPA_PLATFORM=wayland exec "$skinrec") >"$out/wayland-app.log" 2>&1 & app=$!
# The popup slides out of the window's own bottom edge there, its page drawn on it.
for _ in $(seq 20); do
  sleep 1
  kill -0 $app 2>/dev/null || { echo "FAIL: the program ended under weston"; cat "$out/wayland-app.log"; exit 1; }
  rm -f "$XDG_RUNTIME_DIR"/wayland-screenshot-*.png
  (cd "$XDG_RUNTIME_DIR" && WAYLAND_DISPLAY=skinrec-wl weston-screenshooter) || { echo "FAIL: no weston screenshot"; exit 1; }
  mv "$XDG_RUNTIME_DIR"/wayland-screenshot-*.png "$out/look-wayland.png"
  "$checker" find "$out/look-wayland.png" "$card" >"$out/look-wayland.popup" && break
done
kill $app; wait $app 2>/dev/null
grep -q "card is at" "$out/look-wayland.popup" && "$checker" find "$out/look-wayland.png" "$card" >/dev/null \
  || { echo "FAIL: no popup with its page under Wayland: $(cat "$out/look-wayland.popup")"; exit 1; }
if grep -i -E 'protocol error|fatal error|wl_display.*error' "$out/wayland-app.log"; then
  echo "FAIL: Wayland protocol error"; exit 1
fi
"$checker" nokey "$out/look-wayland.png" || { echo "FAIL: the see-through colour shows under Wayland"; exit 1; }
echo "PASS: doubled crisply at 2x, no see-through colour under X11 or Wayland"
