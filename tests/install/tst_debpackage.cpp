/*
 * Builds the package once with cpack into a temporary folder and then questions the finished file
 * from several sides. initTestCase stores the path of the package, which the other tests hand to
 * dpkg-deb, so nothing else can run without it. External programs go through output, which marks
 * the current test as failed but still returns to its caller. The temporary folder, and the
 * package with it, goes away with the test object.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package that `cpack -G DEB` makes from this build: its name,
// its control fields and the files it carries, read back with dpkg-deb.
// Installing it is the job of scripts/prove-deb-package.sh, which needs root.
class tst_debpackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileNameHasVersionAndArchitecture();
    void controlField_data();
    void controlField();
    void dependsOnQtWidgets();
    void carriesFile_data();
    void carriesFile();
    void changelogIsForThisVersion();

private:
    // The value of one control field, without the newline that dpkg-deb prints after it; empty if
    // the program failed.
    QString field(const QString &name);

    QTemporaryDir outputDir;
    // Full path of the built package, set at the end of initTestCase.
    QString package;
};

namespace {

// The standard output of program, run to its end; fails the calling test on
// a start failure, a crash or a non-zero exit status, with the program's
// error output.
QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The conditions run from left to right: the exit status and code mean something only once the
    // program has started and ended. The limit of 120000 ms gives it two minutes, and running over
    // counts as a failure.
    if (!process.waitForStarted() || !process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        // qFail records the failure but cannot leave the calling test, which goes on with the
        // empty array returned below unless it asks currentTestFailed.
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed:\n%3%4")
                                    .arg(program, arguments.join(QLatin1Char(' ')),
                                         QString::fromLocal8Bit(process.readAllStandardOutput()),
                                         QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

} // namespace

void tst_debpackage::initTestCase()
{
    QVERIFY(outputDir.isValid());
    // BUILD_DIR and CPACK_COMMAND must be string literals from the build. The -B option sends the
    // package to the temporary folder, so packages already lying in the build folder are not
    // counted.
    output(QStringLiteral(CPACK_COMMAND),
           {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
            QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), outputDir.path()});
    // Without this return, a failed cpack run would be followed by a second, less telling failure
    // about the number of packages.
    if (QTest::currentTestFailed())
        return;
    const QStringList made = QDir(outputDir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one package is expected. The comparison also protects first() below, which must not
    // be called on an empty list.
    QCOMPARE(made.size(), 1);
    package = outputDir.filePath(made.first());
}

QString tst_debpackage::field(const QString &name)
{
    return QString::fromUtf8(output(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, name})).trimmed();
}

void tst_debpackage::fileNameHasVersionAndArchitecture()
{
    // The machine's own architecture is asked for, not written down, so the test holds wherever
    // the package is built: on amd64 the name must end in "_amd64.deb".
    const QString architecture =
        QString::fromUtf8(output(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")})).trimmed();
    QVERIFY(!architecture.isEmpty());
    QCOMPARE(QFileInfo(package).fileName(),
             QStringLiteral("tallyweft_%1_%2.deb").arg(QStringLiteral(TALLYWEFT_VERSION), architecture));
}

void tst_debpackage::controlField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("package") << QStringLiteral("Package") << QStringLiteral("tallyweft");
    QTest::newRow("version") << QStringLiteral("Version") << QStringLiteral(TALLYWEFT_VERSION);
    QTest::newRow("section") << QStringLiteral("Section") << QStringLiteral("games");
    QTest::newRow("priority") << QStringLiteral("Priority") << QStringLiteral("optional");
    // The package with Qt's translations has another name for each major version, so the expected
    // value follows the Qt this test is compiled against.
    QTest::newRow("Qt's translations") << QStringLiteral("Recommends")
                                       << (QT_VERSION_MAJOR == 5 ? QStringLiteral("qttranslations5-l10n")
                                                                 : QStringLiteral("qt6-translations-l10n"));
}

void tst_debpackage::controlField()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    QCOMPARE(field(name), value);
}

// dpkg-shlibdeps read the binary: the Qt libraries it links come along
// when apt installs the package.
void tst_debpackage::dependsOnQtWidgets()
{
    const QString depends = field(QStringLiteral("Depends"));
    // The name must open the field or follow a comma and a space, so it cannot match inside a
    // longer name. The space after it calls for something more, such as a version bound:
    // "libqt5widgets5 (>= ...)" matches.
    QVERIFY2(depends.contains(QRegularExpression(QStringLiteral("(^|, )libqt[0-9]+widgets[0-9]+ "))),
             qPrintable(depends));
    QVERIFY2(depends.contains(QRegularExpression(QStringLiteral("(^|, )libc6 "))), qPrintable(depends));
}

// Paths start with "./" because the listing of dpkg-deb prints them that way, and they are
// compared as whole strings.
void tst_debpackage::carriesFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");

    QTest::newRow("binary") << QStringLiteral("./usr/games/tallyweft") << QStringLiteral("-rwxr-xr-x");
    QTest::newRow("menu entry") << QStringLiteral("./usr/share/applications/tallyweft.desktop")
                                << QStringLiteral("-rw-r--r--");
    QTest::newRow("metainfo") << QStringLiteral("./usr/share/metainfo/org.tallyweft.tallyweft.metainfo.xml")
                              << QStringLiteral("-rw-r--r--");
    QTest::newRow("puzzle file type") << QStringLiteral("./usr/share/mime/packages/tallyweft.xml")
                                      << QStringLiteral("-rw-r--r--");
    QTest::newRow("icon") << QStringLiteral("./usr/share/icons/hicolor/48x48/apps/tallyweft.png")
                          << QStringLiteral("-rw-r--r--");
    QTest::newRow("copyright") << QStringLiteral("./usr/share/doc/tallyweft/copyright")
                               << QStringLiteral("-rw-r--r--");
    QTest::newRow("changelog") << QStringLiteral("./usr/share/doc/tallyweft/changelog.gz")
                               << QStringLiteral("-rw-r--r--");
    QTest::newRow("manual page") << QStringLiteral("./usr/share/man/man6/tallyweft.6.gz")
                                 << QStringLiteral("-rw-r--r--");
    // A folder is listed with a slash at its end and a "d" before its permissions; both must stand
    // in the row for it to match.
    QTest::newRow("folder") << QStringLiteral("./usr/share/doc/tallyweft/") << QStringLiteral("drwxr-xr-x");
}

// dpkg-deb -c lists "mode owner/group size date time path", one a line.
void tst_debpackage::carriesFile()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);

    const QStringList lines =
        QString::fromUtf8(output(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Date and time are two columns, which puts the path sixth, at index 5. A line with more
        // parts, such as a symbolic link with its arrow and target, is passed over.
        if (columns.size() == 6 && columns.at(5) == path) {
            QCOMPARE(columns.at(0), mode);
            // Files must belong to root in the package, even though cpack runs here as an ordinary
            // user may.
            QCOMPARE(columns.at(1), QStringLiteral("root/root"));
            return;
        }
    }
    // Reached when no line had the path, since a match returns from inside the loop.
    QFAIL(qPrintable(path + QStringLiteral(" is not in the package")));
}

// The newest changelog entry names the version being packaged.
void tst_debpackage::changelogIsForThisVersion()
{
    // Extracting into a temporary folder needs no root rights, unlike installing, and leaves the
    // system as it is.
    QTemporaryDir unpacked;
    QVERIFY(unpacked.isValid());
    output(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), package, unpacked.path()});
    // With -dc gzip writes the unpacked text to standard output, where output picks it up, and
    // keeps the compressed file.
    const QString changelog = QString::fromUtf8(
        output(QStringLiteral("gzip"),
               {QStringLiteral("-dc"), unpacked.filePath(QStringLiteral("usr/share/doc/tallyweft/changelog.gz"))}));
    // The closing bracket and the space are part of the comparison, so a longer version that
    // merely begins with this one does not match.
    QVERIFY(changelog.startsWith(QStringLiteral("tallyweft (%1) ").arg(QStringLiteral(TALLYWEFT_VERSION))));
}

// No window is shown, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_debpackage)
#include "tst_debpackage.moc"
