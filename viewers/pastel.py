#!/usr/bin/env python3
"""Writes pastel.map: 256 lines "r,g,b" of soft colours, each number four
times a 6-bit register intensity (0 to 252).

Register 0 is the Julia set's inside and the background: a deep plum that
the pastels stand out from. From register 1 on, the hue turns once every
`period` registers and the lightness eases from very light to medium, so the low
pass counts both viewers use most are told apart by hue and neighbouring
counts blend into smooth bands."""
import colorsys
import math
import sys

period = 24


def register(i):
    if i == 0:
        return (0.16, 0.10, 0.24)
    t = (i - 1) / period
    hue = (0.55 + t) % 1.0
    light = 0.68 + 0.16 * math.exp(-(i - 1) / 12)
    return colorsys.hls_to_rgb(hue, light, 0.6)


out = sys.stdout
for i in range(256):
    print(",".join(str(4 * round(63 * c)) for c in register(i)), file=out)
