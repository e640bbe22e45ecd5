#!/bin/sh
# Both viewers in a real window on a virtual X server.
#   window_test.sh picture ORBITFILL ROOTBASIN PASTEL_MAP
#     each window opens at the largest whole scale that fits the screen and
#     shows the same picture as the PNG written without a display, and
#     resized it shows it at a whole scale, centred, the margins black;
#     orbitfill shows the stop report after one key and ends after the
#     second, rootbasin ends after one; both with status 0.
#   window_test.sh interrupt ORBITFILL ROOTBASIN PASTEL_MAP
#     a key while orbitfill draws ends it at once with status 0.
# Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
mode=$1 orbitfill=$2 rootbasin=$3 pastel=$4

for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid= viewer_pid=
cleanup() {
  # A viewer stopped mid-picture takes the signal once it goes on.
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null && kill -CONT "$viewer_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*"; exit 1; }
cp "$pastel" "$work/pastel.map"
cd "$work" || exit 1

# Every X client runs under a timeout: a tool that waits on a window that
# has gone would otherwise hang the test.
x() { timeout 10 "$@"; }

# A free display: the server writes its number once it accepts clients.
# -noreset: a server that resets when its last client leaves refuses the
# next viewer's window for a moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display 2>xvfb.log &
xvfb_pid=$!
i=0
until [ -s display ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "Xvfb did not start: $(cat xvfb.log)"
  sleep 0.1
done
DISPLAY=:$(cat display)
export DISPLAY

# start BINARY: runs the viewer in the background.
start() {
  viewer=$1
  "$1" >"$(basename "$1").out" 2>&1 &
  viewer_pid=$!
}

# find_window: waits for the viewer's visible window; sets wid, and X, Y,
# WIDTH and HEIGHT of its area on the screen. Returns 1, with the viewer's
# output in `early`, if the viewer ended before its window showed.
find_window() {
  i=0 wid=
  while [ -z "$wid" ]; do
    i=$((i + 1)); [ $i -gt 1000 ] && fail "no window"
    if ! kill -0 "$viewer_pid" 2>/dev/null; then
      wait "$viewer_pid"
      early="status $?: $(cat "$(basename "$viewer")".out 2>/dev/null)"
      viewer_pid=
      return 1
    fi
    wid=$(x xdotool search --onlyvisible --pid "$viewer_pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ] || sleep 0.01
  done
  eval "$(x xdotool getwindowgeometry --shell "$wid")"
}

# capture FILE: the window's area, sampled down to 320 x 200 pixels.
capture() {
  x import -window root root.png || fail "no screenshot"
  convert root.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -sample 320x200! "$1"
}

# differing A B: the number of pixels in which two images differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1; }

# press_key: a space, to the window under the pointer.
press_key() {
  x xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) || fail "mousemove"
  x xdotool key space || fail "key"
}

# ended SECONDS: waits at most that long for the viewer to end; sets status.
ended() {
  i=0
  while kill -0 "$viewer_pid" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt $(($1 * 20)) ] && return 1
    sleep 0.05
  done
  wait "$viewer_pid"; status=$?
  viewer_pid=
}

# resized: the window made 1000 x 700 shows the picture at scale 3, each
# pixel a 3 x 3 square, centred: 20 columns of black on either side and 50
# rows above and below.
resized() {
  x xdotool windowsize "$wid" 1000 700 || fail "windowsize"
  i=0
  until [ "${WIDTH}x$HEIGHT" = 1000x700 ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the window stayed ${WIDTH}x$HEIGHT"
    sleep 0.05
    eval "$(x xdotool getwindowgeometry --shell "$wid")"
  done
  i=0
  while :; do
    i=$((i + 1)); [ $i -gt 40 ] && fail "resized to 1000x700, the picture is not at scale 3, centred"
    sleep 0.25
    x import -window root root.png || fail "no screenshot"
    # Averaging each 3 x 3 block gives the picture only if every block is
    # one pixel of it.
    convert root.png -crop "960x600+$((X + 20))+$((Y + 50))" +repage -scale 320x200! scaled.png
    [ "$(differing scaled.png "$name.png")" = 0 ] || continue
    margins=$(convert root.png -crop "1000x700+$X+$Y" +repage \
      -fill black -draw "rectangle 20,50 979,649" -format '%[fx:maxima]' info:)
    [ "$margins" = 0 ] && return
  done
}

# A complete picture stops changing and is not black.
wait_complete() {
  capture before.png
  i=0
  while :; do
    i=$((i + 1)); [ $i -gt 120 ] && fail "the picture never settled"
    sleep 0.5
    capture now.png
    if [ "$(differing before.png now.png)" = 0 ] &&
       [ "$(convert now.png -format '%[fx:maxima]' info:)" != 0 ]; then
      return
    fi
    mv now.png before.png
  done
}

picture() {
  name=$1 binary=$2
  echo "== $name"
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$binary" >nodisplay.out 2>&1 ||
    fail "$name without a display: status $? $(cat nodisplay.out)"
  [ -f "$name.png" ] || fail "$name wrote no $name.png"

  start "$binary"
  if ! find_window; then
    # Seen once in many runs on a loaded machine; the second start shows
    # whether it was the viewer or the surroundings.
    echo "note: $name ended before its window showed ($early); starting it again"
    start "$binary"
    find_window || fail "$name ended before its window showed ($early)"
  fi
  wait_complete
  n=$(differing now.png "$name.png")
  [ "$n" = 0 ] || fail "$name: the window differs from $name.png in $n pixels"
  # On the 1280 x 1024 screen: scale 4.
  [ "${WIDTH}x$HEIGHT" = 1280x800 ] || fail "$name: window ${WIDTH}x$HEIGHT, not 1280x800"
  echo "window ${WIDTH}x$HEIGHT shows $name.png"
  resized
  echo "resized to 1000x700, it shows $name.png at scale 3, centred"

  press_key
  if [ "$name" = orbitfill ]; then
    i=0
    until [ "$(differing now.png "$name.png")" != 0 ]; do
      i=$((i + 1)); [ $i -gt 40 ] && fail "no stop report after the first key"
      sleep 0.25
      capture now.png
    done
    kill -0 "$viewer_pid" 2>/dev/null || fail "orbitfill ended without waiting for the second key"
    echo "stop report shown, waiting for a key"
    press_key
  fi
  ended 20 || fail "$name did not end after the last key"
  [ "$status" = 0 ] || fail "$name ended with status $status: $(cat "$name.out")"
  echo "ended with status 0"
}

# finish: keys until the viewer ends.
finish() {
  for k in 1 2 3 4; do
    ended 1 && return
    press_key
  done
  ended 10 || fail "the viewer did not end after four keys"
}

interrupt() {
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$orbitfill" >nodisplay.out 2>&1 ||
    fail "orbitfill without a display: status $? $(cat nodisplay.out)"
  # The picture takes a few hundredths of a second: the viewer is stopped
  # as soon as its window shows, and the key is pressed while the window is
  # not complete. A window not yet refreshed can hide the end of the
  # drawing, so an attempt that goes on is made again; a scan that never
  # looks at the keyboard goes on every time.
  for attempt in 1 2 3 4 5; do
    start "$orbitfill"
    find_window || fail "orbitfill ended before its window showed ($early)"
    kill -STOP "$viewer_pid"
    capture now.png
    if [ "$(differing now.png orbitfill.png)" = 0 ]; then
      kill -CONT "$viewer_pid"
      echo "attempt $attempt: the picture was complete before the key"
      finish
      continue
    fi
    press_key
    kill -CONT "$viewer_pid"
    # After a complete picture orbitfill would wait for a second key.
    if ended 5; then
      [ "$status" = 0 ] || fail "orbitfill ended with status $status"
      echo "attempt $attempt: a key while drawing ended orbitfill with status 0"
      return
    fi
    echo "attempt $attempt: orbitfill went on after the key"
    finish
  done
  fail "no key pressed while drawing ended orbitfill"
}

case $mode in
  picture) picture orbitfill "$orbitfill"; picture rootbasin "$rootbasin" ;;
  interrupt) interrupt ;;
  *) fail "unknown mode $mode" ;;
esac
