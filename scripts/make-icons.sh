#!/usr/bin/env bash
# Makes the icon's PNG sizes (packaging/linux/icons/<size>/) from its SVG with rsvg-convert
# (librsvg2-bin). Run after changing the SVG and commit the PNGs with it; the build and the
# package take the committed files.
set -euo pipefail
cd "$(dirname "$0")/../packaging/linux/icons"
id=example.torvane.Torvane
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert --width "$size" --height "$size" --output "$size/$id.png" "$id.svg"
done
