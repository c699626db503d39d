# Sourced by scripts that run the program as a user would, with nothing of the real user's.
# use_private_home DIR: makes DIR/home the home, with its music folder (DIR/home/Takes, where
# takes without a dialog go) named by the user's folders file, and no music folder of the caller's.
use_private_home() {
  unset XDG_MUSIC_DIR
  export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config
  mkdir -p "$XDG_CONFIG_HOME"
  echo 'XDG_MUSIC_DIR="$HOME/Takes"' > "$XDG_CONFIG_HOME/user-dirs.dirs"
}
