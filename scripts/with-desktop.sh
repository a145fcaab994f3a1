#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server of 1280 x 800 on
# a free display, with a window manager, both ended when the command ends.
# Each run has its own display, so several may run at once.
#   with-desktop.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

scratch="$(mktemp -d)"
server="" manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each side waits for a line on a pipe of its own, opened for reading and
# writing so that the wait ends by its time-out even when nobody writes.
mkfifo "$scratch/display" "$scratch/manager"
exec {display_pipe}<>"$scratch/display" {manager_pipe}<>"$scratch/manager"

# The server writes its display number to the pipe once it takes connections.
Xvfb -displayfd "$display_pipe" -screen 0 1280x800x24 -nolisten tcp 2>"$scratch/server.log" &
server=$!
if ! read -r -t 30 -u "$display_pipe" number; then
  echo "$0: the X server did not start:" >&2
  cat "$scratch/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# The window manager runs its start-up command once it manages the screen.
HOME="$scratch" openbox --sm-disable --startup "sh -c 'echo up > \"$scratch/manager\"'" \
  >"$scratch/manager.log" 2>&1 &
manager=$!
if ! read -r -t 30 -u "$manager_pipe" _; then
  echo "$0: the window manager did not start:" >&2
  cat "$scratch/manager.log" >&2
  exit 1
fi

exec {display_pipe}<&- {manager_pipe}<&-

set +e
"$@"
status=$?
set -e
exit "$status"
