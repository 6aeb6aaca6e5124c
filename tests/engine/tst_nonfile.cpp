/*
 * Checks, with Qt Test, a reader and a writer of puzzle clue files, in a plain text form and in an
 * XML form. Tests with many inputs are table-driven: a slot ending in _data fills rows of input
 * and expected result, and the slot of the same name runs once for each row. Expected clues,
 * properties and grids are kept as short strings, and small helpers turn either the string or the
 * value read into a form that can be compared. Failing inputs are judged by error kind and line
 * number together, so the shared input fragments are laid out to give known line numbers. The
 * later tests feed the writer's output back to the reader and expect the same data, and in several
 * cases the same text, again.
 */
#include "acceptance.h"
#include "nonfile.h"
#include "puzzlefixture.h"
#include "randomsource.h"

#include <QtTest>

#include <string>

// Lets the enum travel in a QVariant, which is how addColumn, newRow and QFETCH carry the values
// of a table.
Q_DECLARE_METATYPE(nonerrorkind)

namespace QTest {
// QCOMPARE calls this to print the two values when they differ. Without it a failure on an error
// kind would show no values.
template<>
char *toString(const nonerrorkind &kind)
{
    // Qt Test releases the returned text with delete[], so it has to be a fresh copy from qstrdup
    // and not a pointer into the temporary QByteArray.
    return qstrdup(QByteArray::number(int(kind)).constData());
}
} // namespace QTest

namespace {

// A clue table written as lines separated by '|', numbers by ',': "1,1|3|0".
cluetable tableOf(const QString &text)
{
    // "1,1|3|0" becomes {{1, 1}, {3}, {0}}. An empty line is therefore the single number 0 and not
    // an empty list, the same shape the tests expect from the reader. Text that is no number also
    // turns into 0 without notice, so a typing slip in an expected table shows up only as a failed
    // comparison.
    cluetable table;
    for (const QString &line : text.split('|')) {
        table.emplace_back();
        for (const QString &number : line.split(','))
            table.back().push_back(number.toULongLong());
    }
    return table;
}

// A valid file of exactly size bytes: a 2 x 1 puzzle after comment lines.
std::string paddedFile(std::size_t size)
{
    // These are 36 bytes, the least the function can return: a smaller size skips the loop and
    // yields the bare puzzle.
    const std::string puzzle = "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\n";
    std::string text;
    while (text.size() + puzzle.size() < size) {
        // The bytes still to fill. Each pass adds exactly line bytes, so the loop ends on the
        // wanted size and never passes it. For size 237 the rooms are 201, 101 and 1, giving two
        // lines of 100 bytes and one of a single byte.
        const std::size_t room = size - puzzle.size() - text.size();
        const std::size_t line = std::min<std::size_t>(room, 100);
        // A comment line needs two bytes, the '#' and the line end. With one byte left, line - 2
        // would wrap round to a huge unsigned count, so a blank line fills the gap instead.
        text += line == 1 ? std::string("\n") : "#" + std::string(line - 2, 'c') + "\n";
    }
    return text + puzzle;
}

// Properties as "key=value" lines.
QString propertyText(const nonfile &file)
{
    // File order is kept, so comparing this text also checks the order of the properties. A value
    // holding a line end would look like two entries here, so such values need comparing directly.
    QStringList lines;
    for (const nonproperty &property : file.properties)
        lines << QString::fromStdString(property.key) + '=' + QString::fromStdString(property.value);
    return lines.join('\n');
}

// A grid as rows of "#" and "." separated by '|', "" for none.
QString gridText(const std::vector<linemask> &grid, std::size_t columns)
{
    // The highest of the used bits is the leftmost column, so the bits are walked downwards: mask
    // 2 with 3 columns is 010 and prints ".#.". An empty grid joins to "", which is how the tables
    // say that a file has no goal.
    QStringList rows;
    for (linemask row : grid) {
        QString text;
        // The decrement sits in the condition because bit is unsigned: the body sees columns - 1
        // down to 0, and the loop stops before it could wrap.
        for (std::size_t bit = columns; bit-- > 0;)
            text += (row >> bit) & 1 ? '#' : '.';
        rows << text;
    }
    return rows.join('|');
}

const QByteArray firXml =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\">\n"
    "<puzzleset>\n"
    "<puzzle type=\"grid\" defaultcolor=\"black\">\n"
    "<source>tallyweft tests</source>\n"
    "<id>#7</id>\n"
    "<title>Fir</title>\n"
    "<author>Ren&eacute; Tester</author>\n"
    "<copyright>&copy; Copyright 2026 by Ren&#233; Tester</copyright>\n"
    "<description>A fir &amp; its &#x201C;shadow&#8221;.</description>\n"
    "<color name=\"white\" char=\".\">fff</color>\n"
    "<color name=\"black\" char=\"X\">000</color>\n"
    "<clues type=\"columns\">\n"
    "<line><count>1</count><count>1</count><count>1</count></line>\n"
    "<line><count>2</count><count>2</count><count>1</count></line>\n"
    "<line><count>10</count></line>\n"
    "<line><count>2</count><count>2</count><count>1</count></line>\n"
    "<line><count>1</count><count>1</count><count>1</count></line>\n"
    "</clues>\n"
    "<clues type=\"rows\">\n"
    "<line><count>1</count></line>\n"
    "<line><count>3</count></line>\n"
    "<line><count>5</count></line>\n"
    "<line><count>1</count></line>\n"
    "<line><count>3</count></line>\n"
    "<line><count>5</count></line>\n"
    "<line><count>1</count></line>\n"
    "<line><count>1</count></line>\n"
    "<line><count>3</count></line>\n"
    "<line><count>1</count><count>1</count><count>1</count></line>\n"
    "</clues>\n"
    "<solution type=\"goal\">\n"
    "<image>\n"
    "|..X..|\n"
    "|.XXX.|\n"
    "|XXXXX|\n"
    "|..X..|\n"
    "|.XXX.|\n"
    "|XXXXX|\n"
    "|..X..|\n"
    "|..X..|\n"
    "|.XXX.|\n"
    "|X.X.X|\n"
    "</image>\n"
    "</solution>\n"
    "</puzzle>\n"
    "</puzzleset>\n";

// The fir with one of its parts replaced.
QByteArray firWith(const QByteArray &part, const QByteArray &replacement)
{
    QByteArray text = firXml;
    // Only the first occurrence is replaced. That matters for parts that come more than once, such
    // as "|..X..|", where just the top row of the picture changes.
    const int at = text.indexOf(part);
    // A part that is not in the text would leave nothing to replace, and the test would no longer
    // be about its own case, so a debug build stops here.
    Q_ASSERT(at >= 0);
    return text.replace(at, part.size(), replacement);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// _data slot is not a test of its own; it is tied to its partner by name alone, so the two have to
// be renamed together.
class tst_nonfile : public QObject
{
    Q_OBJECT

private slots:
    void goodFiles_data();
    void goodFiles();
    void badFiles_data();
    void badFiles();
    void limits_data();
    void limits();
    void propertiesAndGoal_data();
    void propertiesAndGoal();
    void xmlFiles_data();
    void xmlFiles();
    void badXmlFiles_data();
    void badXmlFiles();
    void publicPuzzles();
    void writesTheFormat();
    void writesPropertiesAndGoal();
    void refusesWhatWouldNotReadBack_data();
    void refusesWhatWouldNotReadBack();
    void roundTripsGeneratedPuzzles();
    void roundTripsExtremeShapes_data();
    void roundTripsExtremeShapes();
};

void tst_nonfile::goodFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");

    // Most rows reuse this puzzle, ".#." over "###". The expected clues are given columns first,
    // so "1|2|1" is the columns and "1|3" the rows.
    QTest::newRow("bare") << QByteArray("width 3\nheight 2\nrows\n1\n3\ncolumns\n1\n2\n1\n") << "1|2|1" << "1|3";
    QTest::newRow("keys the game ignores")
        << QByteArray("catalogue \"t-17\"\ntitle \"Arrow: rows and columns\"\nby Someone\n"
                      "copyright \"(c) 2026\"\nlicense CC-BY-4.0\nwidth 3\nheight 2\ngoal 010111\ncolor red\n"
                      "rows\n1\n3\ncolumns\n1\n2\n1\nsolution 010111\n")
        << "1|2|1" << "1|3";
    // The bytes ff and fe are not valid UTF-8, so this also shows that a comment may hold any
    // bytes without failing the file.
    QTest::newRow("comments and blank lines around sections")
        << QByteArray("# made by hand\n\nwidth 3\n\n  # indented comment \xff\xfe\nheight 2\n\n\n"
                      "rows\n1\n3\n\n# between\n\ncolumns\n1\n2\n1\n\n\n# end\n")
        << "1|2|1" << "1|3";
    QTest::newRow("columns first, height before width")
        << QByteArray("height 2\nwidth 3\ncolumns\n1\n2\n1\nrows\n1\n3\n") << "1|2|1" << "1|3";
    QTest::newRow("CRLF and no final line end")
        << QByteArray("width 3\r\nheight 2\r\nrows\r\n1\r\n3\r\ncolumns\r\n1\r\n2\r\n1") << "1|2|1" << "1|3";
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n2\n1\n") << "1|2|1" << "1|3";
    // Each section has exactly as many lines as the size asks for, so a blank line and a 0 both
    // stand for an empty clue and read back as the same {0}.
    QTest::newRow("empty lines and 0 for empty clues")
        << QByteArray("width 4\nheight 3\nrows\n\n2,1\n0\ncolumns\n1\n1\n\n1\n") << "1|1|0|1" << "0|2,1|0";
    // The second line end after the 1 is a clue line of its own: width 2 needs two columns, and
    // the blank one is the empty column.
    QTest::newRow("an empty last clue line at the end")
        << QByteArray("width 2\nheight 1\nrows\n1\ncolumns\n1\n\n") << "1|0" << "1";
    QTest::newRow("blanks around numbers and lines")
        << QByteArray("  width\t 4 \n\theight 3\nrows \n 1 , 1\t\n4\n\t0\ncolumns\n2\n1\n 2 \n1\n")
        << "2|1|2|1" << "1,1|4|0";
    // Numbers are decimal whatever zeros precede them, and 00 is an empty clue just as 0 is.
    QTest::newRow("leading zeros")
        << QByteArray("width 03\nheight 1\nrows\n01,01\ncolumns\n1\n00\n1\n") << "1|0|1" << "1,1";
    QTest::newRow("one cell") << QByteArray("width 1\nheight 1\nrows\n1\ncolumns\n1") << "1" << "1";
    QTest::newRow("full 30-cell line")
        << QByteArray("width 30\nheight 1\nrows\n30\ncolumns\n") + QByteArray("1\n").repeated(30)
        << QString("1|").repeated(29) + "1" << "30";
    // Three blocks of 1 and two gaps take 5 cells, the whole width. A check that is off by one
    // would refuse this clue.
    QTest::newRow("blocks exactly filling the line")
        << QByteArray("width 5\nheight 1\nrows\n1,1,1\ncolumns\n1\n0\n1\n0\n1\n") << "1|0|1|0|1" << "1,1,1";
    // 63 is the largest size taken; the bad files below show 64 being refused.
    QTest::newRow("full 63-cell line")
        << QByteArray("width 63\nheight 1\nrows\n63\ncolumns\n") + QByteArray("1\n").repeated(63)
        << QString("1|").repeated(62) + "1" << "63";
    QTest::newRow("lines of no known shape are ignored")
        << QByteArray("\"title\"\n---\nwidth 3\n====\nheight 2\n*\nrows\n1\n3\ncolumns\n1\n2\n1\n-- end --\n")
        << "1|2|1" << "1|3";
    QTest::newRow("spaces, or commas and spaces, between numbers")
        << QByteArray("width 5\nheight 3\nrows\n1 1\n1, 1\n2 ,\t2\ncolumns\n3\n1\n0\n1,1\n2\n")
        << "3|1|0|1,1|2" << "1,1|1,1|2,2";
    // The same words have two meanings: with a number after them they give the size, and alone on
    // a line they open a section.
    QTest::newRow("columns W and rows H as the size")
        << QByteArray("columns 3\nrows 2\n\nrows\n1\n3\n\ncolumns\n1\n2\n1\n") << "1|2|1" << "1|3";
    // Two colours are declared but the clues use only a. Declaring a second colour is no error,
    // using one is.
    QTest::newRow("blocks of one colour")
        << QByteArray("width 3\nheight 2\ncolor a #000000\ncolor b #ffffff\nrows\n1a\n3a\ncolumns\n1a\n2a\n1a\n")
        << "1|2|1" << "1|3";
    // The original format ignores blank lines, the later notes let one
    // stand for an empty line: each file is read the way its count allows.
    QTest::newRow("blank lines ignored where 0 stands for empty lines")
        << QByteArray("width 3\nheight 3\nrows\n\n1\n\n0\n\n3\n\ncolumns\n\n1\n\n1,1\n\n1\n\n")
        << "1|1,1|1" << "1|0|3";
    // There are only two clue lines for a height of 3, so the blank line between them becomes the
    // empty row. The blank line after the 3 comes when the count is already full and is passed
    // over.
    QTest::newRow("a blank line between clues for an empty row")
        << QByteArray("width 3\nheight 3\n\nrows\n1\n\n3\n\ncolumns\n1\n1,1\n1\n") << "1|1,1|1" << "1|0|3";
    QTest::newRow("a blank line before the first clue for an empty row")
        << QByteArray("width 3\nheight 3\nrows\n\n1\n3\n\ncolumns\n1\n2\n1\n") << "1|2|1" << "0|1|3";
    // Three blank lines follow the two clues, but height 4 has room for just two empty rows. The
    // third is spare and is no error.
    QTest::newRow("empty last rows before the next key")
        << QByteArray("width 3\nheight 4\nrows\n1\n3\n\n\n\ncolumns\n1\n2\n1\n") << "1|2|1" << "1|3|0|0";
    QTest::newRow("every column empty as blank lines")
        << QByteArray("width 2\nheight 1\nrows\n0\ncolumns\n\n\n\n") << "0|0" << "0";
}

void tst_nonfile::goodFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    // Goes through bytes and not through QString, so line ends, the byte order mark and invalid
    // UTF-8 reach the reader unchanged.
    const nonfile read = readNonFile(file.toStdString());
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(read.error.line, 0);
    QCOMPARE(read.columnClues, tableOf(columns));
    QCOMPARE(read.rowClues, tableOf(rows));
}

void tst_nonfile::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<nonerrorkind>("kind");
    QTest::addColumn<int>("line");

    const QByteArray size = "width 3\nheight 2\n";
    const QByteArray rows = "rows\n1\n3\n";
    const QByteArray columns = "columns\n1\n2\n1\n";

    QTest::newRow("height given again as rows H") << size + "rows 2\n" + rows + columns << nonerrorkind::duplicate << 3;
    QTest::newRow("width given again as columns W")
        << QByteArray("columns 3\n") + size + rows + columns << nonerrorkind::duplicate << 2;
    // Text after a section keyword is an error of its own and is not taken for a bad size, unlike
    // a width or height with a poor value.
    QTest::newRow("text after columns") << size + rows + "columns x\n1\n2\n1\n" << nonerrorkind::malformedline << 6;
    // A second width is refused even when it agrees with the first, and the line reported is that
    // of the repetition.
    QTest::newRow("width twice, same value")
        << QByteArray("width 3\n") + size + rows + columns << nonerrorkind::duplicate << 2;
    QTest::newRow("height twice") << size + "height 3\n" + rows + columns << nonerrorkind::duplicate << 3;
    QTest::newRow("rows twice") << size + rows + columns + rows << nonerrorkind::duplicate << 10;
    QTest::newRow("columns twice") << size + columns + rows + columns << nonerrorkind::duplicate << 10;
    QTest::newRow("width 0") << QByteArray("width 0\nheight 2\n") + rows + columns << nonerrorkind::sizeoutofrange << 1;
    QTest::newRow("width 64")
        << QByteArray("width 64\nheight 2\n") + rows + columns << nonerrorkind::sizeoutofrange << 1;
    QTest::newRow("rows 64") << QByteArray("width 3\nrows 64\n") + rows + columns << nonerrorkind::sizeoutofrange << 2;
    QTest::newRow("negative height")
        << QByteArray("width 3\nheight -2\n") + rows + columns << nonerrorkind::sizeoutofrange << 2;
    QTest::newRow("width without a value")
        << QByteArray("width\nheight 2\n") + rows + columns << nonerrorkind::sizeoutofrange << 1;
    QTest::newRow("two values")
        << QByteArray("width 3 3\nheight 2\n") + rows + columns << nonerrorkind::sizeoutofrange << 1;
    QTest::newRow("fraction")
        << QByteArray("width 3.0\nheight 2\n") + rows + columns << nonerrorkind::sizeoutofrange << 1;
    // The number does not fit in 64 bits. It has to come out as too large, not wrap round to some
    // small and valid height.
    QTest::newRow("huge height")
        << QByteArray("width 3\nheight 999999999999999999999999\n") + rows + columns
        << nonerrorkind::sizeoutofrange << 2;
    QTest::newRow("rows before width")
        << QByteArray("height 2\n") + rows + "width 3\n" + columns << nonerrorkind::missingwidth << 2;
    QTest::newRow("no width at all") << QByteArray("height 2\n") << nonerrorkind::missingwidth << 0;
    QTest::newRow("empty file") << QByteArray() << nonerrorkind::missingwidth << 0;
    QTest::newRow("columns before height")
        << QByteArray("width 3\n") + columns + "height 2\n" + rows << nonerrorkind::missingheight << 2;
    QTest::newRow("no height at all") << QByteArray("width 3\n# height 2\n") << nonerrorkind::missingheight << 0;
    QTest::newRow("capitalised keyword is another key")
        << QByteArray("Width 3\nheight 2\n") + rows + columns << nonerrorkind::missingwidth << 3;
    QTest::newRow("no rows") << size + columns << nonerrorkind::missingrows << 0;
    QTest::newRow("no columns") << size + rows << nonerrorkind::missingcolumns << 0;
    QTest::newRow("rows cut short by columns") << size + "rows\n1\n" + columns << nonerrorkind::toofewclues << 3;
    // A comment inside an unfinished section ends it, so the 3 that follows no longer counts
    // towards the rows.
    QTest::newRow("rows cut short by a comment")
        << size + "rows\n1\n# 3\n3\n" + columns << nonerrorkind::toofewclues << 3;
    QTest::newRow("columns cut short by the end") << size + rows + "columns\n1\n2\n" << nonerrorkind::toofewclues << 6;
    QTest::newRow("one clue line too many") << size + "rows\n1\n3\n0\n" + columns << nonerrorkind::strayclue << 6;
    QTest::newRow("clue line before any section")
        << QByteArray("1\n") + size + rows + columns << nonerrorkind::strayclue << 1;
    QTest::newRow("letter in a clue") << size + "rows\n1,a\n3\n" + columns << nonerrorkind::notanumber << 4;
    QTest::newRow("two commas") << size + "rows\n1,,1\n3\n" + columns << nonerrorkind::notanumber << 4;
    QTest::newRow("trailing comma") << size + "rows\n1\n3,\n" + columns << nonerrorkind::notanumber << 5;
    QTest::newRow("leading comma") << size + "rows\n,1\n3\n" + columns << nonerrorkind::notanumber << 4;
    // One letter after a number is a colour, as in "1a"; two letters are not, and the clue is
    // refused.
    QTest::newRow("two letters after a number") << size + "rows\n1ab\n3\n" + columns << nonerrorkind::notanumber << 4;
    QTest::newRow("a letter before a number") << size + "rows\n1\nb3\n" + columns << nonerrorkind::toofewclues << 3;
    QTest::newRow("comma between blanks only") << size + "rows\n1, ,1\n3\n" + columns << nonerrorkind::notanumber << 4;
    QTest::newRow("negative block") << size + "rows\n-1\n3\n" + columns << nonerrorkind::notanumber << 4;
    QTest::newRow("plus sign") << size + rows + "columns\n1\n+2\n1\n" << nonerrorkind::notanumber << 8;
    // A 0 says that the whole line is empty, so it must stand alone. The next two rows show that
    // it is refused after a block and beside another 0 as well.
    QTest::newRow("0 before a block") << size + "rows\n0,1\n3\n" + columns << nonerrorkind::zerobesideblocks << 4;
    QTest::newRow("0 after a block") << size + "rows\n1\n3,0\n" + columns << nonerrorkind::zerobesideblocks << 5;
    QTest::newRow("two zeros") << size + "rows\n0,0\n3\n" + columns << nonerrorkind::zerobesideblocks << 4;
    QTest::newRow("block longer than the row") << size + "rows\n4\n3\n" + columns << nonerrorkind::cluedoesnotfit << 4;
    // Blocks need a gap between them: 2 + 1 + 1 is 4 cells in a row of 3.
    QTest::newRow("blocks and gap longer than the row")
        << size + "rows\n2,1\n3\n" + columns << nonerrorkind::cluedoesnotfit << 4;
    // Columns are measured against the height, so a block of 3 is too long for 2 cells although it
    // would fit a row.
    QTest::newRow("block longer than the column")
        << size + rows + "columns\n1\n3\n1\n" << nonerrorkind::cluedoesnotfit << 8;
    QTest::newRow("huge block")
        << size + "rows\n1\n99999999999999999999999999\n" + columns << nonerrorkind::cluedoesnotfit << 5;
    QTest::newRow("totals differ") << size + "rows\n1\n2\n" + columns << nonerrorkind::totalsdiffer << 0;

    // Blank lines stand for empty clues only where that makes the count.
    QTest::newRow("more blank lines between clues than empty rows")
        << QByteArray("width 3\nheight 3\nrows\n1\n\n\n3\ncolumns\n1\n2\n1\n") << nonerrorkind::toofewclues << 3;
    // Even with the blank line counted there are 3 lines for a height of 4.
    QTest::newRow("too few clue and blank lines")
        << QByteArray("width 3\nheight 4\nrows\n1\n\n3\ncolumns\n1\n2\n1\n") << nonerrorkind::toofewclues << 3;

    QTest::newRow("second colour")
        << size + "color a #000000\ncolor b #ff0000\nrows\n1a\n3a\ncolumns\n1a\n2b\n1a\n"
        << nonerrorkind::severalcolours << 10;
    // A plain number and a number with a letter count as two colours.
    QTest::newRow("colour letter beside a plain number")
        << size + "rows\n1\n1,1b\n" + columns << nonerrorkind::severalcolours << 5;

    // A goal needs one character for each cell, 3 x 2 = 6 here, and this one has 5.
    QTest::newRow("goal one cell short")
        << size + rows + columns + "goal \"01011\"\n" << nonerrorkind::goalwrongsize << 10;
    QTest::newRow("goal one cell long")
        << size + rows + columns + "goal 0101110\n" << nonerrorkind::goalwrongsize << 10;
    QTest::newRow("goal without a value") << size + "goal\n" + rows + columns << nonerrorkind::goalwrongsize << 3;
    // The goal is 100 over 111. Its rows have the runs 1 and 3 as asked, but its columns have 2,
    // 1, 1 instead of 1, 2, 1. The error names the goal's own line, although the clues it is
    // checked against come after it.
    QTest::newRow("goal with other runs")
        << size + "goal \"100111\"\n" + rows + columns << nonerrorkind::goaldoesnotfit << 3;
    // Both rows have a single cell as asked, but the two cells lie in the same column, giving 2,
    // 0, 0. Comparing the rows alone would let this pass.
    QTest::newRow("goal with the rows' runs only")
        << QByteArray("width 3\nheight 2\nrows\n1\n1\ncolumns\n1\n0\n1\ngoal 100100\n")
        << nonerrorkind::goaldoesnotfit << 10;
    QTest::newRow("goal before the size") << QByteArray("goal 010111\n") + size + rows + columns
                                          << nonerrorkind::missingwidth << 1;
    QTest::newRow("goal twice") << size + "goal 010111\n" + rows + columns + "goal 010111\n"
                                << nonerrorkind::duplicate << 11;
}

void tst_nonfile::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(nonerrorkind, kind);
    QFETCH(int, line);
    const nonfile read = readNonFile(file.toStdString());
    QCOMPARE(read.error.kind, kind);
    QCOMPARE(read.error.line, line);
    // A refused file hands back no clues, not even those read before the error, so a caller cannot
    // pick up half a puzzle.
    QVERIFY(read.columnClues.empty());
    QVERIFY(read.rowClues.empty());
}

void tst_nonfile::limits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<nonerrorkind>("kind");
    QTest::addColumn<int>("line");

    const std::string puzzle = "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\n";
    // With the '#' this is exactly the longest line allowed, its line end not counted.
    const std::string longest = "#" + std::string(nonMaximumLineBytes - 1, 'c');
    QTest::newRow("largest file") << QByteArray::fromStdString(paddedFile(nonMaximumBytes)) << nonerrorkind::none << 0;
    QTest::newRow("one byte more")
        << QByteArray::fromStdString(paddedFile(nonMaximumBytes + 1)) << nonerrorkind::toolarge << 0;
    QTest::newRow("longest line")
        << QByteArray::fromStdString("\n" + longest + "\n" + puzzle) << nonerrorkind::none << 0;
    // The carriage return belongs to the line end and does not count towards the length of the
    // line.
    QTest::newRow("longest line, CRLF")
        << QByteArray::fromStdString("\r\n" + longest + "\r\n" + puzzle) << nonerrorkind::none << 0;
    QTest::newRow("one byte longer")
        << QByteArray::fromStdString("\n" + longest + "c\n" + puzzle) << nonerrorkind::linetoolong << 2;
    QTest::newRow("long last line")
        << QByteArray::fromStdString(puzzle + longest + "c") << nonerrorkind::linetoolong << 8;
}

void tst_nonfile::limits()
{
    QFETCH(QByteArray, file);
    QFETCH(nonerrorkind, kind);
    QFETCH(int, line);
    const nonfile read = readNonFile(file.toStdString());
    QCOMPARE(read.error.kind, kind);
    QCOMPARE(read.error.line, line);
    // Only the rows without an error carry clues. These are the ones of the small puzzle used for
    // all of them, so the padding has not changed what was read.
    if (kind == nonerrorkind::none) {
        QCOMPARE(read.columnClues, tableOf("1|0"));
        QCOMPARE(read.rowClues, tableOf("1"));
    }
}

void tst_nonfile::propertiesAndGoal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("goal");

    const QByteArray puzzle = "width 3\nheight 2\nrows\n1\n3\ncolumns\n1\n2\n1\n";
    QTest::newRow("none") << puzzle << "" << "";
    // The '#' inside the quoted value stays part of it and does not start a comment. A bare value
    // runs to the end of its line, spaces included.
    QTest::newRow("quoted and bare values, in file order")
        << QByteArray("catalogue \"tallyweft #1\"\ntitle \"Arrow\"\nby Ann Maker\nlicense CC-BY-4.0\n") + puzzle
        << "catalogue=tallyweft #1\ntitle=Arrow\nby=Ann Maker\nlicense=CC-BY-4.0" << "";
    QTest::newRow("named and numeric references")
        << QByteArray("copyright \"&copy; 2004 Ren&eacute; M&#252;ller &amp; Zo&#xEB;\"\n") + puzzle
        << QString::fromUtf8("copyright=\u00a9 2004 Ren\u00e9 M\u00fcller & Zo\u00eb") << "";
    // What cannot be decoded is kept letter for letter: a name that is not known, the surrogate
    // D800, which is no character, and a reference without digits.
    QTest::newRow("unknown references and bare ampersands stay")
        << QByteArray("title \"R&D &bogus; &#xD800; &#; a&b\"\n") + puzzle
        << "title=R&D &bogus; &#xD800; &#; a&b" << "";
    // Only a pair of quotes around the whole value is taken off. Inner quotes and a lone opening
    // quote stay, and a pair with nothing between them gives a property with an empty value, not a
    // missing one.
    QTest::newRow("quotes only around the whole value are dropped")
        << QByteArray("title \"The \"Big\" One\"\nby \"half\ncopyright \"\"\n") + puzzle
        << "title=The \"Big\" One\nby=\"half\ncopyright=" << "";
    QTest::newRow("properties after the clues; color lines dropped")
        << QByteArray("color a #000000\n") + puzzle + "title Late\n" << "title=Late" << "";
    QTest::newRow("quoted goal") << puzzle + "goal \"010111\"\n" << "" << ".#.|###";
    // In a goal 0 is an empty cell and the colour letter a filled one, so this is the same picture
    // as 010111. The goal does not turn up among the properties.
    QTest::newRow("goal of colour letters") << puzzle + "goal 0a0aaa\n" << "" << ".#.|###";
    QTest::newRow("goal before the sections")
        << QByteArray("width 3\nheight 2\ngoal 010111\nrows\n1\n3\ncolumns\n1\n2\n1\n") << "" << ".#.|###";
}

void tst_nonfile::propertiesAndGoal()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, properties);
    QFETCH(QString, goal);
    const nonfile read = readNonFile(file.toStdString());
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(propertyText(read), properties);
    QCOMPARE(gridText(read.goal, read.columnClues.size()), goal);
}

void tst_nonfile::xmlFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("goal");

    const QString firColumns = "1,1,1|2,2,1|10|2,2,1|1,1,1";
    const QString firRows = "1|3|5|1|3|5|1|1|3|1,1,1";
    const QString firGoal = "..#..|.###.|#####|..#..|.###.|#####|..#..|..#..|.###.|#.#.#";
    // The catalogue entry joins the source and id elements with a space, and the author element
    // becomes the property "by". The other names are kept.
    const QString firProperties = QString::fromUtf8("catalogue=tallyweft tests #7\ntitle=Fir\nby=Ren\u00e9 Tester\n"
                                                    "copyright=\u00a9 Copyright 2026 by Ren\u00e9 Tester\n"
                                                    "description=A fir & its \u201cshadow\u201d.");
    QTest::newRow("an export of the collection's form") << firXml << firColumns << firRows << firProperties << firGoal;
    // No size is written in this form: it follows from the number of line elements, here 2 columns
    // and 1 row. An empty line element is an empty clue, the two clue lists may come in either
    // order, and CDATA keeps "<small>" as plain text.
    QTest::newRow("byte order mark, comments, no prolog")
        << QByteArray("\xEF\xBB\xBF<!-- saved -->\n<puzzle><clues type=\"rows\"><line><count>1</count></line>"
                      "</clues><clues type='columns'><line/><line> <count> 1 </count> </line></clues>"
                      "<title><![CDATA[A <small> one]]></title></puzzle>\n<!-- end -->\n")
        << "0|1" << "1" << "title=A <small> one" << "";
    // Cuts out the whole solution element. The 11 is the length of "</solution>", so that the
    // closing tag goes with it.
    QTest::newRow("without a goal")
        << firWith(QByteArray(firXml.mid(firXml.indexOf("<solution"),
                                               firXml.indexOf("</solution>") + 11 - firXml.indexOf("<solution"))),
                      "")
        << firColumns << firRows << firProperties << "";
    // Dots also occur elsewhere in the text, so only the image is rewritten. The character changes
    // in the colour element and in the picture together, and the goal read has to stay the same.
    QByteArray dashes = firWith("char=\".\"", "char=\"-\"");
    const int image = dashes.indexOf("<image>");
    const int imageLength = dashes.indexOf("</image>") - image;
    dashes.replace(image, imageLength, dashes.mid(image, imageLength).replace('.', '-'));
    QTest::newRow("another background char")
        << dashes
        << firColumns << firRows << firProperties << firGoal;
    // The second puzzle is of a type that is refused when it stands first, so reading on past the
    // first one would fail here.
    QTest::newRow("only the first puzzle of a set")
        << firWith("</puzzleset>", "<puzzle type=\"triddler\"/></puzzleset>") << firColumns << firRows
        << firProperties << firGoal;
    // The saved picture is a single cell and would fail as a goal of the wrong size. The goal has
    // to come from the solution after it, which has no type.
    QTest::newRow("saved solutions are no goal")
        << firWith("<solution type=\"goal\">", "<solution type=\"saved\"><image>|X|</image></solution>"
                                                  "<solution>")
        << firColumns << firRows << firProperties << firGoal;
    // The puzzle's default colour is black, so one count that names it and others that name none
    // still make one colour.
    QTest::newRow("one colour named on every count")
        << firWith("<count>10</count>", "<count color=\"black\">10</count>") << firColumns << firRows
        << firProperties << firGoal;
}

void tst_nonfile::xmlFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, properties);
    QFETCH(QString, goal);
    const nonfile read = readPuzzleFile(file.toStdString());
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(read.columnClues, tableOf(columns));
    QCOMPARE(read.rowClues, tableOf(rows));
    QCOMPARE(propertyText(read), properties);
    QCOMPARE(gridText(read.goal, read.columnClues.size()), goal);
    // Saved as a ".non" file, it reads back whole.
    const nonfile again = readPuzzleFile(writeNonFile(read));
    QCOMPARE(again.error.kind, nonerrorkind::none);
    QCOMPARE(again.columnClues, read.columnClues);
    QCOMPARE(again.rowClues, read.rowClues);
    QCOMPARE(again.properties, read.properties);
    QCOMPARE(again.goal, read.goal);
}

void tst_nonfile::badXmlFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<nonerrorkind>("kind");
    QTest::addColumn<int>("line");

    QTest::newRow("end tag that does not match")
        << firWith("<title>Fir</title>", "<title>Fir</titel>") << nonerrorkind::malformedxml << 7;
    QTest::newRow("unquoted attribute") << firWith("type=\"rows\"", "type=rows") << nonerrorkind::malformedxml << 20;
    QTest::newRow("cut short") << firXml.left(firXml.indexOf("</clues>")) << nonerrorkind::malformedxml << 18;
    QTest::newRow("text after the root") << firXml + "more" << nonerrorkind::malformedxml << 48;
    // The plain DOCTYPE of the unchanged text is accepted; it is the bracketed part with its own
    // entities that is refused.
    QTest::newRow("internal DTD subset")
        << firWith("pbn-0.3.dtd\">", "pbn-0.3.dtd\" [<!ENTITY x \"y\">]>") << nonerrorkind::malformedxml << 2;
    QTest::newRow("nesting too deep")
        << firWith("<title>Fir</title>", QByteArray("<a>").repeated(20) + QByteArray("</a>").repeated(20))
        << nonerrorkind::malformedxml << 7;
    QTest::newRow("no puzzle") << QByteArray("<puzzleset>\n</puzzleset>\n") << nonerrorkind::nopuzzle << 0;
    QTest::newRow("triddler") << firWith("type=\"grid\"", "type=\"triddler\"") << nonerrorkind::notagrid << 4;
    QTest::newRow("second colour")
        << firWith("<count>10</count>", "<count color=\"red\">10</count>") << nonerrorkind::severalcolours << 16;
    QTest::newRow("no rows") << firWith("type=\"rows\"", "type=\"other\"") << nonerrorkind::malformedxml << 20;
    QTest::newRow("rows twice") << firWith("type=\"columns\"", "type=\"rows\"") << nonerrorkind::duplicate << 20;
    QTest::newRow("count not a number")
        << firWith("<count>10</count>", "<count>ten</count>") << nonerrorkind::notanumber << 16;
    QTest::newRow("count too long for its line")
        << firWith("<count>10</count>", "<count>11</count>") << nonerrorkind::cluedoesnotfit << 16;
    // The columns now total 25 cells against 26 in the rows, and 9 fits its column of 10, so only
    // the totals can reveal it.
    QTest::newRow("totals differ")
        << firWith("<count>10</count>", "<count>9</count>") << nonerrorkind::totalsdiffer << 0;
    // 59 empty lines and the 5 present ones make 64 columns, one past the limit. They are added
    // without line ends, so the later line numbers hold.
    QTest::newRow("64 columns")
        << firWith("<clues type=\"columns\">", "<clues type=\"columns\">" + QByteArray("<line/>").repeated(59))
        << nonerrorkind::sizeoutofrange << 13;
    QTest::newRow("goal row too short") << firWith("|..X..|", "|..X.|") << nonerrorkind::goalwrongsize << 33;
    QTest::newRow("goal row unframed") << firWith("|..X..|", "..X..") << nonerrorkind::goalwrongsize << 33;
    QTest::newRow("goal row missing") << firWith("|..X..|\n", "") << nonerrorkind::goalwrongsize << 33;
    // Moving the top cell one place to the left leaves a run of 1 in its row, so only the columns
    // show that the goal does not fit.
    QTest::newRow("goal with other runs") << firWith("|..X..|", "|.X...|") << nonerrorkind::goaldoesnotfit << 33;
}

void tst_nonfile::badXmlFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(nonerrorkind, kind);
    QFETCH(int, line);
    const nonfile read = readPuzzleFile(file.toStdString());
    QCOMPARE(read.error.kind, kind);
    QCOMPARE(read.error.line, line);
    QVERIFY(read.columnClues.empty());
    QVERIFY(read.rowClues.empty());
    // The credits come before the clues in the XML, so they have been passed by the time most of
    // these errors arise, and they have to be given up as well.
    QVERIFY(read.properties.empty());
}

// The survey puzzles of a public collection, beside the project: each
// opens with its credits, and its goal has its clues.
void tst_nonfile::publicPuzzles()
{
    const QDir folder(QStringLiteral(TALLYWEFT_SOURCE_DIR "/../shared/puzzles"));
    const QStringList names = folder.entryList({QStringLiteral("*.non")}, QDir::Files, QDir::Name);
    // A checkout without the folder is no failure: the test is reported as skipped.
    if (names.isEmpty())
        QSKIP("no public puzzles beside the project (../shared/puzzles)");
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const nonfile read = readPuzzleFile(file.readAll().toStdString());
        // The message names the file, the kind and the line, since the loop runs over many files
        // and the bare condition would not say which one failed.
        QVERIFY2(read.error.kind == nonerrorkind::none,
                 qPrintable(QStringLiteral("%1: error %2 on line %3")
                                .arg(name)
                                .arg(int(read.error.kind))
                                .arg(read.error.line)));
        // rfind with position 0 can match only at the very start, so this asks whether the value
        // begins with the text.
        QVERIFY2(propertyValue(read, "copyright").rfind("\u00a9 Copyright", 0) == 0, qPrintable(name));
        QVERIFY(!propertyValue(read, "title").empty());
        QVERIFY(!propertyValue(read, "by").empty());
        QCOMPARE(read.goal.size(), read.rowClues.size());
        // Clues are worked out from the goal by the fixture, which checks the reader's own
        // comparison of goal and clues by a second route.
        const puzzlefixture goal(int(read.columnClues.size()), read.goal);
        QCOMPARE(goal.columnClues, read.columnClues);
        QCOMPARE(goal.rowClues, read.rowClues);
    }
}

void tst_nonfile::writesTheFormat()
{
    const puzzlefixture puzzle(QStringLiteral("#..#|####|...."));
    // The empty row is written as 0 and not as a blank line. The blank lines that set the sections
    // apart can then not be mistaken for clues.
    QCOMPARE(writeNonFile(puzzle.columnClues, puzzle.rowClues),
             std::string("width 4\nheight 3\n\nrows\n1,1\n4\n0\n\ncolumns\n2\n1\n1\n2\n"));
}

void tst_nonfile::writesPropertiesAndGoal()
{
    const puzzlefixture puzzle(QStringLiteral("#..#|####|...."));
    nonfile file;
    file.columnClues = puzzle.columnClues;
    file.rowClues = puzzle.rowClues;
    file.goal = puzzle.grid;
    // One value for each difficulty: quotes and an ampersand, a letter outside ASCII, a line end
    // and an empty value.
    file.properties = {{"title", "Say \"hi\" & go"}, {"by", "Ren\u00e9"}, {"note", "two\nlines"}, {"license", ""}};
    const std::string text = writeNonFile(file);
    // A property has to stay on one line between two quotes, so quotes, ampersands and the line
    // end become references, while the accented letter stays as it is. The goal is the grid row
    // after row: 1001, 1111, 0000.
    QCOMPARE(text, std::string("title \"Say &quot;hi&quot; &amp; go\"\nby \"Ren\u00e9\"\nnote \"two&#10;lines\"\n"
                               "license \"\"\nwidth 4\nheight 3\n\nrows\n1,1\n4\n0\n\ncolumns\n2\n1\n1\n2\n\n"
                               "goal \"100111110000\"\n"));
    const nonfile read = readNonFile(text);
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(read.properties, file.properties);
    QCOMPARE(read.goal, file.goal);
    QCOMPARE(writeNonFile(read), text);
}

// A file the reader takes whole can hold a value that, written again,
// outgrows the reader's limits: such a file is not written at all.
void tst_nonfile::refusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("written");

    const std::string puzzle = "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\n";
    // "title " and two quotes around the value.
    const std::size_t room = nonMaximumLineBytes - 8;
    QTest::newRow("longest value written")
        << QByteArray::fromStdString("title " + std::string(room, 'a') + "\n" + puzzle) << true;
    // Read without quotes, the line is one byte under the limit. Written with them it is one byte
    // over.
    QTest::newRow("unquoted value a byte too long")
        << QByteArray::fromStdString("title " + std::string(room + 1, 'a') + "\n" + puzzle) << false;
    // Each '&' grows to the 5 bytes of "&amp;", so a quarter of the room becomes about five
    // quarters of it. Quotes in the next row grow to 6 bytes each.
    QTest::newRow("ampersands written as references")
        << QByteArray::fromStdString("title \"" + std::string(room / 4, '&') + "\"\n" + puzzle) << false;
    QTest::newRow("quotes written as references")
        << QByteArray::fromStdString("title \"" + std::string(room / 4, '"') + "\"\n" + puzzle) << false;
    // Every line within the limit, the whole file past it.
    std::string manyLines;
    // A line takes 1008 bytes here and 5008 when written, so the file grows to nearly five times
    // its size. Stopping 4096 bytes early keeps the input itself within the limit, since one more
    // line adds far less than that.
    while (manyLines.size() + puzzle.size() < nonMaximumBytes - 4096)
        manyLines += "note \"" + std::string(1000, '&') + "\"\n";
    QTest::newRow("file grows past its limit") << QByteArray::fromStdString(manyLines + puzzle) << false;
}

void tst_nonfile::refusesWhatWouldNotReadBack()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, written);
    const nonfile read = readNonFile(file.toStdString());
    QCOMPARE(read.error.kind, nonerrorkind::none);
    const std::optional<std::string> text = writeReadableNonFile(read);
    QCOMPARE(text.has_value(), written);
    if (written) {
        // When it does write, the checked writer gives the same text as the plain one.
        QCOMPARE(*text, writeNonFile(read));
        QCOMPARE(readNonFile(*text).properties, read.properties);
    } else {
        // Shows that the refusal was needed: the plain writer's text for the same data does fail
        // to read.
        QVERIFY(readNonFile(writeNonFile(read)).error.kind != nonerrorkind::none);
    }
}

// What is written reads back to the same clues, and writing those gives
// the same text again.
void tst_nonfile::roundTripsGeneratedPuzzles()
{
    // A fixed seed makes whatever is drawn from the shared source repeat, so a failure can be run
    // again.
    randomsource::shared().seed(5150);
    const int sizes[][2] = {{3, 3}, {5, 5}, {10, 10}, {15, 20}, {30, 30}, {30, 3}, {3, 30}, {7, 23}};
    // 80 rounds over 8 shapes give each shape 10 puzzles.
    for (int round = 0; round < 80; ++round) {
        const auto puzzle = acceptPuzzle(sizes[round % 8][0], sizes[round % 8][1]);
        const std::string text = writeNonFile(puzzle->columnClues(), puzzle->rowClues());
        const nonfile read = readNonFile(text);
        QCOMPARE(read.error.kind, nonerrorkind::none);
        QCOMPARE(read.columnClues, puzzle->columnClues());
        QCOMPARE(read.rowClues, puzzle->rowClues());
        // The writer has a single form for given clues, so writing what was read must give the
        // same bytes.
        QCOMPARE(writeNonFile(read.columnClues, read.rowClues), text);
    }
}

void tst_nonfile::roundTripsExtremeShapes_data()
{
    QTest::addColumn<QString>("grid");

    // Both clues are 0, the smallest puzzle with nothing in it.
    QTest::newRow("one blank cell") << ".";
    QTest::newRow("one solid cell") << "#";
    QTest::newRow("one row") << "#.##.###.#";
    QTest::newRow("one column") << "#|.|#|#|.|.|#";
    QTest::newRow("all blank") << "....|....|....";
    // 31 pairs and a last '#' make 63 cells: 32 blocks of 1 with 31 gaps, the longest clue a row
    // can have.
    QTest::newRow("widest alternating row") << QString("#.").repeated(31) + "#";
    // The last row is added without a '|', which would otherwise open one more, empty row.
    QTest::newRow("30 x 30 all solid") << (QString("#").repeated(30) + "|").repeated(29) + QString("#").repeated(30);
    // The largest size in both directions, with the largest block in every clue, so each bit of a
    // 63-cell row is in use.
    QTest::newRow("63 x 63 all solid") << (QString("#").repeated(63) + "|").repeated(62) + QString("#").repeated(63);
}

void tst_nonfile::roundTripsExtremeShapes()
{
    QFETCH(QString, grid);
    const puzzlefixture puzzle(grid);
    // No goal is passed, so these shapes have to survive on their clues alone.
    const nonfile read = readNonFile(writeNonFile(puzzle.columnClues, puzzle.rowClues));
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(read.columnClues, puzzle.columnClues);
    QCOMPARE(read.rowClues, puzzle.rowClues);
}

// Supplies a main without an application object, which is enough because nothing here needs an
// event loop. The class is defined in a .cpp file, so its meta-object code has to be included
// below.
QTEST_APPLESS_MAIN(tst_nonfile)
#include "tst_nonfile.moc"
