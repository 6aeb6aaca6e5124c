#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// What `cmake --install` stages for a package: the binary, the menu entry,
// the AppStream description and the theme icons, each where the desktop
// looks for it and each accepted by the desktop's validators.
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

private:
    QString staged(const QString &relative) const;
    // The value of key in the [Desktop Entry] group; a null string if absent.
    QString desktopEntryValue(const QString &key) const;

    QTemporaryDir destDir;
};

namespace {

const char *const metainfoPath = "share/metainfo/org.tallyweft.tallyweft.metainfo.xml";
const char *const desktopPath = "share/applications/tallyweft.desktop";

// Runs program to its end; fails the calling test on a start failure, a
// crash or a non-zero exit status, with the program's output.
void runToSuccess(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(program + QStringLiteral(" did not start")));
    QVERIFY(process.waitForFinished(120000));
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(QStringLiteral("%1 %2 failed (exit code %3):\n%4")
                            .arg(program, arguments.join(QLatin1Char(' ')))
                            .arg(process.exitCode())
                            .arg(QString::fromLocal8Bit(output))));
}

} // namespace

void tst_install::initTestCase()
{
    QVERIFY(destDir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destDir.path());
    runToSuccess(QStringLiteral(CMAKE_COMMAND),
                 {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                  QStringLiteral("/usr")},
                 environment);
}

QString tst_install::staged(const QString &relative) const
{
    return destDir.filePath(QStringLiteral("usr/") + relative);
}

void tst_install::installsFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("binary") << QStringLiteral(INSTALL_BINDIR "/tallyweft") << true;
    QTest::newRow("desktop entry") << QString::fromLatin1(desktopPath) << false;
    QTest::newRow("metainfo") << QString::fromLatin1(metainfoPath) << false;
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
    QCOMPARE(file.isExecutable(), executable);
}

void tst_install::iconHasItsSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void tst_install::iconHasItsSize()
{
    QFETCH(int, size);

    const QString path = staged(QStringLiteral("share/icons/hicolor/%1x%1/apps/tallyweft.png").arg(size));
    QImage icon;
    QVERIFY2(icon.load(path, "PNG"), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // A corner of the tile is see-through only in the large, rounded icons;
    // the centre is always drawn.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void tst_install::installsNoOtherIcons()
{
    QDir sizes(staged(QStringLiteral("share/icons/hicolor")));
    sizes.setSorting(QDir::Name);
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

    runToSuccess(program, arguments << staged(path));
}

QString tst_install::desktopEntryValue(const QString &key) const
{
    QFile file(staged(QString::fromLatin1(desktopPath)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

// The menu entry starts the installed binary by name and shows the
// installed icon by name: both must resolve in the staged tree.
void tst_install::desktopEntryNamesInstalledFiles()
{
    const QString exec = desktopEntryValue(QStringLiteral("Exec"));
    QCOMPARE(exec, QStringLiteral("tallyweft"));
    QVERIFY(QFileInfo(staged(QStringLiteral(INSTALL_BINDIR "/") + exec)).isExecutable());

    const QString icon = desktopEntryValue(QStringLiteral("Icon"));
    QVERIFY(QFileInfo::exists(staged(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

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
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("release"))
            releases << xml.attributes().value(QLatin1String("version")).toString();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!releases.isEmpty());
    // Releases are listed newest first.
    QCOMPARE(releases.first(), QStringLiteral(TALLYWEFT_VERSION));
    QCOMPARE(launchable, QStringLiteral("tallyweft.desktop"));
}

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
