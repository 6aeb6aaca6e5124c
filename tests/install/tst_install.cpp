/*
 * Installs the build into a temporary tree once, then checks the tree as a desktop would use it.
 * initTestCase fills the tree, and the other tests reach into it through staged, which maps a path
 * below the prefix to the real one. The desktop entry is read line by line and the XML files with
 * a stream reader, so that names, versions and translations can be compared across them. The last
 * test also runs the desktop's own tools on the tree and adds their databases to it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// What `cmake --install` stages for a package: the binary, the menu entry,
// the AppStream description, the theme icons and the puzzle files' type,
// each where the desktop looks for it and each accepted by the desktop's
// validators.
class tst_install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsFile_data();
    void installsFile();
    void iconHasItsSize_data();
    void iconHasItsSize();
    void installsNoOtherIcons();
    void validatorAccepts_data();
    void validatorAccepts();
    void desktopEntryNamesInstalledFiles();
    void metainfoReleaseIsProjectVersion();
    void desktopTextsAreTranslated_data();
    void desktopTextsAreTranslated();
    void fileTypeIsNamedAlike();
    void puzzleFileOpensWithTheGame_data();
    void puzzleFileOpensWithTheGame();

private:
    // Turns a path relative to the install prefix into its place in the temporary tree.
    QString staged(const QString &relative) const;
    // The value of key in the [Desktop Entry] group; a null string if absent.
    QString desktopEntryValue(const QString &key) const;

    // Stands in for the root of the file system; the installed files lie in its "usr" folder.
    QTemporaryDir destDir;
};

namespace {

// These three paths are relative to the install prefix and need staged before they can be opened.
const char *const metainfoPath = "share/metainfo/org.tallyweft.tallyweft.metainfo.xml";
const char *const desktopPath = "share/applications/tallyweft.desktop";
const char *const fileTypePath = "share/mime/packages/tallyweft.xml";

// Runs program to its end and returns its standard output; fails the
// calling test on a start failure, a crash or a non-zero exit status, with
// the program's output.
QString runToSuccess(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // If the program does not start, waitForFinished is skipped; two minutes without an end count
    // as a failure too.
    const bool ended = process.waitForStarted() && process.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The failure is recorded without leaving the calling test, and the output gathered so far
        // is still returned. Callers therefore go on with whatever the program printed.
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed (exit code %3):\n%4%5")
                                    .arg(program, arguments.join(QLatin1Char(' ')))
                                    .arg(process.exitCode())
                                    .arg(output, QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
    }
    return output;
}

// The values of an XML file's elements of this name that carry this
// attribute (an empty value: those without it), in their order.
QStringList elementTexts(const QString &path, const QString &name, const QString &attribute = QString(),
                         const QString &value = QString())
{
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // readNext moves the reader on, so it has to be evaluated before name, which describes the
        // element just reached.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        // Without an attribute name each element of that name counts. With a name and an empty
        // value, an element lacking the attribute matches, as its value reads as empty: that is
        // how the untranslated texts are picked out by xml:lang.
        if (attribute.isEmpty() || xml.attributes().value(attribute) == value)
            texts << xml.readElementText().simplified();
    }
    // A parse error drops the texts already collected, so a broken file does not look like one
    // with fewer texts. A child element inside a wanted text is such an error as well, since
    // readElementText accepts plain text only.
    return xml.hasError() ? QStringList() : texts;
}

} // namespace

void tst_install::initTestCase()
{
    QVERIFY(destDir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the prefix, so with the prefix /usr the files land in the
    // temporary folder's "usr". The rest of the environment stays, as the programs need things
    // like PATH.
    environment.insert(QStringLiteral("DESTDIR"), destDir.path());
    runToSuccess(QStringLiteral(CMAKE_COMMAND),
                 {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                  QStringLiteral("/usr")},
                 environment);
}

// The "usr/" here has to match the prefix given in initTestCase; change one and the other must
// follow.
QString tst_install::staged(const QString &relative) const
{
    return destDir.filePath(QStringLiteral("usr/") + relative);
}

void tst_install::installsFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    // INSTALL_BINDIR is a string literal relative to the prefix, so the binary's folder follows
    // the build's configuration.
    QTest::newRow("binary") << QStringLiteral(INSTALL_BINDIR "/tallyweft") << true;
    QTest::newRow("desktop entry") << QString::fromLatin1(desktopPath) << false;
    QTest::newRow("metainfo") << QString::fromLatin1(metainfoPath) << false;
    QTest::newRow("puzzle file type") << QString::fromLatin1(fileTypePath) << false;
    QTest::newRow("copyright") << QStringLiteral("share/doc/tallyweft/copyright") << false;
    QTest::newRow("changelog") << QStringLiteral("share/doc/tallyweft/changelog.gz") << false;
    QTest::newRow("manual page") << QStringLiteral("share/man/man6/tallyweft.6.gz") << false;
}

void tst_install::installsFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);

    const QFileInfo file(staged(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // Compared in both directions: the binary must be executable, and a data file must not be.
    QCOMPARE(file.isExecutable(), executable);
}

void tst_install::iconHasItsSize_data()
{
    QTest::addColumn<int>("size");
    // The list must agree with the folders named in installsNoOtherIcons: a new size needs an
    // entry in both.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void tst_install::iconHasItsSize()
{
    QFETCH(int, size);

    // Both %1 are replaced by the one argument, so 48 gives the folder "48x48".
    const QString path = staged(QStringLiteral("share/icons/hicolor/%1x%1/apps/tallyweft.png").arg(size));
    QImage icon;
    // Naming the format makes the load fail for a file that is not a PNG, whatever its extension
    // says.
    QVERIFY2(icon.load(path, "PNG"), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // A corner of the tile is see-through only in the large, rounded icons;
    // the centre is always drawn.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

// Catches a size folder that iconHasItsSize does not know of, which that test would not notice.
void tst_install::installsNoOtherIcons()
{
    QDir sizes(staged(QStringLiteral("share/icons/hicolor")));
    sizes.setSorting(QDir::Name);
    // The names sort as text, not as numbers, so "128x128" comes before "16x16". The expected list
    // has to keep that order.
    QCOMPARE(sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("128x128"), QStringLiteral("16x16"), QStringLiteral("22x22"),
                          QStringLiteral("24x24"), QStringLiteral("256x256"), QStringLiteral("32x32"),
                          QStringLiteral("48x48"), QStringLiteral("64x64")}));
}

void tst_install::validatorAccepts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");

    QTest::newRow("desktop-file-validate") << QStringLiteral("desktop-file-validate") << QStringList()
                                           << QString::fromLatin1(desktopPath);
    // With --no-net the validator does not try to reach the links in the description, so the
    // result does not depend on a connection.
    QTest::newRow("appstreamcli")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic")}
        << QString::fromLatin1(metainfoPath);
}

void tst_install::validatorAccepts()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);

    // The staged path goes last, after the options. The exit status decides: runToSuccess fails
    // the test unless it is zero.
    runToSuccess(program, arguments << staged(path));
}

// Reads the entry from the start on each call and returns the first match. An unreadable file
// gives the same null string as an absent key.
QString tst_install::desktopEntryValue(const QString &key) const
{
    QFile file(staged(QString::fromLatin1(desktopPath)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header switches the flag, so a key of the same name in a later group, such as
        // an action's, is not taken for the entry's own.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

// The menu entry starts the installed binary by name, with the one file a
// file manager opens with it, and shows the installed icon by name: both
// must resolve in the staged tree.
void tst_install::desktopEntryNamesInstalledFiles()
{
    const QStringList exec = desktopEntryValue(QStringLiteral("Exec")).split(QLatin1Char(' '));
    // The comparison is exact, so an added option or a second placeholder in Exec fails here until
    // the expected list is changed.
    QCOMPARE(exec, (QStringList{QStringLiteral("tallyweft"), QStringLiteral("%f")}));
    QVERIFY(QFileInfo(staged(QStringLiteral(INSTALL_BINDIR "/") + exec.first())).isExecutable());

    const QString icon = desktopEntryValue(QStringLiteral("Icon"));
    // One size is enough here, since iconHasItsSize covers the others. An empty Icon value fails
    // too, as it leads to a file named just ".png".
    QVERIFY(QFileInfo::exists(staged(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

    // Such lists usually end in a semicolon, which would leave an empty last part if it were not
    // skipped.
    const QStringList categories =
        desktopEntryValue(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(categories, (QStringList{QStringLiteral("Game"), QStringLiteral("LogicGame")}));
}

void tst_install::metainfoReleaseIsProjectVersion()
{
    QFile file(staged(QString::fromLatin1(metainfoPath)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList releases;
    QString launchable;
    // atEnd also becomes true after an error, so the loop ends on a broken file as well, and
    // hasError has to be asked afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("release"))
            releases << xml.attributes().value(QLatin1String("version")).toString();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards first() below against an empty list.
    QVERIFY(!releases.isEmpty());
    // Releases are listed newest first.
    QCOMPARE(releases.first(), QStringLiteral(TALLYWEFT_VERSION));
    // Ties the description to the menu entry by its file name, so renaming the entry means
    // changing both.
    QCOMPARE(launchable, QStringLiteral("tallyweft.desktop"));
}

void tst_install::desktopTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "es", "fr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each text a desktop shows of the game has its own wording in each
// language the game speaks.
void tst_install::desktopTextsAreTranslated()
{
    QFETCH(QString, language);

    for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
        const QString english = desktopEntryValue(key);
        // The language belongs to the key, as in "Comment[de]". A missing translation gives a null
        // string and fails as empty.
        const QString translated = desktopEntryValue(QStringLiteral("%1[%2]").arg(key, language));
        QVERIFY2(!english.isEmpty() && !translated.isEmpty() && translated != english, qPrintable(key));
    }

    const QString langAttribute = QStringLiteral("xml:lang");
    const QString metainfo = staged(QString::fromLatin1(metainfoPath));
    for (const QString &element : {QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("li"),
                                  QStringLiteral("caption")}) {
        // The empty value selects the elements without xml:lang, which hold the English texts.
        const QStringList english = elementTexts(metainfo, element, langAttribute, QString());
        const QStringList translated = elementTexts(metainfo, element, langAttribute, language);
        QVERIFY2(!english.isEmpty(), qPrintable(element));
        // Texts are paired by their position, so the translations must stand in the same order as
        // the English ones. Equal counts also keep at(i) within the translated list.
        QCOMPARE(translated.size(), english.size());
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2(!translated.at(i).isEmpty() && translated.at(i) != english.at(i), qPrintable(english.at(i)));
    }

    const QStringList comments = elementTexts(staged(QString::fromLatin1(fileTypePath)), QStringLiteral("comment"),
                                              langAttribute, language);
    // Exactly one comment per language is expected; this also protects first() in the next check.
    QCOMPARE(comments.size(), 1);
    QVERIFY(comments.first() != elementTexts(staged(QString::fromLatin1(fileTypePath)), QStringLiteral("comment"),
                                             langAttribute, QString())
                                    .value(0));
}

// The menu entry opens the type the file type declares, and the software
// centre's description says so.
void tst_install::fileTypeIsNamedAlike()
{
    QFile file(staged(QString::fromLatin1(fileTypePath)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList types;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mime-type"))
            types << xml.attributes().value(QLatin1String("type")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The file must declare this type and no other, as the whole list is compared.
    QCOMPARE(types, QStringList{QStringLiteral("application/x-nonogram")});

    // From here on the declared types are the measure: the menu entry and the description must
    // each list the same ones in the same order.
    QCOMPARE(desktopEntryValue(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts), types);
    QCOMPARE(elementTexts(staged(QString::fromLatin1(metainfoPath)), QStringLiteral("mediatype")), types);
}

void tst_install::puzzleFileOpensWithTheGame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("opensWithTheGame");

    // Two columns and one row, both cells solid: the row's clue is 2 and each column's is 1.
    const QString puzzle = QStringLiteral("width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    QTest::newRow(".non") << QStringLiteral("heart.non") << puzzle << QStringLiteral("application/x-nonogram") << true;
    // The type follows the name, whatever the content.
    QTest::newRow(".non, empty") << QStringLiteral("empty.non") << QString()
                                 << QStringLiteral("application/x-nonogram") << true;
    // The same puzzle under another name shows that the content alone does not make it a puzzle
    // file.
    QTest::newRow("other text") << QStringLiteral("heart.txt") << puzzle << QStringLiteral("text/plain") << false;
}

// What a file manager asks the desktop, through xdg-mime on a desktop of no
// particular kind, with the staged tree as the system's data and no
// choices of the user's: the file's type, and the menu entry that opens it.
void tst_install::puzzleFileOpensWithTheGame()
{
    // The file type is compiled into the staged tree, and the menu entries
    // listed by type, as the package's installation does in the system's.
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, type);
    QFETCH(bool, opensWithTheGame);

    // Both tools write their databases into the staged tree and run again for each row, which only
    // rebuilds them. The xdg-mime queries below depend on these databases, so the order matters.
    runToSuccess(QStringLiteral("update-mime-database"), {staged(QStringLiteral("share/mime"))});
    runToSuccess(QStringLiteral("update-desktop-database"), {staged(QStringLiteral("share/applications"))});
    // A new home for each row, so nothing one query leaves behind reaches the next.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QFile file(home.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(content.toUtf8()) == content.toUtf8().size());
    // Closing writes out what is still buffered, before another process looks at the file.
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables tell xdg-mime which desktop is running. Left in place, it could hand the
    // question to that desktop's own tools and the answer would vary between machines.
    for (const char *variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "XDG_MENU_PREFIX"})
        environment.remove(QLatin1String(variable));
    // The configuration and data folders point below the temporary home, so the defaults chosen by
    // the user running the test play no part.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // The staged tree comes first and so takes precedence. The system's folder follows because it
    // supplies general types such as text/plain.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), staged(QStringLiteral("share")) + QStringLiteral(":/usr/share"));

    const QString found = runToSuccess(QStringLiteral("xdg-mime"),
                                       {QStringLiteral("query"), QStringLiteral("filetype"), file.fileName()},
                                       environment)
                              .trimmed();
    // A wrong type ends the test here, so the question below is asked for the expected type.
    QCOMPARE(found, type);
    const QString opener =
        runToSuccess(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), found},
                     environment)
            .trimmed();
    // Compares two truth values: for the text file, whatever answer is not the game's entry
    // passes, including none at all.
    QCOMPARE(opener == QLatin1String("tallyweft.desktop"), opensWithTheGame);
}

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
