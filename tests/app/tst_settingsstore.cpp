/*
 * Checks how the game's settings are read from and written to their file, from hand-written file
 * text and from values saved and read back. The file lives in a temporary configuration directory,
 * which has to be in place before Qt first works out a settings path, and its folder is cleared
 * ahead of every test and every data row. One group of tests writes raw bytes and compares what
 * settingsStore::load returns. The others call settingsStore::save and look at the resulting file,
 * through QSettings or byte by byte, since the exact text on disk is part of what must stay the
 * same.
 */
#include "conffile.h"
#include "settingkeys.h"
#include "settingsfile.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The settings file is outside input: whatever a hand edit or a corruption
// leaves in it, loading must give the documented values and never crash.
class tst_settingsstore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once ahead of everything else, and a failure here skips all the tests.
    void initTestCase();
    void init();
    void loadsRawFile_data();
    void loadsRawFile();
    void saveWritesAllNineKeys();
    void finishedCluesKeyOnlyWhileOn();
    void saveThenLoadGivesSameValues();
    void earlierFileLoadsAndSavesTheSame();
    void defaultsMatchTheDocumentedColours();

private:
    QString confPath() const;
    void writeConf(const QByteArray &contents) const;

    // Lives as long as the test object, so the directory outlasts every test and is deleted at the
    // end.
    QTemporaryDir configHome;
};

void tst_settingsstore::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Must happen before the first QSettings object, which fixes the path.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // On Unix QSettings builds its path from these names, the first for the folder and the second
    // for the file, which gives tallyweft/tallyweft.conf below the configuration directory.
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    // Both ways of finding the file must agree with the path spelled out here. Otherwise the tests
    // would write one file and load another, perhaps the user's own.
    QCOMPARE(QSettings().fileName(), confPath());
    QCOMPARE(settingsFile::userFilePath(), confPath());
}

// A row with a dropped line leaves a copy beside the file; each test starts
// without either.
void tst_settingsstore::init()
{
    // Takes the whole folder, so that a ".damaged" copy left by one row cannot be mistaken for the
    // work of the next.
    QDir(QFileInfo(confPath()).path()).removeRecursively();
}

QString tst_settingsstore::confPath() const
{
    // Written out by hand, not asked of settingsFile, so that initTestCase has an independent
    // value to compare with.
    return configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

void tst_settingsstore::writeConf(const QByteArray &contents) const
{
    // QVERIFY returns from the function it stands in, so this helper has to return void. A failed
    // write marks the test as failed, but the caller still runs on.
    QVERIFY(writeConfFile(confPath(), contents));
}

// Each row gives the file's bytes and then the nine values expected from them. The values must
// follow the order of the columns, and the column names are looked up as strings in loadsRawFile.
void tst_settingsstore::loadsRawFile_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("clickMode");
    QTest::addColumn<QColor>("solid");
    QTest::addColumn<QColor>("blank");
    QTest::addColumn<QColor>("undecided");
    QTest::addColumn<QColor>("hintSolid");
    QTest::addColumn<QColor>("hintBlank");
    QTest::addColumn<int>("fieldSize");

    // The expected defaults are literals, so a changed default in the store shows up as failing
    // rows.
    const QColor solid(50, 50, 150), blank(215, 215, 215), undecided(255, 255, 255);
    const QColor hintSolid(150, 150, 255), hintBlank(255, 0, 0);
    // A default-constructed QColor is invalid. Rows use it where a value is present but cannot be
    // read as a colour.
    const QColor invalid;

    // Empty contents mean that no file is written at all, as loadsRawFile skips the write.
    QTest::newRow("no file") << QByteArray() << 20 << 20 << 0 << solid << blank << undecided
                             << hintSolid << hintBlank << 20;
    QTest::newRow("empty section") << QByteArray("[General]\n") << 20 << 20 << 0 << solid << blank
                                   << undecided << hintSolid << hintBlank << 20;
    // Both ends of the range, 3 and 30, are themselves allowed.
    QTest::newRow("sizes at the range ends") << QByteArray("[General]\nwidth=3\nheight=30\n") << 3 << 30
                                             << 0 << solid << blank << undecided << hintSolid
                                             << hintBlank << 20;
    // A size out of range goes back to the default 20; it is not moved to the nearest end, so 2
    // does not become 3.
    QTest::newRow("sizes just outside") << QByteArray("[General]\nwidth=2\nheight=31\n") << 20 << 20 << 0
                                        << solid << blank << undecided << hintSolid << hintBlank << 20;
    // One bad size does not spoil the other: 50 is replaced by 20 while the height of 10 stays.
    QTest::newRow("width and height checked apart")
        << QByteArray("[General]\nwidth=50\nheight=10\n") << 20 << 10 << 0 << solid << blank
        << undecided << hintSolid << hintBlank << 20;
    QTest::newRow("negative and text sizes") << QByteArray("[General]\nwidth=-4\nheight=abc\n") << 20
                                             << 20 << 0 << solid << blank << undecided << hintSolid
                                             << hintBlank << 20;
    // Neither an overflowing number nor a fraction is rounded or cut to fit: 12.5 gives 20, not
    // 12.
    QTest::newRow("huge and fractional sizes")
        << QByteArray("[General]\nwidth=99999999999999999999\nheight=12.5\n") << 20 << 20 << 0
        << solid << blank << undecided << hintSolid << hintBlank << 20;
    // QSettings reads an unquoted comma as a list separator, so the width arrives as a list and
    // falls back to 20. The quotes around the 9 are only ini syntax, and the height is 9.
    QTest::newRow("size as a list") << QByteArray("[General]\nwidth=7, 8\nheight=\"9\"\n") << 20 << 9 << 0
                                    << solid << blank << undecided << hintSolid << hintBlank << 20;
    // The same record that the "stored colour value" row reads as green. Under a size key it is
    // intact but no number, so the width is the default.
    QTest::newRow("size as a colour value")
        << QByteArray("[General]\nwidth=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n")
        << 20 << 20 << 0 << solid << blank << undecided << hintSolid << hintBlank << 20;
    // The store does no range check on this key, unlike the sizes: 7 comes back as 7.
    QTest::newRow("click mode taken as read") << QByteArray("[General]\nclickMode=7\n") << 20 << 20 << 7
                                              << solid << blank << undecided << hintSolid << hintBlank
                                              << 20;
    QTest::newRow("click mode as text") << QByteArray("[General]\nclickMode=tap\n") << 20 << 20 << 0
                                        << solid << blank << undecided << hintSolid << hintBlank << 20;
    // Spaces in a key are stored as %20. The short form #abc doubles each digit, which gives aa,
    // bb and cc.
    QTest::newRow("colours as names")
        << QByteArray("[General]\ncolor%20solid=#00FF00\ncolor%20blank=#abc\ncolor%20undecided=yellow\n")
        << 20 << 20 << 0 << QColor(0, 255, 0) << QColor(0xaa, 0xbb, 0xcc) << QColor(255, 255, 0)
        << hintSolid << hintBlank << 20;
    // A colour that is there but unreadable loads as invalid and not as the default, which is kept
    // for a missing key. "#12345" fails because QColor knows no form with five digits.
    QTest::newRow("unreadable colours")
        << QByteArray("[General]\ncolor%20hint%20solid=not a colour\ncolor%20hint%20blank=12\n"
                      "color%20solid=#12345\n")
        << 20 << 20 << 0 << invalid << blank << undecided << invalid << invalid << 20;
    QTest::newRow("colour as a list") << QByteArray("[General]\ncolor%20blank=1, 2, 3\n") << 20 << 20 << 0
                                      << solid << invalid << undecided << hintSolid << hintBlank << 20;
    // The record ends after the colour's model: not a colour as Qt writes
    // one, so its line is dropped and the key keeps its default.
    QTest::newRow("truncated colour value")
        << QByteArray("[General]\ncolor%20undecided=@Variant(\\0\\0\\0\\x43\\x1)\nwidth=5\n") << 5 << 20 << 0
        << solid << blank << undecided << hintSolid << hintBlank << 20;
    QTest::newRow("stored colour value")
        << QByteArray("[General]\ncolor%20solid=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n")
        << 20 << 20 << 0 << QColor(0, 255, 0) << blank << undecided << hintSolid << hintBlank << 20;
    // Field sizes are held within 15 to 40, and 33 passes unchanged.
    QTest::newRow("field size inside") << QByteArray("[General]\nfield%20size=33\n") << 20 << 20 << 0
                                       << solid << blank << undecided << hintSolid << hintBlank << 33;
    // Here the value is moved to the nearest end, unlike width and height: -5 gives 15, not the
    // default 20.
    QTest::newRow("field size negative") << QByteArray("[General]\nfield%20size=-5\n") << 20 << 20 << 0
                                         << solid << blank << undecided << hintSolid << hintBlank << 15;
    QTest::newRow("field size huge") << QByteArray("[General]\nfield%20size=100000\n") << 20 << 20 << 0
                                     << solid << blank << undecided << hintSolid << hintBlank << 40;
    // Text ends at the low limit of 15, as a value of 0 would, and not at the default.
    QTest::newRow("field size as text") << QByteArray("[General]\nfield%20size=big\n") << 20 << 20 << 0
                                        << solid << blank << undecided << hintSolid << hintBlank << 15;
    // QSettings files these as tallyweft/width and tallyweft/clickMode, so they do not stand in
    // for the keys of [General].
    QTest::newRow("keys in another section") << QByteArray("[tallyweft]\nwidth=5\nclickMode=1\n") << 20
                                             << 20 << 0 << solid << blank << undecided << hintSolid
                                             << hintBlank << 20;
    // The explicit length is needed because the first byte is zero. Without it the array would end
    // there, be empty, and the row would repeat "no file".
    QTest::newRow("not an ini file") << QByteArray("\x00\xff\xfe garbage [[[ ==\n=\n\x01\x02", 24) << 20
                                     << 20 << 0 << solid << blank << undecided << hintSolid << hintBlank
                                     << 20;
    // Reading goes on past broken lines: the width after the unclosed header still counts, and the
    // lines without a usable key are passed over until height=6.
    QTest::newRow("unterminated section and junk lines")
        << QByteArray("[General\nwidth=5\n[General]\nheight\n==7\nheight=6\n") << 5 << 6 << 0 << solid
        << blank << undecided << hintSolid << hintBlank << 20;
}

void tst_settingsstore::loadsRawFile()
{
    QFETCH(QByteArray, conf);
    if (!conf.isEmpty())
        writeConf(conf);

    const storedSettings loaded = settingsStore::load();

    // QTEST compares with the current row's value in the named column.
    QTEST(loaded.defaultWidth, "width");
    QTEST(loaded.defaultHeight, "height");
    QTEST(loaded.clickMode, "clickMode");
    QTEST(loaded.display.solid, "solid");
    QTEST(loaded.display.blank, "blank");
    QTEST(loaded.display.undecided, "undecided");
    QTEST(loaded.display.hintSolid, "hintSolid");
    QTEST(loaded.display.hintBlank, "hintBlank");
    QTEST(loaded.display.fieldSize, "fieldSize");
}

// Every field gets a value of its own, so that two keys written in each other's place would be
// noticed.
void tst_settingsstore::saveWritesAllNineKeys()
{
    storedSettings values;
    values.defaultWidth = 7;
    values.defaultHeight = 29;
    values.clickMode = 1;
    values.display.solid = QColor(1, 2, 3);
    values.display.blank = QColor(4, 5, 6);
    values.display.undecided = QColor(7, 8, 9);
    values.display.hintSolid = QColor(10, 11, 12);
    values.display.hintBlank = QColor(13, 14, 15);
    values.display.fieldSize = 33;
    settingsStore::save(values);

    const QSettings store;
    QStringList tableKeys;
    for (const settingKey &key : settingKeys())
        tableKeys << QLatin1String(key.name);
    // Compared before any sorting, so this also fixes the order of the table, and a new key has to
    // be added here.
    QCOMPARE(tableKeys,
             QStringList({"width", "height", "clickMode", "color solid", "color blank", "color undecided",
                          "color hint solid", "color hint blank", "field size", "grey finished clues",
                          "difficulty"}));
    // The last two keys hold their defaults, off and any, and are not written.
    tableKeys.removeLast();
    tableKeys.removeLast();
    QStringList storedKeys = store.allKeys();
    // allKeys has its own order, so both lists are sorted and only the set of keys is compared.
    storedKeys.sort();
    tableKeys.sort();
    QCOMPARE(storedKeys, tableKeys);
    QCOMPARE(store.value(QStringLiteral("width")).toInt(), 7);
    QCOMPARE(store.value(QStringLiteral("height")).toInt(), 29);
    QCOMPARE(store.value(QStringLiteral("clickMode")).toInt(), 1);
    QCOMPARE(store.value(QStringLiteral("field size")).toInt(), 33);
    const QStringList colorKeys{QStringLiteral("color solid"), QStringLiteral("color blank"),
                                QStringLiteral("color undecided"), QStringLiteral("color hint solid"),
                                QStringLiteral("color hint blank")};
    // The list follows the order in which the colours were numbered above: index 0 expects (1, 2,
    // 3) and index 4 expects (13, 14, 15).
    for (int i = 0; i < colorKeys.size(); ++i) {
        const QVariant stored = store.value(colorKeys.at(i));
        // The type is checked as well, because a name such as "#010203" would also convert to the
        // right QColor.
        QCOMPARE(stored.userType(), int(QMetaType::QColor));
        QCOMPARE(stored.value<QColor>(), QColor(1 + 3 * i, 2 + 3 * i, 3 + 3 * i));
    }
    // Read past QSettings, to check the bytes on disk and not its view of them.
    QFile file(confPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QVERIFY(raw.contains("width=7\n"));
    QVERIFY(raw.contains("field%20size=33\n"));
    QVERIFY(raw.contains("color%20hint%20blank=@Variant("));
}

// Turned on, the finished-clue setting is written and read back; turned
// off again, its line goes and the file is as before.
void tst_settingsstore::finishedCluesKeyOnlyWhileOn()
{
    storedSettings values;
    values.display = settingsStore::defaultDisplay();
    settingsStore::save(values);
    QFile file(confPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Kept as the baseline that the last save has to reproduce.
    const QByteArray off = file.readAll();
    file.close();
    QVERIFY(!off.contains("grey"));
    QVERIFY(!settingsStore::load().display.greyFinishedClues);

    values.display.greyFinishedClues = true;
    settingsStore::save(values);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The flag is stored as the number 1, not as the word true.
    QVERIFY(file.readAll().contains("grey%20finished%20clues=1\n"));
    file.close();
    QVERIFY(settingsStore::load().display.greyFinishedClues);

    values.display.greyFinishedClues = false;
    settingsStore::save(values);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A line left behind with the value 0 would load the same but fail here.
    QCOMPARE(file.readAll(), off);
}

void tst_settingsstore::saveThenLoadGivesSameValues()
{
    storedSettings values;
    // The width takes the top of its range and the height the bottom, and the field size below is
    // its lowest too, so a limit that shut out its own end would change them.
    values.defaultWidth = 30;
    values.defaultHeight = 3;
    values.clickMode = 1;
    values.display = settingsStore::defaultDisplay();
    values.display.undecided = QColor(QStringLiteral("#102030"));
    values.display.fieldSize = 15;
    settingsStore::save(values);

    const storedSettings loaded = settingsStore::load();
    QCOMPARE(loaded.defaultWidth, 30);
    QCOMPARE(loaded.defaultHeight, 3);
    QCOMPARE(loaded.clickMode, 1);
    QCOMPARE(loaded.display.solid, values.display.solid);
    QCOMPARE(loaded.display.undecided, QColor(0x10, 0x20, 0x30));
    QCOMPARE(loaded.display.hintBlank, values.display.hintBlank);
    QCOMPARE(loaded.display.fieldSize, 15);
}

// A file as the game wrote it before its lines were vetted, with colours
// that Qt quotes (';', ',' and '=') or escapes next to digits: it loads to
// the same values, is not set aside, and saving those values writes it
// again byte for byte.
void tst_settingsstore::earlierFileLoadsAndSavesTheSame()
{
    // The keys stand in alphabetical order, as QSettings writes them, which the byte comparison at
    // the end depends on.
    const QByteArray earlier(
        "[General]\n"
        "clickMode=1\n"
        "color%20blank=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\x30\\x30\\x61\\x61\\0\\0)\n"
        "color%20hint%20blank=@Variant(\\0\\0\\0\\x43\\0\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)\n"
        "color%20hint%20solid=@Variant(\\0\\0\\0\\x43\\x2\\xff\\xff]\\xc0\\x64\\x64\\xc8\\xc8\\0\\0)\n"
        "color%20solid=\"@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff;;,,==\\0\\0)\"\n"
        "color%20undecided=@Variant(\\0\\0\\0\\x43\\x1\\x80\\x80\\xff\\xff\\xff\\xff\\xff\\xff\\0\\0)\n"
        "field%20size=31\n"
        "height=25\n"
        "width=12\n");
    writeConf(earlier);

    const storedSettings loaded = settingsStore::load();
    QCOMPARE(loaded.defaultWidth, 12);
    QCOMPARE(loaded.defaultHeight, 25);
    QCOMPARE(loaded.clickMode, 1);
    // These are the character codes of the quoted line: ';' is 59, ',' is 44 and '=' is 61.
    QCOMPARE(loaded.display.solid, QColor(59, 44, 61));
    // 48 and 97 are the codes of '0' and 'a'. Both are hex digits, so after an escape they must be
    // escaped too or they would be read as part of it.
    QCOMPARE(loaded.display.blank, QColor(0, 48, 97));
    QCOMPARE(loaded.display.undecided, QColor(255, 255, 255, 128));
    // This colour is stored as hue, saturation and value. It must keep that form through loading,
    // or saving would write a different record.
    QCOMPARE(loaded.display.hintSolid, QColor::fromHsv(240, 100, 200));
    // A stored invalid colour stays invalid; it does not turn into the default red.
    QCOMPARE(loaded.display.hintBlank, QColor());
    QCOMPARE(loaded.display.fieldSize, 31);
    // A copy beside the file would mean that at least one line had been dropped.
    QVERIFY(!QFile::exists(confPath() + QStringLiteral(".damaged")));

    // Without this, a save that left the existing file alone would pass the comparison below.
    QVERIFY(QFile::remove(confPath()));
    settingsStore::save(loaded);
    QFile file(confPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

// Uses literals for the same reason as the rows of loadsRawFile_data: what is checked is the
// actual colours, not that the store agrees with itself.
void tst_settingsstore::defaultsMatchTheDocumentedColours()
{
    const displaySettings defaults = settingsStore::defaultDisplay();
    QCOMPARE(defaults.solid, QColor(50, 50, 150));
    QCOMPARE(defaults.blank, QColor(215, 215, 215));
    QCOMPARE(defaults.undecided, QColor(255, 255, 255));
    QCOMPARE(defaults.hintSolid, QColor(150, 150, 255));
    QCOMPARE(defaults.hintBlank, QColor(255, 0, 0));
    QCOMPARE(defaults.fieldSize, 20);
}

// QColor needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(tst_settingsstore)
#include "tst_settingsstore.moc"
