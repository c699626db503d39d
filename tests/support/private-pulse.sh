# Sourced by scripts that need a private sound server: start_private_pulse DIR starts one with
# its socket in DIR — a "Speaker" sink playing 1000 Hz and a "Microphone" source hearing 440 Hz —
# sets PULSE_SERVER for the script and PULSE_PID for its clean-up. The programs the script runs
# journal their takes in DIR too, never in the user's state folder.
start_private_pulse() {
  local dir=$1
  cat > "$dir/server.pa" <<PA
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1
load-module module-null-sink sink_name=speaker sink_properties=device.description=Speaker
load-module module-null-sink sink_name=micfeed sink_properties=device.description=MicFeed
load-module module-remap-source master=micfeed.monitor source_name=mic source_properties=device.description=Microphone
load-module module-sine sink=micfeed frequency=440
load-module module-sine sink=speaker frequency=1000
set-default-sink speaker
set-default-source mic
PA
  HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no >"$dir/pulseaudio.log" 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 50); do [ -S "$dir/native" ] && break; sleep 0.1; done
  export PULSE_SERVER=unix:$dir/native XDG_STATE_HOME=$dir/state
}
