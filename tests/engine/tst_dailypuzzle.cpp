/*
 * Tests the path from a date to that day's puzzle: text is parsed into a calendardate, the date
 * converts to and from a running day number, and dailyPuzzleCode turns it into a code that
 * puzzleFromCode can decode and grade. Fixed tables pin known values, while two longer sweeps step
 * through consecutive days. The slots don't depend on each other; the one that looks at the shared
 * random source seeds it first.
 */
#include "calendardate.h"
#include "dailypuzzle.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "randomsource.h"

#include <QtTest>

#include <set>

class tst_dailypuzzle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: dayNumbers runs once for each row that dayNumbers_data adds, so
    // renaming one of a pair means renaming the other.
    void dayNumbers_data();
    void dayNumbers();
    void everyDayRoundTrips();
    void dateTexts_data();
    void dateTexts();
    void pinnedDays_data();
    void pinnedDays();
    void aYearOfDaysDiffer();
    void sharedSequenceUntouched();
    void invalidDateThrows();
};

void tst_dailypuzzle::dayNumbers_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<qint64>("number");

    QTest::newRow("epoch") << "1970-01-01" << qint64(0);
    QTest::newRow("day before") << "1969-12-31" << qint64(-1);
    QTest::newRow("leap day of a century leap year") << "2000-02-29" << qint64(11016);
    QTest::newRow("after it") << "2000-03-01" << qint64(11017);
    QTest::newRow("first day") << "0001-01-01" << qint64(-719162);
    QTest::newRow("last day") << "9999-12-31" << qint64(2932896);
}

void tst_dailypuzzle::dayNumbers()
{
    QFETCH(QString, date);
    QFETCH(qint64, number);
    const auto parsed = calendardate::fromText(date.toStdString());
    // Ends the row on unreadable text, before the lines below dereference the result.
    QVERIFY(parsed);
    QCOMPARE(qint64(parsed->dayNumber()), number);
    QVERIFY(calendardate::fromDayNumber(number) == *parsed);
}

// Walking day by day across four centuries agrees with the month lengths.
void tst_dailypuzzle::everyDayRoundTrips()
{
    calendardate date{1899, 12, 31};
    std::int64_t number = date.dayNumber();
    // 146097 days are exactly 400 Gregorian years, so the walk meets each leap year case; the 400
    // extra days carry it on from 2299-12-31 to 2301-02-04.
    for (int i = 0; i < 146097 + 400; ++i) {
        ++number;
        calendardate next{date.year, date.month, date.day + 1};
        // Rolls over by asking isValid instead of a table of month lengths: 1900-02-29 is refused
        // and becomes 1900-03-01, and 1900-12-32 becomes 1900-13-01, refused too, then 1901-01-01.
        if (!next.isValid())
            next = {date.year, date.month + 1, 1};
        if (!next.isValid())
            next = {date.year + 1, 1, 1};
        QCOMPARE(next.dayNumber(), number);
        QVERIFY(calendardate::fromDayNumber(number) == next);
        date = next;
    }
}

void tst_dailypuzzle::dateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "2026-12-17" << true;
    QTest::newRow("leap day") << "2024-02-29" << true;
    QTest::newRow("no leap day in 1900") << "1900-02-29" << false;
    QTest::newRow("month 13") << "2026-13-01" << false;
    QTest::newRow("day 0") << "2026-01-00" << false;
    QTest::newRow("year 0") << "0000-01-01" << false;
    // Has the right length and two dashes, so only a check of the dashes' places or of the digits
    // between them can refuse it.
    QTest::newRow("short month") << "2026-1-017" << false;
    QTest::newRow("slashes") << "2026/12/17" << false;
    QTest::newRow("sign") << "+026-12-17" << false;
    QTest::newRow("trailing space") << "2026-12-17 " << false;
}

void tst_dailypuzzle::dateTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto date = calendardate::fromText(text.toStdString());
    QCOMPARE(bool(date), valid);
    if (valid)
        QCOMPARE(QString::fromStdString(date->text()), text);
}

void tst_dailypuzzle::pinnedDays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("code");

    // Players compare the day's puzzle across machines and versions.
    QTest::newRow("2026-12-17") << "2026-12-17" << "15x15-35RVBKW-3";
    QTest::newRow("2027-01-01") << "2027-01-01" << "15x15-00A30XY-F";
    QTest::newRow("2028-02-29") << "2028-02-29" << "15x15-3XGK234-M";
}

// The day's code is pinned, and names a medium 15 x 15.
void tst_dailypuzzle::pinnedDays()
{
    QFETCH(QString, date);
    QFETCH(QString, code);
    // The parsed date is dereferenced unchecked, so each row must hold a valid date.
    const std::string made = dailyPuzzleCode(*calendardate::fromText(date.toStdString()));
    QCOMPARE(QString::fromStdString(made), code);
    const decodedpuzzle decoded = puzzleFromCode(made);
    QCOMPARE(decoded.error, codeerror::none);
    QCOMPARE(decoded.puzzle->columnClues().size(), std::size_t(dailyPuzzleSize));
    QCOMPARE(decoded.puzzle->rowClues().size(), std::size_t(dailyPuzzleSize));
    QCOMPARE(decoded.grade.grade, puzzlegrade::medium);
}

// Every day of a leap year has a puzzle of its own, and each is medium.
void tst_dailypuzzle::aYearOfDaysDiffer()
{
    // Equal codes collapse in the set, so one repeat within the year would leave 365 entries or
    // fewer.
    std::set<std::string> codes;
    const std::int64_t first = calendardate{2028, 1, 1}.dayNumber();
    for (std::int64_t day = first; day < first + 366; ++day) {
        const std::string code = dailyPuzzleCode(calendardate::fromDayNumber(day));
        QCOMPARE(dailyPuzzleCode(calendardate::fromDayNumber(day)), code);
        QCOMPARE(puzzleFromCode(code).grade.grade, puzzlegrade::medium);
        codes.insert(code);
    }
    QCOMPARE(codes.size(), std::size_t(366));
}

void tst_dailypuzzle::sharedSequenceUntouched()
{
    // Right after seeding, the state is the seed itself, so reading 1234 after the call shows that
    // making the code drew nothing from the shared sequence.
    randomsource::shared().seed(1234);
    dailyPuzzleCode({2026, 12, 17});
    QCOMPARE(randomsource::shared().state(), 1234u);
}

void tst_dailypuzzle::invalidDateThrows()
{
    // The braces fill the date directly, without fromText, so dailyPuzzleCode itself has to refuse
    // the day: 2026 is no leap year.
    QVERIFY_EXCEPTION_THROWN(dailyPuzzleCode({2026, 2, 29}), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(dailyPuzzleCode({2026, 0, 1}), std::invalid_argument);
}

QTEST_APPLESS_MAIN(tst_dailypuzzle)
#include "tst_dailypuzzle.moc"
