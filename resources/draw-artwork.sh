#!/bin/sh
# Draws the program's artwork with ImageMagick: the application icon
# (one 256 x 256 image) and the undo and redo button images (512 x 512).
# Drawn far larger than they show, they are the artwork for every scale:
# Qt reduces them to the size in device pixels, 16 for a button image at
# scale 1, 32 at scale 2.
# The outputs are committed beside this script; run it again from this
# folder after changing a drawing.
set -eu
cd "$(dirname "$0")"

ink='#323296'
paper='#F7F4EA'
mark='#D7D7D7'

# Icon: a small 5 x 5 puzzle on a rounded tile, solid cells forming a woven
# diagonal band, two cells marked blank.
cells=""
solids="0,0 1,0 1,1 2,1 2,2 3,2 3,3 4,3 4,4 0,4 0,3 4,0"
blanks="2,4 4,2"
for c in $solids; do
    x=${c%,*}; y=${c#*,}
    x0=$((48 + x * 34)); y0=$((48 + y * 34))
    cells="$cells rectangle $x0,$y0 $((x0 + 29)),$((y0 + 29))"
done
crosses=""
for c in $blanks; do
    x=${c%,*}; y=${c#*,}
    x0=$((48 + x * 34)); y0=$((48 + y * 34))
    crosses="$crosses line $((x0 + 7)),$((y0 + 7)) $((x0 + 22)),$((y0 + 22))"
    crosses="$crosses line $((x0 + 22)),$((y0 + 7)) $((x0 + 7)),$((y0 + 22))"
done
convert -size 256x256 xc:none \
    -fill "$paper" -stroke "$ink" -strokewidth 8 \
    -draw "roundrectangle 6,6 249,249 36,36" \
    -stroke none -fill white -draw "rectangle 44,44 215,215" \
    -fill "$ink" -draw "$cells" \
    -fill "$mark" -stroke '#8A8A8A' -strokewidth 4 -draw "$crosses" \
    -stroke none -fill "$ink" \
    -draw "rectangle 56,20 66,36 rectangle 124,20 134,36 rectangle 192,20 202,36" \
    -draw "rectangle 20,56 36,66 rectangle 20,124 36,134 rectangle 20,192 36,202" \
    PNG32:icon-256.png
convert icon-256.png -define icon:format=bmp tallyweft.ico
rm icon-256.png

# Undo: an arrow that runs right from its head and turns back along a half
# ring; redo is its mirror image. The ring is drawn whole and its left half
# cut away, which keeps the stroke open.
convert -size 512x512 xc:none \
    -fill none -stroke "$ink" -strokewidth 56 -draw "circle 300,316 420,316" \
    \( -size 300x512 xc:none \) -geometry +0+0 -compose Copy -composite \
    -compose Over -stroke "$ink" -strokewidth 56 \
    -draw "stroke-linecap round line 176,196 300,196 line 300,436 190,436" \
    -stroke none -fill "$ink" -draw "polygon 40,196 200,76 200,316" \
    PNG32:undo.png
convert undo.png -flop PNG32:redo.png
