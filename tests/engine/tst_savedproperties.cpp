// What a saved game keeps of a puzzle's properties, and the spelling of
// their values.

#include "savedproperties.h"

#include <QtTest>

// Lets Qt Test use this vector as a column type: addColumn() and QFETCH need it known to the meta
// type system, and the declaration has to come before their first use of it.
Q_DECLARE_METATYPE(std::vector<nonproperty>)

class tst_savedproperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot with the _data ending first, then runs the slot of the same name once
    // for each row it made.
    void valueSpelling_data();
    void valueSpelling();
    void utf8_data();
    void utf8();
    void keptProperties_data();
    void keptProperties();
};

void tst_savedproperties::valueSpelling_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("printable ASCII") << QByteArray("A~!#z[]") << QByteArray("A~!#z[]");
    // The percent sign is escaped too. Left bare, it could not be told from the start of an escape
    // when the text is decoded.
    QTest::newRow("space and percent") << QByteArray("100 %") << QByteArray("100%20%25");
    // The explicit length of 8 keeps the bytes from the NUL on; without it the array would end
    // after "c".
    QTest::newRow("line end, tab, NUL, DEL")
        << QByteArray("a\nb\tc\0d\x7f", 8) << QByteArray("a%0Ab%09c%00d%7F");
    // Escapes work on bytes, not characters: the two bytes C3 A9 give %C3%A9 and the three bytes
    // E2 86 92 give %E2%86%92, with upper case digits.
    QTest::newRow("UTF-8") << QByteArray("Ren\xc3\xa9 \xe2\x86\x92") << QByteArray("Ren%C3%A9%20%E2%86%92");
}

void tst_savedproperties::valueSpelling()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, text);
    const std::string encoded = savedgameformat::encodePropertyValue(value.toStdString());
    QCOMPARE(QByteArray::fromStdString(encoded), text);
    // Decodes the text from the table, not the encoder's result, so a mistake shared by both
    // directions cannot cancel itself out.
    const std::optional<std::string> decoded = savedgameformat::decodePropertyValue(text.toStdString());
    // Must come before the dereference below: on an empty optional QVERIFY leaves the slot.
    QVERIFY(decoded);
    QCOMPARE(QByteArray::fromStdString(*decoded), value);
}

void tst_savedproperties::utf8_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("ASCII with controls") << QByteArray("a\x01\x7f") << true;
    QTest::newRow("two, three and four bytes") << QByteArray("\xc3\xa9\xe2\x86\x92\xf0\x9f\xa7\xb6") << true;
    // F4 8F BF BF is U+10FFFF, the last code point there is.
    QTest::newRow("highest code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    // E9 opens a three-byte sequence in UTF-8, but the text ends right after it.
    QTest::newRow("Latin-1") << QByteArray("Ren\xe9") << false;
    QTest::newRow("stray continuation") << QByteArray("\xa9") << false;
    QTest::newRow("cut sequence") << QByteArray("\xe2\x86") << false;
    // C0 AF would spell 2F, a slash, which fits in one byte; the longer spelling has to be
    // refused. The next row spells the same slash in three bytes.
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
    // ED A0 80 would be U+D800, the first surrogate, which is no character of its own.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    // E2 announces two continuation bytes, but 41 is outside 80 to BF, although the byte after it
    // is a valid one.
    QTest::newRow("continuation missing") << QByteArray("\xe2\x41\x92") << false;
}

void tst_savedproperties::utf8()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(savedgameformat::isUtf8(text.toStdString()), valid);
}

void tst_savedproperties::keptProperties_data()
{
    QTest::addColumn<std::vector<nonproperty>>("given");
    // The kept column holds indexes into the given list, so a row names its survivors without
    // spelling them out again.
    QTest::addColumn<QList<int>>("kept");

    const std::string longest(savedgameformat::maximumPropertyValueBytes, 'v');
    QTest::newRow("every one, in order, repeated keys too")
        << std::vector<nonproperty>{{"title", "A"}, {"by", ""}, {"title", "B"}, {"x_-9", "\xc3\xa9"}}
        << QList<int>{0, 1, 2, 3};
    // Refused are an upper case letter, an empty key, a dot, a space and 33 characters; 32
    // characters are still a key, which leaves index 5.
    QTest::newRow("keys that are no property key")
        << std::vector<nonproperty>{{"Title", "A"}, {"", "B"}, {"dc.title", "C"}, {"a b", "D"},
                                    {std::string(33, 'k'), "E"}, {std::string(32, 'k'), "F"}}
        << QList<int>{5};
    // A bad value drops its own property only; the good one between the two bad ones stays.
    QTest::newRow("values that are not UTF-8")
        << std::vector<nonproperty>{{"by", "Ren\xe9"}, {"title", "ok"}, {"note", "\xed\xa0\x80"}}
        << QList<int>{1};
    QTest::newRow("value too long")
        << std::vector<nonproperty>{{"a", longest + "v"}, {"b", longest}} << QList<int>{1};
    // The values are empty, so the limit on the number of properties is what cuts 102 down to 100,
    // not the limit on their size.
    std::vector<nonproperty> many;
    for (int count = 0; count < 102; ++count)
        many.push_back({"p", ""});
    QList<int> first100;
    for (int count = 0; count < 100; ++count)
        first100 << count;
    QTest::newRow("too many") << many << first100;
    // Four of the longest values fill the room; an empty one still fits.
    QTest::newRow("values too long together")
        << std::vector<nonproperty>{{"a", longest}, {"b", longest}, {"c", longest}, {"d", longest},
                                    {"e", "v"}, {"f", ""}}
        << QList<int>{0, 1, 2, 3, 5};
}

void tst_savedproperties::keptProperties()
{
    QFETCH(std::vector<nonproperty>, given);
    QFETCH(QList<int>, kept);
    std::vector<nonproperty> expected;
    // The indexes are not checked here: each one in a row has to be below the size of its given
    // list.
    for (const int index : kept)
        expected.push_back(given[std::size_t(index)]);
    QVERIFY(savedgameformat::keptProperties(given) == expected);
}

QTEST_APPLESS_MAIN(tst_savedproperties)
#include "tst_savedproperties.moc"
