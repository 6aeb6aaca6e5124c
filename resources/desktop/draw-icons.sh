#!/bin/sh
# Makes the hicolor theme icons from the application icon that
# ../draw-artwork.sh draws. From 48 pixels up the 256-pixel drawing is
# scaled down; below that a scaled drawing blurs the 5 x 5 grid into a
# smudge, so the same puzzle is drawn again cell by cell on whole pixels,
# without the clue ticks. The outputs are committed beside this script; run
# it again from this folder after changing the artwork.
set -eu
cd "$(dirname "$0")"

ink='#323296'
paper='#F7F4EA'
mark='#8A8A8A'
# The icon's puzzle: solid and blank cells as column,row.
solids="0,0 1,0 1,1 2,1 2,2 3,2 3,3 4,3 4,4 0,4 0,3 4,0"
blanks="2,4 4,2"

mkdir -p icons
convert '../tallyweft.ico[0]' PNG32:icons/256.png
for size in 128 64 48; do
    convert icons/256.png -filter Lanczos -resize "${size}x${size}" PNG32:"icons/$size.png"
done

# small_icon SIZE CELL GAP FRAME: a frame of FRAME pixels in ink round a
# paper tile, the 5 x 5 cells of CELL pixels with GAP pixels between them
# centred in it.
small_icon() {
    size=$1 cell=$2 gap=$3 frame=$4
    grid=$((5 * cell + 4 * gap))
    origin=$(((size - grid) / 2))
    last=$((size - 1))
    cells="" blanked=""
    for c in $solids; do
        x=${c%,*} y=${c#*,}
        x0=$((origin + x * (cell + gap))) y0=$((origin + y * (cell + gap)))
        cells="$cells rectangle $x0,$y0 $((x0 + cell - 1)),$((y0 + cell - 1))"
    done
    for c in $blanks; do
        x=${c%,*} y=${c#*,}
        x0=$((origin + x * (cell + gap))) y0=$((origin + y * (cell + gap)))
        blanked="$blanked rectangle $x0,$y0 $((x0 + cell - 1)),$((y0 + cell - 1))"
    done
    convert -size "${size}x${size}" xc:none +antialias \
        -fill "$ink" -draw "rectangle 0,0 $last,$last" \
        -fill "$paper" -draw "rectangle $frame,$frame $((last - frame)),$((last - frame))" \
        -fill white -draw "rectangle $origin,$origin $((origin + grid - 1)),$((origin + grid - 1))" \
        -fill "$ink" -draw "$cells" \
        -fill "$mark" -draw "$blanked" \
        PNG32:"icons/$size.png"
}
small_icon 16 2 1 0
small_icon 22 3 1 0
small_icon 24 3 1 1
small_icon 32 4 1 2
