/*
 * Runs the bytes through readRecords and then takes one of two paths. A refusal has its error line
 * checked against the text. Records that read go through writeRecords, first unchanged and then
 * with one more game added. The first broken rule ends the check with its message.
 */
#include "recordscheck.h"

#include "recordsfile.h"

#include <algorithm>

std::string checkRecords(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const recordsreading reading = readRecords(text);
    if (!reading.records) {
        if (reading.errorLine == 0)
            return size > largestRecordsFile ? std::string() : "refused without a line, under the size limit";
        const auto lines = std::count(text.begin(), text.end(), '\n');
        if (reading.errorLine < 1 || reading.errorLine > lines + 1)
            return "refused line " + std::to_string(reading.errorLine) + " of a text of fewer lines";
        return {};
    }
    if (reading.errorLine != 0)
        return "records read with an error line";
    if (writeRecords(*reading.records) != text)
        return "records read are not written back as they were";

    // The game is added to a copy, and its date is the last one with a four-digit year.
    gamerecords grown = *reading.records;
    finishedgame game;
    game.columns = 15;
    game.rows = 15;
    game.grade = puzzlegrade::medium;
    game.milliseconds = 61000;
    game.daily = true;
    game.date = {9999, 12, 31};
    grown.add(game);
    const std::string written = writeRecords(grown);
    const recordsreading again = readRecords(written);
    if (!again.records || !(*again.records == grown))
        return "records with one more game do not read back the same";
    return {};
}
