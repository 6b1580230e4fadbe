# For scripts that use the real program: a display and a folder of their own, and the means to work it.
# The script's first argument is the build folder.

[ -n "${OWN_DISPLAY:-}" ] || OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1366x768x24 -noreset' "$0" "$@"

build=$(realpath "$1")
folder=$(mktemp -d)
export QT_QPA_PLATFORM=xcb HOME=$folder XDG_RUNTIME_DIR=$folder
set -m # so that each background job can be ended with its children
finish() {
    for job in $(jobs -p); do kill -- "-$job" 2>/dev/null || true; done
    rm -rf "$folder"
}
trap finish EXIT

# await <what> <command...>
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "Waited in vain for $1. The window in front: $(xdotool getactivewindow getwindowname)" >&2
            exit 1
        fi
        sleep 0.1
    done
}
is_in_front() { [[ $(xdotool getactivewindow getwindowname) == $1 ]]; }
window() { await "the window '$1'" is_in_front "$1" && sleep 0.3; }
keys() { xdotool key --delay 60 "$@"; }
text() { xdotool type --delay 30 "$1"; }
has_ended() { ! kill -0 "$program"; }

start() {
    "$@" &
    program=$!
}

start_simulated() { start "$(dirname "${BASH_SOURCE[0]}")/simulator/run" "$build" "$folder"; }

leave() {
    keys alt+f x
    window Exit
    keys Return
    await "the program's end" has_ended
    wait "$program"
}

openbox >/dev/null 2>&1 &
await "the window manager" xdotool get_num_desktops
