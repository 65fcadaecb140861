#!/usr/bin/env bash
# Starts the installed program as a desktop does, by its desktop entry's Exec through PATH, on an
# X server of its own (Xvfb) with a window manager (openbox); its window is of the class that the
# entry's StartupWMClass names, and a termination request ends it as a close does. Given a file,
# as a file manager's Open With gives it, it asks about the file as a drop of it does.
# desktop_entry_test.sh BUILD_FOLDER WINDOW_MANAGER_READY (the tool that waits until openbox frames
# windows)
source "$(dirname "$0")/common.sh"
skip_without Xvfb openbox xdotool xprop xwininfo
build=$1
ready=$2
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
entry=$prefix/share/applications/tavimar5.desktop
command=$(desktop_value "$entry" Exec)
class=$(desktop_value "$entry" StartupWMClass)
[ -n "$command" ] && [ -n "$class" ] || fail "the entry has no Exec or StartupWMClass"

# Xvfb takes a free display and tells its number once it accepts connections; -noreset keeps it
# from starting anew (and refusing connections meanwhile) whenever its last client leaves.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
cleanups+=("kill $server")
told() { [ -s "$work/display" ] || ! kill -0 "$server" 2>/dev/null; }
wait_until told
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb told no display number in $start_seconds s"; }
display=:$(cat "$work/display")
export DISPLAY=$display
openbox >"$work/openbox.log" 2>&1 &
manager=$!
cleanups+=("kill $manager")
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
managing_or_ended() { managing || ! kill -0 "$manager" 2>/dev/null; }
wait_until managing_or_ended
managing || { cat "$work/openbox.log"; fail "openbox did not take the display in $start_seconds s"; }
# Taking the display is not yet managing the windows mapped on it.
"$ready" "$start_seconds" || { cat "$work/openbox.log"; fail "openbox framed no window in $start_seconds s"; }

mkdir -m 700 "$work/runtime" "$work/home"
# start FILE...: the entry's command as a launcher runs it, %f standing for the file given, or for
# nothing, with what a desktop session gives a program and nothing else: the display, a home, a
# runtime folder and the user's data folder; its process id in $program, what it says in
# $work/program.log.
start() {
  local files=("$@") words=() word
  for word in $command; do
    if [ "$word" = %f ]; then words+=("${files[@]}"); else words+=("$word"); fi
  done
  (cd "$work" && exec env -i PATH="$prefix/bin:$PATH" ${LANG:+LANG="$LANG"} DISPLAY="$display" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" "${words[@]}") 2>"$work/program.log" &
  program=$!
  cleanups+=("kill $program 2>/dev/null")
}
# What a failure shows: what the program said, whether it still runs, and the windows on the
# server.
program_failed() {
  local status=running
  if ! kill -0 "$program" 2>/dev/null; then
    status=0
    wait "$program" || status=$?
    status="ended with $status"
  fi
  {
    echo "the program ($status) said:"
    if [ -s "$work/program.log" ]; then cat "$work/program.log"; else echo "(nothing)"; fi
    echo "the windows on $display:"
    xwininfo -root -tree | grep -vE '\(has no name\): \(\)|^ *[0-9]+ child(ren)?:$|^$' || true
  } >&2
  fail "$@"
}
# windows COUNT: the program's visible windows, once there are COUNT of them (or fewer, once
# start_seconds have passed or the program has ended).
windows() {
  local found=
  shown() {
    found=$(xdotool search --onlyvisible --class "^$class\$" 2>/dev/null || true)
    [ "$(grep -c . <<<"$found")" -ge "$1" ] || ! kill -0 "$program" 2>/dev/null
  }
  wait_until shown "$1" || true
  echo "$found"
}
stop() {
  kill -TERM "$program"
  local status=0
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with $status after SIGTERM: $(cat "$work/program.log")"
}

start
window=$(windows 1 | head -n 1)
[ -n "$window" ] || program_failed "no window of class $class appeared"
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"tavimar5\", \"$class\"" ] || program_failed "$wm_class"
echo "'$command' opened window $window: $wm_class"
stop

# Opened with a CSV file, as a file manager's Open With does: the main window and the question
# whether the file's draws replace the history.
"$prefix/bin/tavimar5" --data "$work/data/tavimar5/draws.dat" --export "$work/new draws.csv"
echo "872,1997-08-04,Monday,3,9,14,27,33" >>"$work/new draws.csv"
start "$work/new draws.csv"
opened=$(windows 2)
[ "$(grep -c . <<<"$opened")" -eq 2 ] || program_failed "with a file, the windows were: $opened"
titles=$(while read -r id; do xprop -id "$id" _NET_WM_NAME; done <<<"$opened")
[ "$(grep -c "Lottery Analyzer\"$" <<<"$titles")" -eq 2 ] || program_failed "the windows' titles: $titles"
echo "'$command' with a file opened the main window and its question"
stop
