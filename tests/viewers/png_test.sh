#!/bin/sh
# Both viewers as programs without a display: each writes its picture to
# NAME.png in the current directory and ends with status 0, and the
# picture's pixels are the ones recorded here, the same on every machine
# and with either extended type.
#   png_test.sh ORBITFILL ROOTBASIN PASTEL_MAP
# Exits 77 (skipped) where ImageMagick is missing.
set -u
orbitfill=$1 rootbasin=$2 pastel=$3

command -v convert >/dev/null 2>&1 || { echo "skipped: convert not found"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$pastel" "$work/pastel.map"
cd "$work" || exit 1

# check NAME BINARY CKSUM: CKSUM is cksum's line for the pixels as 8-bit RGB.
check() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$2" </dev/null >out 2>&1 ||
    { echo "FAIL: $1 ended with status $?: $(cat out)"; return 1; }
  [ -f "$1.png" ] || { echo "FAIL: $1 wrote no $1.png"; return 1; }
  sum=$(convert "$1.png" -depth 8 rgb:- | cksum)
  [ "$sum" = "$3" ] || { echo "FAIL: $1.png has other pixels (cksum $sum, expected $3)"; return 1; }
  echo "$1.png: the expected picture"
}

status=0
check orbitfill "$orbitfill" "2820556615 192000" || status=1
check rootbasin "$rootbasin" "1933054827 192000" || status=1
exit $status
