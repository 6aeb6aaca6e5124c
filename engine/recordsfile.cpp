/*
 * Turns the player's records into text and back. Writing walks the map, whose key order is the
 * order the file needs; reading takes one line at a time, splits it into fields and checks counts
 * against each other before accepting it. The reader builds a separate set of records and hands it
 * over only after the last line has passed, so a refused text yields a line number and no partial
 * records. Both directions share the header, the grade words and the layout of a run's three
 * fields.
 */
#include "recordsfile.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view header = "tallyweft records 1";
// Indexed by the numeric value of puzzlegrade in both directions, so the words must stay in the
// enum's order.
constexpr std::array<std::string_view, 4> gradeWords = {"easy", "medium", "hard", "expert"};
// The largest count a field holds.
constexpr std::int64_t largestCount = 2147483647;

std::string dayText(const std::optional<calendardate> &day)
{
    return day ? day->text() : std::string("-");
}

void appendRun(std::string &line, const dayrun &run)
{
    line += ' ' + dayText(run.lastDay) + ' ' + std::to_string(run.length) + ' ' + std::to_string(run.best);
}

// The fields of one line, split at single spaces; false on an empty field.
bool splitFields(std::string_view line, std::vector<std::string_view> &fields)
{
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        // A length of npos takes the rest of the line as the last field. Two spaces in a row, or
        // one at either end, give an empty field and refuse the line.
        const std::string_view field = line.substr(start, space == std::string_view::npos ? space : space - start);
        if (field.empty())
            return false;
        fields.push_back(field);
        if (space == std::string_view::npos)
            return true;
        start = space + 1;
    }
}

// A number from 0 to largest, written without sign or leading zero.
bool readNumber(std::string_view field, std::int64_t largest, std::int64_t &value)
{
    // A lone 0 passes while 07 does not, which keeps one spelling per number.
    if (field.empty() || field.size() > 19 || (field.size() > 1 && field[0] == '0'))
        return false;
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most largest before the next multiplication and
        // cannot overflow with the limits used here.
        if (value > largest)
            return false;
    }
    return true;
}

// "<last day or -> <run> <best run>" from fields[at]; a day is required
// unless optional.
bool readRun(const std::vector<std::string_view> &fields, std::size_t at, bool optionalDay, dayrun &run)
{
    // Reads fields[at] to fields[at + 2], so the caller must have checked the number of fields
    // first.
    std::int64_t length = 0;
    std::int64_t best = 0;
    if (!readNumber(fields[at + 1], largestCount, length) || !readNumber(fields[at + 2], largestCount, best))
        return false;
    if (fields[at] == "-") {
        if (!optionalDay || length != 0 || best != 0)
            return false;
        run = dayrun();
        return true;
    }
    run.lastDay = calendardate::fromText(fields[at]);
    run.length = int(length);
    run.best = int(best);
    // The day is empty when its text was refused. A run of 3 with a best of 2 fails here, as the
    // current run counts towards the best.
    return run.lastDay && length >= 1 && length <= best;
}

bool readSizeLine(const std::vector<std::string_view> &fields, recordkey &key, sizerecord &record)
{
    // Ten fields come before the times, so this test must precede the fixed indexes used below.
    if (fields.size() < 10 || fields[0] != "size")
        return false;
    std::int64_t columns, rows, solved, assisted, timed;
    if (!readNumber(fields[1], 63, columns) || !readNumber(fields[2], 63, rows) || columns < 1 || rows < 1)
        return false;
    key.columns = int(columns);
    key.rows = int(rows);
    std::size_t grade = 0;
    while (grade < gradeWords.size() && gradeWords[grade] != fields[3])
        ++grade;
    if (grade == gradeWords.size())
        return false;
    key.grade = puzzlegrade(grade);
    // The order matters: solved is read first because it is the upper limit for assisted, and
    // timed before it is compared. With 5 solved and 2 assisted, timed must be 3 and the line must
    // have 13 fields.
    if (!readNumber(fields[4], largestCount, solved) || !readNumber(fields[5], solved, assisted) || solved < 1
        || !readRun(fields, 6, false, record.days) || !readNumber(fields[9], largestCount, timed)
        || record.days.best > solved || timed != solved - assisted || fields.size() != 10 + std::size_t(timed))
        return false;
    record.solved = int(solved);
    record.assisted = int(assisted);
    record.times.clear();
    for (std::size_t i = 10; i < fields.size(); ++i) {
        std::int64_t time;
        if (!readNumber(fields[i], longestRecordedMilliseconds, time))
            return false;
        record.times.push_back(time);
    }
    return true;
}

} // namespace

std::string writeRecords(const gamerecords &records)
{
    std::string text(header);
    text += "\ndaily";
    appendRun(text, records.daily);
    text += '\n';
    for (const auto &[key, record] : records.bySize) {
        text += "size " + std::to_string(key.columns) + ' ' + std::to_string(key.rows) + ' '
                + std::string(gradeWords[std::size_t(key.grade)]) + ' ' + std::to_string(record.solved) + ' '
                + std::to_string(record.assisted);
        appendRun(text, record.days);
        text += ' ' + std::to_string(record.times.size());
        for (std::int64_t time : record.times)
            text += ' ' + std::to_string(time);
        text += '\n';
    }
    return text;
}

recordsreading readRecords(std::string_view text)
{
    recordsreading reading;
    // The error line stays 0, which tells a text that is too large from one with a bad line.
    if (text.size() > largestRecordsFile)
        return reading;
    gamerecords records;
    std::vector<std::string_view> fields;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            reading.errorLine = lineNumber; // the last line lacks its end
            return reading;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        bool good;
        if (lineNumber == 1) {
            good = line == header;
        } else if (lineNumber == 2) {
            good = splitFields(line, fields) && fields.size() == 4 && fields[0] == "daily"
                   && readRun(fields, 1, true, records.daily);
        } else {
            recordkey key;
            sizerecord record;
            // Comparing with the last key alone is enough: strictly increasing keys exclude both
            // wrong order and duplicates.
            good = splitFields(line, fields) && readSizeLine(fields, key, record)
                   && (records.bySize.empty() || records.bySize.rbegin()->first < key);
            // The key is known to be the largest so far, so the end is the exact place for it.
            if (good)
                records.bySize.emplace_hint(records.bySize.end(), key, std::move(record));
        }
        if (!good) {
            reading.errorLine = lineNumber;
            return reading;
        }
    }
    if (lineNumber < 2) {
        reading.errorLine = lineNumber + 1;
        return reading;
    }
    reading.records = std::move(records);
    return reading;
}
