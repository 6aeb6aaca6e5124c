#ifndef PBNXML_H
#define PBNXML_H

#include "nonfile.h"

#include <string_view>

// webpbn's XML export of paint-by-number puzzles:
//
//     <puzzleset>
//       <puzzle type="grid" defaultcolor="black">
//         <source>webpbn.com</source> <id>#1</id>
//         <title>Dancer</title> <author>Jan Wolter</author>
//         <copyright>&copy; Copyright 2004 by Jan Wolter</copyright>
//         <color name="white" char=".">fff</color> <color name="black" char="X">000</color>
//         <clues type="columns"><line><count>2</count><count>1</count></line> ...</clues>
//         <clues type="rows"><line><count>2</count></line><line/> ...</clues>
//         <solution type="goal"><image>
//           |.XX..|
//           ...
//         </image></solution>
//       </puzzle>
//     </puzzleset>
//
// The first puzzle of the set (or a lone <puzzle> root) is read: one
// <line> per column, left to right, and per row, top to bottom, its
// <count>s the blocks in order, an empty <line/> a line without blocks;
// 1 to maximumLineCells of each. A puzzle whose counts use more than one
// colour (a count's color attribute, else the puzzle's defaultcolor) is
// refused, as is one of another type than grid. The first <solution> of
// type goal (or without a type) is the goal: its <image> has a row
// "|...|" per row, one character per cell, the background colour's char
// (backgroundcolor, white by default, '.' unless a <color> says otherwise)
// blank and any other solid. Properties: catalogue (source and id), title,
// by (author), copyright and description. Errors name the line of the
// element at fault, as nonerrorkind describes them.
nonfile readPbnXml(std::string_view bytes);

#endif
