// The translation sources against the code: lupdate reads the code into
// copies of the committed .ts files, and the copies must come out as the
// committed files are, with every text translated. A text added to the code
// comes in unfinished, one gone from it stays behind as vanished, and a
// changed one does both, so a source that falls behind the code fails here.

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One entry of a .ts file as readTs() gathers it. It is also the value handed from
// everyTextIsTranslated_data() to its test, which is why it is declared as a metatype below.
struct message
{
    QString context;
    QString source;
    QString comment;
    // Must be set before the translation is read: readTranslation() goes by it to tell plain text
    // from plural forms.
    bool numerus = false;
    // Empty when finished; "unfinished", "vanished" or "obsolete".
    QString type;
    // One text, or one per plural form.
    QStringList translations;

    // Identifies an entry across the two files. Type and translations stay out, so an entry whose
    // state changed is still found under its key; the comment is in, so equal sources with
    // different comments stay apart.
    QString key() const { return context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment; }
    bool operator==(const message &other) const
    {
        return context == other.context && source == other.source && comment == other.comment
               && numerus == other.numerus && type == other.type && translations == other.translations;
    }
};

// An empty error means the file was read to its end as well-formed XML.
struct tsFile
{
    QString language;
    QList<message> messages;
    QString error;
};

// The text of a <translation>: plain, or its <numerusform>s.
void readTranslation(QXmlStreamReader &xml, message &read)
{
    // Attributes belong to the current start element, so this has to come before the first
    // readNext().
    read.type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    // atEnd() also turns true on a parse error, which ends the loop; readTs() then reports it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            read.translations << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    // Plain text is added even when empty, so an empty translation reaches the check in
    // everyTextIsTranslated(). For a plural entry, text holds just what stands between the forms,
    // such as line breaks and indentation, and is dropped.
    if (!read.numerus)
        read.translations << text;
}

tsFile readTs(const QString &path)
{
    tsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    // Outlives the single message: a <name> applies to the messages after it until the next one.
    QString context;
    message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Starts afresh, or the comment and translations of the previous entry would carry
                // over into one that has none.
                current = message();
                current.context = context;
                current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                readTranslation(xml, current);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the end tag, when the source, comment and translation inside have been
            // read.
            ts.messages << current;
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString shortened(const QString &text)
{
    // The result never exceeds 50 characters: a text of 51 becomes its first 47 and three dots.
    return text.size() <= 50 ? text : text.left(47) + QStringLiteral("...");
}

// What must come through a translation unchanged, each in its own terms.
QStringList placeholders(const QString &text)
{
    // Captures the number without the L, so %L1 and %1 count as the same placeholder. %n has no
    // digit and is not matched; everyTextIsTranslated() checks it separately.
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2})"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    // Sorted because a translation may reorder them: "%2 of %1" and "%1: %2" both give 1, 2.
    // Repeats are kept, so a placeholder used twice must come twice.
    found.sort();
    return found;
}

int mnemonics(QString text)
{
    // A doubled && shows a literal ampersand and is taken out first: "&Save && quit" counts 1, not
    // 3.
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// Rich text keeps its structure; line breaks (<br>) are the translator's.
QStringList tags(const QString &text)
{
    // Takes the slash along but no attributes: "<p>One<br>two</p>" gives p and /p. The list is
    // left unsorted, so the order of tags has to match too.
    static const QRegularExpression pattern(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const QString tag = match.next().captured(1).toLower();
        if (tag != QLatin1String("br"))
            found << tag;
    }
    return found;
}

QString trailingSpace(const QString &text)
{
    // Walks back to the last character that is not a space: "Size: " gives one space, a text of
    // spaces alone comes back whole, and an empty one stays empty.
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.mid(end);
}

} // namespace

Q_DECLARE_METATYPE(message)

class tst_translationsources : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the _data functions, which build their rows from the two maps filled
    // here.
    void initTestCase();
    void sourcesMatchTheCode_data();
    void sourcesMatchTheCode();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    QTemporaryDir updated;
    QStringList committedPaths;
    // Both maps are keyed by the language the committed file names, so the same key finds the two
    // sides of a pair.
    QMap<QString, tsFile> committed;
    QMap<QString, tsFile> fromCode;
};

void tst_translationsources::initTestCase()
{
    QVERIFY(updated.isValid());
    committedPaths = QStringLiteral(TRANSLATION_SOURCES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QVERIFY(!committedPaths.isEmpty());
    QStringList copies;
    for (const QString &path : committedPaths) {
        // QFile::copy() does not overwrite, so two sources with the same file name would fail
        // here.
        const QString copy = updated.filePath(QFileInfo(path).fileName());
        QVERIFY2(QFile::copy(path, copy), qPrintable(path));
        // The copy takes over the permissions of its source; lupdate could not write to it if that
        // were read-only.
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        copies << copy;
    }

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // What follows -ts is taken as the files to update, so the copies come last.
    const QStringList arguments = QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char('|'), Qt::SkipEmptyParts)
                                  + QStringLiteral(TRANSLATED_CODE).split(QLatin1Char('|'), Qt::SkipEmptyParts)
                                  + QStringList{QStringLiteral("-ts")} + copies;
    lupdate.start(QStringLiteral(LUPDATE), arguments);
    // Also false when lupdate could not be started; errorString() then says why.
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    const QByteArray output = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, output.constData());

    for (int i = 0; i < committedPaths.size(); ++i) {
        const tsFile before = readTs(committedPaths.at(i));
        const tsFile after = readTs(copies.at(i));
        QVERIFY2(before.error.isEmpty(), qPrintable(committedPaths.at(i) + QStringLiteral(": ") + before.error));
        QVERIFY2(after.error.isEmpty(), qPrintable(copies.at(i) + QStringLiteral(": ") + after.error));
        QVERIFY2(!before.language.isEmpty(), qPrintable(committedPaths.at(i)));
        // With no messages at all, everyTextIsTranslated() would have no rows for this language.
        QVERIFY2(!after.messages.isEmpty(), output.constData());
        committed.insert(before.language, before);
        fromCode.insert(before.language, after);
    }
    // QMap returns its keys sorted, so the expected list is in alphabetical order. Another
    // language has to be added here as well.
    QCOMPARE(committed.keys(), (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}));
}

void tst_translationsources::sourcesMatchTheCode_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : committed.keys())
        QTest::newRow(qPrintable(language)) << language;
}

// Lists each text in which the committed file and the code's differ.
void tst_translationsources::sourcesMatchTheCode()
{
    QFETCH(QString, language);
    QMap<QString, message> before;
    for (const message &each : committed.value(language).messages)
        before.insert(each.key(), each);
    QStringList differences;
    for (const message &after : fromCode.value(language).messages) {
        const QString where = after.context + QStringLiteral(": ") + shortened(after.source);
        // Asked first, since take() on a missing key would return an empty message. take() also
        // removes what it finds, leaving in before the entries the updated copy lacks. A finished
        // text gone from the code comes back as vanished, differs in type and is listed as
        // "changed by the code (vanished)".
        if (!before.contains(after.key()))
            differences << QStringLiteral("not in the translation source: ") + where;
        else if (!(before.take(after.key()) == after))
            differences << QStringLiteral("changed by the code (") + after.type + QStringLiteral("): ") + where;
    }
    for (const message &gone : before)
        differences << QStringLiteral("dropped by lupdate: ") + gone.context + QStringLiteral(": ")
                           + shortened(gone.source);
    QVERIFY2(differences.isEmpty(),
             qPrintable(differences.join(QLatin1Char('\n'))
                        + QStringLiteral("\nRun the build's update_translations target and translate what it "
                                         "marks unfinished.")));
}

void tst_translationsources::everyTextIsTranslated_data()
{
    QTest::addColumn<message>("text");
    // Goes through the updated copies, not the committed files, so a text just added to the code
    // gets a row too.
    for (const tsFile &ts : fromCode) {
        for (const message &each : ts.messages) {
            const QString name = ts.language + QStringLiteral(": ") + each.context + QStringLiteral(": ")
                                 + shortened(each.source);
            QTest::newRow(qPrintable(name)) << each;
        }
    }
}

void tst_translationsources::everyTextIsTranslated()
{
    QFETCH(message, text);
    QVERIFY2(text.type.isEmpty(), qPrintable(text.type));
    // A plural entry without any forms has an empty list, and the loop below would pass without
    // checking anything.
    QVERIFY(!text.translations.isEmpty());
    const bool countsN = text.source.contains(QLatin1String("%n"));
    // Each plural form is held against the source by itself, so none may leave out %n or a
    // placeholder.
    for (const QString &translation : text.translations) {
        QVERIFY2(!translation.trimmed().isEmpty(), "empty translation");
        QCOMPARE(placeholders(translation), placeholders(text.source));
        if (countsN)
            QVERIFY2(translation.contains(QLatin1String("%n")), qPrintable(translation));
        QCOMPARE(mnemonics(translation), mnemonics(text.source));
        QCOMPARE(tags(translation), tags(text.source));
        QCOMPARE(trailingSpace(translation), trailingSpace(text.source));
    }
}

QTEST_GUILESS_MAIN(tst_translationsources)
#include "tst_translationsources.moc"
