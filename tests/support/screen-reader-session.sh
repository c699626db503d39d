# Sourced by the end-to-end scripts that drive the program with a screen reader.

# speech_to_file: speech-dispatcher speaking into a file: what a screen reader handed it, line by line.
# usage: speech_to_file CONFIG_FOLDER LOG_FOLDER OUTPUT_FILE (then run speech-dispatcher with
# -C CONFIG_FOLDER)
speech_to_file() {
  mkdir -p "$1/modules"
  cat > "$1/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
LogDir "$2"
AudioOutputMethod "pulse"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
CONF
  cat > "$1/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $3"
GenericCmdDependency "sh"
AddVoice "en" "MALE1" "plain"
DefaultVoice "plain"
GenericLanguage "en" "english" "utf-8"
CONF
}

# start_accessible_desktop: the session's AT-SPI bus, up and answering, and a window manager;
# sets bus and wm to their processes.
start_accessible_desktop() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox >/dev/null 2>&1 & wm=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
