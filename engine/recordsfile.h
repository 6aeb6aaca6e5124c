#ifndef RECORDSFILE_H
#define RECORDSFILE_H

#include "records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The records file, version 1: plain text, lines ending in "\n" (the last
// one too), fields separated by one space, numbers in decimal without sign
// or leading zeros, dates as YYYY-MM-DD, "-" for no date:
//
//     tallyweft records 1
//     daily <last day or -> <run> <best run>
//     size <columns> <rows> <grade> <solved> <assisted> <last day> <run> <best run> <timed> <ms> ...
//
// The daily line comes once, then one size line per size and grade with a
// game solved, in increasing order of columns, rows and grade (easy,
// medium, hard, expert). <timed> is solved - assisted, and that many times
// in milliseconds follow, in the order the games were solved. A run is at
// least 1 and at most its best, which is at most the games solved; a
// daily line without a day has 0 0. Each
// set of records has exactly one spelling, which the writer produces.
//
// The reader is strict: anything else, or a file larger than
// largestRecordsFile, is refused whole and the records are not read.

constexpr std::size_t largestRecordsFile = std::size_t(8) << 20;

std::string writeRecords(const gamerecords &records);

struct recordsreading
{
    std::optional<gamerecords> records; // empty when the text was refused
    int errorLine = 0;                  // the line refused, from 1; 0 for a file too large or records read
};

recordsreading readRecords(std::string_view text);

#endif
