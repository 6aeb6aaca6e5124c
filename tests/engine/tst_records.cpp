/*
 * Checks how solved games add up to times, streaks and counts, and how the records' text is
 * written and read back. A row describes its games as short strings; gameOf turns one into a
 * finishedgame and recordsOf adds a list of them, in order, to a gamerecords, which the tests then
 * query or write. The reader answers either with records or with the number of the first bad line,
 * and the refusal rows check that number as well as the refusal. The class has no fields, so
 * nothing is carried from one test to the next.
 */
#include "records.h"
#include "recordsfile.h"

#include <QtTest>

namespace {

calendardate dateOf(const QString &text)
{
    const auto date = calendardate::fromText(text.toStdString());
    // qFatal ends the program, so the optional is dereferenced only when it holds a date, and a
    // mistyped row cannot pass for a failed expectation.
    if (!date)
        qFatal("bad date in a test row: %s", qPrintable(text));
    return *date;
}

// "15x15 medium 61000 2026-12-17", optionally followed by "assisted" and
// "daily", as one solved game.
finishedgame gameOf(const QString &text)
{
    // The four leading words are indexed without a check, and split keeps empty parts, so a row
    // needs single spaces: a doubled one would shift the date out of words[3].
    const QStringList words = text.split(' ');
    finishedgame game;
    const QStringList size = words[0].split('x');
    game.columns = size[0].toInt();
    game.rows = size[1].toInt();
    // The index found here is cast straight to puzzlegrade, so the list must stay in the order of
    // the enumerators; "hard" gives 2.
    const QStringList grades = {"easy", "medium", "hard", "expert"};
    game.grade = puzzlegrade(grades.indexOf(words[1]));
    game.milliseconds = words[2].toLongLong();
    game.date = dateOf(words[3]);
    // Both flags are searched for among all the words, so they may come in either order.
    game.assisted = words.contains("assisted");
    game.daily = words.contains("daily");
    return game;
}

gamerecords recordsOf(const QString &games)
{
    // Skipping empty parts makes an empty string give no games at all, which the "none" row of
    // roundTrip needs; otherwise gameOf would index into an empty word list.
    gamerecords records;
    for (const QString &game : games.split('|', Qt::SkipEmptyParts))
        records.add(gameOf(game));
    return records;
}

} // namespace

class tst_records : public QObject
{
    Q_OBJECT

private slots:
    void streaksAcrossDays_data();
    void streaksAcrossDays();
    void times_data();
    void times();
    void dailyStreak();
    void pinnedFile();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void tooLargeIsRefused();
    void badGameThrows();
};

void tst_records::streaksAcrossDays_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("best");

    QTest::newRow("one day") << "2026-12-17" << "2026-12-17" << 1 << 1;
    QTest::newRow("alive the day after") << "2026-12-16 2026-12-17" << "2026-12-18" << 2 << 2;
    // With the last game on the 17th, the run still counts on the 18th because that day can yet be
    // played. By the 19th a whole day has passed without a game, so the current streak is 0 while
    // the best stays 2.
    QTest::newRow("over two days after") << "2026-12-16 2026-12-17" << "2026-12-19" << 0 << 2;
    QTest::newRow("two games a day count once") << "2026-12-16 2026-12-16 2026-12-17" << "2026-12-17" << 2 << 2;
    // The 1st to the 3rd make a run of 3, the 4th is missing, and the 5th and 6th make the current
    // run of 2.
    QTest::newRow("a gap starts again") << "2026-12-01 2026-12-02 2026-12-03 2026-12-05 2026-12-06" << "2026-12-06"
                                        << 2 << 3;
    QTest::newRow("across the year's end") << "2026-12-31 2027-01-01" << "2027-01-01" << 2 << 2;
    QTest::newRow("across a leap day") << "2028-02-28 2028-02-29 2028-03-01" << "2028-03-01" << 3 << 3;
    // A game dated the 10th, before the last recorded day, neither lengthens nor restarts the run
    // that ended on the 17th.
    QTest::newRow("calendar set back leaves the run") << "2026-12-16 2026-12-17 2026-12-10" << "2026-12-17" << 2 << 2;
}

void tst_records::streaksAcrossDays()
{
    QFETCH(QString, days);
    QFETCH(QString, today);
    QFETCH(int, current);
    QFETCH(int, best);
    gamerecords records;
    for (const QString &day : days.split(' '))
        records.add(gameOf("10x10 easy 1000 " + day));
    const sizerecord &record = records.bySize.at({10, 10, puzzlegrade::easy});
    QCOMPARE(record.days.current(dateOf(today)), current);
    QCOMPARE(record.days.best, best);
    // Games are counted, not days: the row with the 16th twice and the 17th once has 3 solved
    // games and a streak of 2.
    QCOMPARE(record.solved, days.split(' ').size());
    // Only the puzzle of the day counts for the daily streak.
    QCOMPARE(records.daily.best, 0);
}

void tst_records::times_data()
{
    QTest::addColumn<QString>("games");
    // In both time columns -1 stands for a record that has no time.
    QTest::addColumn<qint64>("best");
    QTest::addColumn<qint64>("median");
    QTest::addColumn<int>("assisted");

    QTest::newRow("one game") << "15x15 medium 61000 2026-12-17" << qint64(61000) << qint64(61000) << 0;
    QTest::newRow("assisted game is faster but no best")
        << "15x15 medium 61000 2026-12-17|15x15 medium 5000 2026-12-17 assisted" << qint64(61000) << qint64(61000) << 1;
    QTest::newRow("only assisted games") << "15x15 medium 5000 2026-12-17 assisted" << qint64(-1) << qint64(-1) << 1;
    QTest::newRow("odd count median")
        << "15x15 medium 9000 2026-12-17|15x15 medium 3000 2026-12-17|15x15 medium 7000 2026-12-17" << qint64(3000)
        << qint64(7000) << 0;
    // Sorted, the times are 3000, 7000, 8000 and 9000. The middle pair is 7000 and 8000, and the
    // lower is taken rather than their mean, so the median is a time really played.
    QTest::newRow("even count takes the lower middle")
        << "15x15 medium 9000 2026-12-17|15x15 medium 3000 2026-12-17|15x15 medium 7000 2026-12-17|"
           "15x15 medium 8000 2026-12-18"
        << qint64(3000) << qint64(7000) << 0;
    // Both 1000 ms games differ from the queried record in one part of its key, grade or rows, and
    // must not become its best time.
    QTest::newRow("other sizes and grades apart")
        << "15x15 medium 9000 2026-12-17|15x15 hard 1000 2026-12-17|15x10 medium 1000 2026-12-17" << qint64(9000)
        << qint64(9000) << 0;
    QTest::newRow("an endless game counts as the longest")
        << "15x15 medium 99999999999999 2026-12-17" << qint64(longestRecordedMilliseconds)
        << qint64(longestRecordedMilliseconds) << 0;
}

void tst_records::times()
{
    QFETCH(QString, games);
    QFETCH(qint64, best);
    QFETCH(qint64, median);
    QFETCH(int, assisted);
    const gamerecords records = recordsOf(games);
    const sizerecord &record = records.bySize.at({15, 15, puzzlegrade::medium});
    QCOMPARE(qint64(record.bestTime().value_or(-1)), best);
    QCOMPARE(qint64(record.medianTime().value_or(-1)), median);
    QCOMPARE(record.assisted, assisted);
}

void tst_records::dailyStreak()
{
    const gamerecords records = recordsOf("15x15 medium 1000 2026-12-15 daily|15x15 medium 1000 2026-12-16 daily|"
                                          "15x15 medium 1000 2026-12-16|15x15 medium 1000 2026-12-17|"
                                          "15x15 medium 1000 2026-12-18 daily");
    // The game of the 17th is not a daily one, so the daily run of the 15th and 16th ends at 2 and
    // the 18th starts a new one. The size's own streak takes all four days.
    QCOMPARE(records.daily.current(dateOf("2026-12-18")), 1);
    QCOMPARE(records.daily.best, 2);
    QCOMPARE(records.bySize.at({15, 15, puzzlegrade::medium}).days.best, 4);
    QCOMPARE(records.daily.current(dateOf("2026-12-20")), 0);
}

// The file a version writes must keep reading in later ones.
void tst_records::pinnedFile()
{
    const gamerecords records = recordsOf("10x10 easy 61000 2026-12-16|15x15 medium 300000 2026-12-17 daily|"
                                          "10x10 easy 45000 2026-12-17|30x20 expert 9 2026-11-02 assisted|"
                                          "10x10 easy 1 2026-12-17 assisted");
    // The first size line reads: 3 solved, 1 of them assisted, last day, current run 2, best run
    // 2, then 2 times in the order played, not sorted. The last line shows that an assisted game
    // counts for the streak but leaves no time, hence the closing 0.
    const std::string expected = "tallyweft records 1\n"
                                 "daily 2026-12-17 1 1\n"
                                 "size 10 10 easy 3 1 2026-12-17 2 2 2 61000 45000\n"
                                 "size 15 15 medium 1 0 2026-12-17 1 1 1 300000\n"
                                 "size 30 20 expert 1 1 2026-11-02 1 1 0\n";
    QCOMPARE(writeRecords(records), expected);
    // Reading the literal, not the writer's output, keeps a matching change in writer and reader
    // from going unnoticed.
    const recordsreading reading = readRecords(expected);
    QVERIFY(reading.records);
    QVERIFY(*reading.records == records);
}

void tst_records::roundTrip_data()
{
    QTest::addColumn<QString>("games");

    QTest::newRow("none") << "";
    // The row holds the ends of several ranges: 1 and 63 cells a side, a time of 0, and the years
    // 1 and 9999.
    QTest::newRow("smallest and largest boards") << "1x1 easy 0 0001-01-01|63x63 expert 1 9999-12-31 daily";
    QTest::newRow("every grade") << "5x5 easy 1 2026-01-01|5x5 medium 2 2026-01-02|5x5 hard 3 2026-01-03|"
                                    "5x5 expert 4 2026-01-04 assisted";
}

void tst_records::roundTrip()
{
    QFETCH(QString, games);
    const gamerecords records = recordsOf(games);
    const std::string text = writeRecords(records);
    const recordsreading reading = readRecords(text);
    QCOMPARE(reading.errorLine, 0);
    QVERIFY(reading.records);
    QVERIFY(*reading.records == records);
    QCOMPARE(writeRecords(*reading.records), text);
}

void tst_records::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");

    const QString head = "tallyweft records 1\ndaily - 0 0\n";
    // The number of times must equal solved minus assisted, here 2 - 1 = 1. The rows below vary
    // one part of this line.
    const QString good = "size 10 10 easy 2 1 2026-12-17 1 1 1 61000\n";
    QTest::newRow("empty") << "" << 1;
    // A missing line is reported at the number it would have had.
    QTest::newRow("header only") << "tallyweft records 1\n" << 2;
    QTest::newRow("newer version") << "tallyweft records 2\ndaily - 0 0\n" << 1;
    QTest::newRow("no final end of line") << "tallyweft records 1\ndaily - 0 0" << 2;
    QTest::newRow("carriage returns") << "tallyweft records 1\r\ndaily - 0 0\r\n" << 1;
    QTest::newRow("daily run without a day") << "tallyweft records 1\ndaily - 1 1\n" << 2;
    QTest::newRow("daily run above its best") << "tallyweft records 1\ndaily 2026-12-17 3 2\n" << 2;
    QTest::newRow("daily run of 0 with a day") << "tallyweft records 1\ndaily 2026-12-17 0 0\n" << 2;
    QTest::newRow("good size line") << head + good + "size" << 4;
    QTest::newRow("two spaces") << head + "size 10 10  easy 2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("trailing space") << head + "size 10 10 easy 2 1 2026-12-17 1 1 1 61000 \n" << 3;
    QTest::newRow("unknown grade") << head + "size 10 10 trivial 2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("capital grade") << head + "size 10 10 Easy 2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("0 columns") << head + "size 0 10 easy 2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("64 rows") << head + "size 10 64 easy 2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("leading zero") << head + "size 10 10 easy 02 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("sign") << head + "size 10 10 easy +2 1 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("no game solved") << head + "size 10 10 easy 0 0 2026-12-17 1 1 0\n" << 3;
    QTest::newRow("more assisted than solved") << head + "size 10 10 easy 2 3 2026-12-17 1 1 0\n" << 3;
    QTest::newRow("times missing") << head + "size 10 10 easy 2 0 2026-12-17 1 1 1 61000\n" << 3;
    QTest::newRow("times count off") << head + "size 10 10 easy 2 1 2026-12-17 1 1 2 61000 5\n" << 3;
    QTest::newRow("size without a day") << head + "size 10 10 easy 2 1 - 0 0 1 61000\n" << 3;
    QTest::newRow("no such date") << head + "size 10 10 easy 2 1 2026-02-29 1 1 1 61000\n" << 3;
    // A run of 3 days needs at least 3 games, and only 2 are solved.
    QTest::newRow("best streak above games") << head + "size 10 10 easy 2 1 2026-12-17 1 3 1 61000\n" << 3;
    QTest::newRow("time beyond the longest") << head + "size 10 10 easy 2 1 2026-12-17 1 1 1 8640000001\n" << 3;
    QTest::newRow("huge number") << head + "size 10 10 easy 99999999999999999999 1 2026-12-17 1 1 1 61000\n" << 3;
    // Keys must rise strictly from line to line, so a repeated one is refused just as a lower one
    // is in the next row.
    QTest::newRow("same size twice") << head + good + good << 4;
    QTest::newRow("out of order") << head + "size 10 10 medium 1 0 2026-12-17 1 1 1 5\n" + good << 4;
    QTest::newRow("unknown line") << head + good + "note hello\n" << 4;
    QTest::newRow("empty line") << head + "\n" << 3;
}

// A file that is not exactly right is refused whole, at its first bad line.
void tst_records::refused()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const recordsreading reading = readRecords(text.toStdString());
    QVERIFY(!reading.records);
    QCOMPARE(reading.errorLine, line);
}

void tst_records::tooLargeIsRefused()
{
    std::string text = "tallyweft records 1\ndaily - 0 0\n";
    // The padding makes the text one byte longer than the limit. Its error line is 0, as after a
    // good read, so callers must look at records to tell the two apart.
    text.resize(largestRecordsFile + 1, '\n');
    const recordsreading reading = readRecords(text);
    QVERIFY(!reading.records);
    QCOMPARE(reading.errorLine, 0);
}

void tst_records::badGameThrows()
{
    gamerecords records;
    finishedgame game = gameOf("10x10 easy 1 2026-12-17");
    game.columns = 64;
    QVERIFY_EXCEPTION_THROWN(records.add(game), std::invalid_argument);
    // The width is made valid again so that the date alone can cause the second exception.
    game.columns = 10;
    game.date = {2026, 2, 30};
    QVERIFY_EXCEPTION_THROWN(records.add(game), std::invalid_argument);
    // A refused game must leave no empty entry behind for its size.
    QVERIFY(records.bySize.empty());
}

QTEST_APPLESS_MAIN(tst_records)
#include "tst_records.moc"
