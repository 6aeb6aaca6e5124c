// Which lines of a settings file Qt may read: a line is kept when no value
// Qt makes of it can be a record of its own decoders other than a colour
// as Qt writes one, and a line Qt would join with the next is dropped.

#include "settingslines.h"

#include <QColor>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Runs vetSettingsText over small settings texts and compares the bytes it returns, and its count
// of dropped lines, with what is expected. Two of the tests take their rows from a partner
// function ending in _data, which Qt Test calls first; the third lets QSettings write its input.
// Two tests also have a real QSettings read the text from a temporary file, so the rule is held
// against what Qt makes of it and not only against the vetting. The tests share no state and can
// run in any order.
class tst_settingslines : public QObject
{
    Q_OBJECT

private slots:
    void lineIsKeptOrDropped_data();
    void lineIsKeptOrDropped();
    void lineEndsAreKept_data();
    void lineEndsAreKept();
    void coloursQtWritesAreKept();
};

void tst_settingslines::lineIsKeptOrDropped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("kept");

    // Held without its at sign so that each row can spell that sign in its own way: plain, as a
    // hex escape or as an octal one.
    const QByteArray polygon("Variant(\\0\\0\\0Generhl])");

    QTest::newRow("number") << QByteArray("width=7") << true;
    QTest::newRow("section") << QByteArray("[other section]") << true;
    QTest::newRow("comment") << "; \\x40" + polygon << true;
    QTest::newRow("comment with an open quote") << QByteArray("  ;\"") << true;
    QTest::newRow("line without an equals sign") << "@" + polygon << true;
    QTest::newRow("record after a semicolon") << "width=7 ;@" + polygon << true;
    QTest::newRow("text with an at sign") << QByteArray("mail=me@example.org") << true;
    QTest::newRow("escaped at sign as text") << QByteArray("note=@@Variant(x)") << true;
    QTest::newRow("list of texts") << QByteArray("list=a, @@b,  c") << true;
    QTest::newRow("empty record") << QByteArray("none= @Invalid() ") << true;
    // Hex 41 and octal 101 are both 65, the letter A, and hex e9 is 233; an at sign would be 64.
    QTest::newRow("escapes that spell no at sign") << QByteArray("text=a\\tb\\x41\\101\\xe9\\\"") << true;
    QTest::newRow("escaped backslash at the end") << QByteArray("path=C:\\\\") << true;
    QTest::newRow("quoted semicolon") << QByteArray("note=\"a;b=c\"") << true;
    // The record is 15 bytes: four for the type, one for the colour model and ten for the
    // channels. The colour rows below vary this one.
    QTest::newRow("colour") << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)") << true;
    QTest::newRow("quoted colour") << QByteArray("c=\"@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff;;;;;;\\0\\0)\"") << true;
    QTest::newRow("invalid colour")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\0\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)") << true;

    QTest::newRow("polygon") << "shape=@" + polygon << false;
    QTest::newRow("date") << QByteArray("when=@DateTime(\\0\\0\\0\\x10\\0)") << false;
    QTest::newRow("rectangle") << QByteArray("r=@Rect(1 2 3 4)") << false;
    QTest::newRow("record in a list") << "list=1, @" + polygon << false;
    QTest::newRow("quoted record") << "q=\"@" + polygon + "\"" << false;
    QTest::newRow("hex escaped at sign") << "shape=\\x40" + polygon << false;
    QTest::newRow("long hex escaped at sign") << "shape=\\x0040" + polygon << false;
    // Hex 10040 is 65600; cut to 16 bits it loses 65536 and leaves 64, the at sign.
    QTest::newRow("hex escape cut to 16 bits") << "shape=\\x10040" + polygon << false;
    QTest::newRow("octal escaped at sign") << "shape=\\100" + polygon << false;
    QTest::newRow("long octal escaped at sign") << "shape=\\0100" + polygon << false;
    // The test puts a line feed after this backslash, so Qt would join the line "after=2" to it.
    // An open quote, as in the next two rows, runs over the line end in the same way.
    QTest::newRow("escaped line end") << QByteArray("shape=\\") << false;
    QTest::newRow("open quote") << QByteArray("note=\"abc") << false;
    QTest::newRow("section with an open quote") << QByteArray("[a\"b]") << false;
    // The first equals sign belongs to the key here and in the next row. Splitting there would
    // give a value that starts with other characters and hide the record behind the real
    // separator.
    QTest::newRow("escaped equals sign in the key") << "a\\==@" + polygon << false;
    QTest::newRow("quoted equals sign in the key") << "\"a=b\"=@" + polygon << false;
    QTest::newRow("truncated colour") << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x1)") << false;
    // 16 bytes in place of 15, so a record that merely begins like a colour is not enough.
    QTest::newRow("colour with a byte more")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0\\0)") << false;
    QTest::newRow("colour of unknown model")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x23\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)") << false;
    QTest::newRow("extended-RGB colour")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x5\\0<\\0<\\0<\\0<\\0\\0)") << false;
    QTest::newRow("brush") << QByteArray("c=@Variant(\\0\\0\\0\\x42\\x1\\x1\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)")
                           << false;
    // From here to the last row the 15 bytes decode to a well-formed colour and only the spelling
    // differs from Qt's own: capital hex digits, a bare C for hex 43, a blank at the end, quotes
    // with nothing that calls for them.
    QTest::newRow("colour in capitals")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x1\\xFF\\xFF\\0\\0\\xFF\\xFF\\0\\0\\0\\0)") << false;
    QTest::newRow("colour type unescaped") << QByteArray("c=@Variant(\\0\\0\\0C\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)")
                                           << false;
    QTest::newRow("colour with a blank after it")
        << QByteArray("c=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0) ") << false;
    QTest::newRow("colour quoted without need")
        << QByteArray("c=\"@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\"") << false;
}

// The line is judged on its own: the lines around it are kept either way,
// and what is kept Qt reads as texts, empty values and colours only.
void tst_settingslines::lineIsKeptOrDropped()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, kept);
    // The neighbours show whether the tested line reaches beyond itself: "after" would vanish into
    // a line left open.
    const QByteArray before("[General]\nbefore=1\n"), after("after=2\n");

    const vettedSettings vetted = vetSettingsText(before + line + '\n' + after);
    QCOMPARE(vetted.droppedLines, kept ? 0 : 1);
    // A dropped line takes its line end with it, so no blank line stays behind.
    QCOMPARE(vetted.kept, kept ? before + line + '\n' + after : before + after);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(vetted.kept), qint64(vetted.kept.size()));
    // Closing flushes the buffered bytes; QSettings opens the file by its path and must find all
    // of them.
    file.close();
    const QSettings read(path, QSettings::IniFormat);
    QCOMPARE(read.value(QStringLiteral("before")).toInt(), 1);
    const QStringList keys = read.allKeys();
    // The row "[other section]" moves the last line into that section, where its key reads "other
    // section/after", so the bare name alone would not find it.
    const auto afterKey = std::find_if(keys.begin(), keys.end(), [](const QString &key) {
        return key == QLatin1String("after") || key.endsWith(QLatin1String("/after"));
    });
    QVERIFY(afterKey != keys.end());
    QCOMPARE(read.value(*afterKey).toInt(), 2);
    // UnknownType is what an "@Invalid()" value reads as.
    const QVector<int> plainTypes{QMetaType::UnknownType, QMetaType::QString, QMetaType::QStringList,
                                  QMetaType::QColor};
    for (const QString &key : keys) {
        const QVariant value = read.value(key);
        // Qt gives a list holding more than plain texts as a QVariantList, a type not allowed
        // above, so its parts are judged one by one.
        QVariantList parts{value};
        if (value.userType() == QMetaType::QVariantList)
            parts = value.toList();
        for (const QVariant &part : parts)
            QVERIFY2(plainTypes.contains(part.userType()), qPrintable(key + QLatin1String(": ") + part.typeName()));
    }
}

void tst_settingslines::lineEndsAreKept_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("line feeds") << QByteArray("[General]\nwidth=7\n\nheight=8\n");
    QTest::newRow("carriage returns and line feeds") << QByteArray("[General]\r\nwidth=7\r\n\r\nheight=8\r\n");
    QTest::newRow("carriage returns") << QByteArray("[General]\rwidth=7\rheight=8\r");
    QTest::newRow("no end on the last line") << QByteArray("[General]\nwidth=7\nheight=8");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[General]\nwidth=7\n");
}

void tst_settingslines::lineEndsAreKept()
{
    QFETCH(QByteArray, contents);

    const vettedSettings vetted = vetSettingsText(contents);
    QCOMPARE(vetted.droppedLines, 0);
    // Comparing bytes also catches line ends turned into another kind, a lost byte order mark and
    // a line end added to an unfinished last line.
    QCOMPARE(vetted.kept, contents);
}

// Every colour that QSettings writes is kept as it stands and reads back:
// each byte value in each place of the record, next to hex digits (which Qt
// escapes after an escape) and to ';', ',' and '=' (which make it quote).
void tst_settingslines::coloursQtWritesAreKept()
{
    // The loop below makes RGB colours only; these add an invalid colour and the HSV, CMYK and HSL
    // models.
    QList<QColor> colours{QColor(), QColor::fromHsv(200, 100, 50, 7), QColor::fromCmyk(1, 2, 3, 4, 5),
                          QColor::fromHsl(359, 255, 0, 0)};
    for (int v = 0; v < 256; ++v) {
        const int digit = "0aA;,="[v % 6];
        // Puts v in both the high and the low byte of a channel, beside the chosen character. For
        // v = 1 that is 'a', hex 61, which gives red 0161, green 6101, blue 0101 and alpha 0161.
        colours << QColor::fromRgba64(quint16(v << 8 | digit), quint16(digit << 8 | v), quint16(v << 8 | v),
                                      quint16(v << 8 | digit))
                << QColor(v, digit, v, 255 - v);
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("colours.conf"));
    {
        // The inner block matters: the destructor writes the pending values to disk, and the file
        // is read right after it.
        QSettings written(path, QSettings::IniFormat);
        for (int i = 0; i < colours.size(); ++i)
            written.setValue(QStringLiteral("colour %1").arg(i), colours.at(i));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();

    const vettedSettings vetted = vetSettingsText(contents);
    QCOMPARE(vetted.droppedLines, 0);
    QCOMPARE(vetted.kept, contents);
    // Guards the sample itself: if no colour had made Qt quote its record, the quoted form would
    // go untested here.
    QVERIFY(contents.contains("=\"@Variant("));
    const QSettings read(path, QSettings::IniFormat);
    // QColor's comparison covers the model and the 16-bit channels, so a colour that came back
    // converted or rounded to 8 bits would fail.
    for (int i = 0; i < colours.size(); ++i)
        QCOMPARE(read.value(QStringLiteral("colour %1").arg(i)).value<QColor>(), colours.at(i));
}

QTEST_MAIN(tst_settingslines)
#include "tst_settingslines.moc"
