#!/usr/bin/env bash
# The live views under Wayland (a headless weston, drawn in software) while the window records:
# they move on every frame, drawn into surfaces of their own, while the window's own surface
# rests and the compositor has nothing to answer (no frame callbacks, no buffer releases), each
# answer waking Qt's two event threads and the GUI thread. Read from the client's own protocol
# log (WAYLAND_DEBUG) over the five seconds before the program is ended, once the popup has gone.
# usage: wayland-views-e2e.sh SKINREC SKINS_FOLDER (a session bus of its own: --record asks the
# running recorder on it, and starts one)
set -u
skinrec=$1 skins=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state HOME=$work/home
mkdir -p "$HOME"
trap 'kill ${app:-} $pa ${weston:-} 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

export XDG_RUNTIME_DIR=$work/wl
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --socket=skinrec-wl --width=1000 --height=700 \
  >"$work/weston.log" 2>&1 & weston=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/skinrec-wl" ] && break; sleep 0.1; done
(cd "$skins" && WAYLAND_DISPLAY=skinrec-wl QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" exec dbus-run-session -- "$skinrec" --record) >"$work/app.log" 2>&1 & app=$!
# The popup keeps itself out 30 s, then slides back.
sleep 38
recorder=$(pgrep -P $app -x skinrec)
[ -n "$recorder" ] || { echo "FAIL: the program ended under weston"; tail -20 "$work/app.log"; exit 1; }
cp "$work/app.log" "$work/measured.log"
kill $recorder; wait $app 2>/dev/null; app=""
if grep -i -E 'protocol error|fatal error|wl_display.*error' "$work/measured.log"; then
  echo "FAIL: Wayland protocol error"; exit 1
fi
/usr/bin/python3 - "$work/measured.log" <<'PY'
import re, sys
line = re.compile(r'^\[\s*(\d+\.\d+)\]\s+(-> )?\s*([a-z_0-9]+)@(\d+)\.([a-z_0-9]+)\((.*)\)')
log = [m.groups() for m in map(line.match, open(sys.argv[1], errors='replace')) if m]
toplevel = next((re.search(r'wl_surface@(\d+)', a).group(1) for _, _, o, _, r, a in log
                 if o == 'xdg_wm_base' and r == 'get_xdg_surface'), None)
end = float(log[-1][0])
last = [e for e in log if float(e[0]) > end - 5000]
commits = {}
for _, req, o, i, r, _ in last:
    if req and o == 'wl_surface' and r == 'commit':
        commits[i] = commits.get(i, 0) + 1
answers = [f'{o}.{r}' for _, req, o, _, r, _ in last if not req]
views = sorted((n / 5 for i, n in commits.items() if i != toplevel), reverse=True)
window = commits.get(toplevel, 0) / 5
print(f'last 5 s: views commit {views} a second, the window {window}, {len(answers) / 5} answers a second {sorted(set(answers))}')
ok = True
if not views or views[0] < 20:
    print('FAIL: the waveform does not move on every frame'); ok = False
if window > 1:
    print('FAIL: the window itself is committed on every frame'); ok = False
if len(answers) > 5:
    print('FAIL: the compositor answers the frames'); ok = False
print('PASS: the views move on their own surfaces, the window rests, nothing comes back' if ok else '')
sys.exit(0 if ok else 1)
PY
