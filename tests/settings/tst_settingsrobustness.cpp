// The settings file is outside input and its folder may not be writable.
// Values the load rules do not accept give their documented fallback (the
// cases the loader's own table leaves out), and a save that cannot reach
// the disk is lost without a word and without a crash. Tests run as root,
// which ignores permission bits, so an unwritable place is made of things
// no one can write through: a folder where the file should be, a file
// where a folder should be, a path inside /proc.

#include "conffile.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_settingsrobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unacceptedValueFallsBack_data();
    void unacceptedValueFallsBack();
    void damagedRecordsAreSetAside_data();
    void damagedRecordsAreSetAside();
    // Last: a lost save stays pending in the process's settings cache.
    void unwritableStoreLosesTheSave_data();
    void unwritableStoreLosesTheSave();

private:
    QString confPath() const;
    void writeConf(const QByteArray &contents);
    // The native store's user folder for the next QSettings objects.
    static void useConfigHome(const QString &path);

    QTemporaryDir configHome;
};

void tst_settingsrobustness::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    QCOMPARE(QSettings().fileName(), confPath());
}

void tst_settingsrobustness::init()
{
    useConfigHome(configHome.path());
    QDir(configHome.filePath(QStringLiteral("tallyweft"))).removeRecursively();
    QFile::remove(configHome.filePath(QStringLiteral("tallyweft")));
}

void tst_settingsrobustness::cleanup()
{
    useConfigHome(configHome.path());
}

void tst_settingsrobustness::useConfigHome(const QString &path)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
}

QString tst_settingsrobustness::confPath() const
{
    return configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

void tst_settingsrobustness::writeConf(const QByteArray &contents)
{
    QVERIFY(writeConfFile(confPath(), contents));
}

void tst_settingsrobustness::unacceptedValueFallsBack_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("clickMode");
    QTest::addColumn<QColor>("solid");
    QTest::addColumn<QColor>("hintBlank");
    QTest::addColumn<int>("fieldSize");

    const QColor solid(50, 50, 150), hintBlank(255, 0, 0), invalid;

    QTest::newRow("empty values") << QByteArray("[General]\nwidth=\nheight=\nclickMode=\n"
                                                "color%20solid=\nfield%20size=\n")
                                  << 20 << 20 << 0 << invalid << hintBlank << 15;
    QTest::newRow("invalid variants")
        << QByteArray("[General]\nwidth=@Invalid()\nclickMode=@Invalid()\ncolor%20hint%20blank=@Invalid()\n"
                      "field%20size=@Invalid()\n")
        << 20 << 20 << 0 << solid << invalid << 15;
    // A colour record whose colour model is no known one, once in a colour
    // and once in a brush: unreadable, so an invalid colour.
    QTest::newRow("colour of unknown model")
        << QByteArray("[General]\ncolor%20solid=@Variant(\\0\\0\\0\\x43\\x23\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n")
        << 20 << 20 << 0 << invalid << hintBlank << 20;
    QTest::newRow("brush of unknown model")
        << QByteArray("[General]\ncolor%20hint%20blank=@Variant(\\0\\0\\0\\x42\\x1\\xff\\xff\\xff\\xff\\xff\\xff"
                      "\\xff\\xff\\xff\\xff\\0\\0)\n")
        << 20 << 20 << 0 << solid << invalid << 20;
}

void tst_settingsrobustness::unacceptedValueFallsBack()
{
    QFETCH(QByteArray, conf);
    writeConf(conf);

    const storedSettings loaded = settingsStore::load();

    QTEST(loaded.defaultWidth, "width");
    QTEST(loaded.defaultHeight, "height");
    QTEST(loaded.clickMode, "clickMode");
    QTEST(loaded.display.solid, "solid");
    QTEST(loaded.display.hintBlank, "hintBlank");
    QTEST(loaded.display.fieldSize, "fieldSize");
}

void tst_settingsrobustness::unwritableStoreLosesTheSave_data()
{
    QTest::addColumn<QString>("blocker");

    QTest::newRow("a folder where the file goes") << QStringLiteral("folder at file");
    QTest::newRow("a file where the folder goes") << QStringLiteral("file at folder");
    QTest::newRow("a config home inside /proc") << QStringLiteral("proc");
}

void tst_settingsrobustness::unwritableStoreLosesTheSave()
{
    QFETCH(QString, blocker);

    if (blocker == QLatin1String("folder at file")) {
        QVERIFY(QDir().mkpath(confPath()));
    } else if (blocker == QLatin1String("file at folder")) {
        QFile file(configHome.filePath(QStringLiteral("tallyweft")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        useConfigHome(QStringLiteral("/proc/self/tallyweft-config"));
    }

    storedSettings changed;
    changed.defaultWidth = 7;
    changed.defaultHeight = 9;
    changed.clickMode = 1;
    changed.display = settingsStore::defaultDisplay();
    changed.display.solid = QColor(1, 2, 3);
    changed.display.fieldSize = 33;
    settingsStore::save(changed);

    // Nothing reached the disk, so the next start reads the defaults. (The
    // running process still sees the change: QSettings keeps unwritten
    // changes in memory, as the main window keeps its working values.)
    const QFileInfo conf(QSettings().fileName());
    QVERIFY(!conf.isFile());
    if (blocker == QLatin1String("folder at file"))
        QVERIFY(QDir(conf.filePath()).isEmpty());
    else if (blocker == QLatin1String("file at folder"))
        QCOMPARE(QFileInfo(conf.path()).size(), qint64(0));
}

void tst_settingsrobustness::damagedRecordsAreSetAside_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<int>("width");

    // Records of kinds this store never writes. Qt's decoders of such kinds
    // can crash on a damaged record, as the last row's polygon of 1.7
    // billion points did on a save, so any of them sets the file aside.
    QTest::newRow("polygon record") << QByteArray("[General]\nwidth=7\nshape=@Variant(\\0\\0\\0G\\xff\\xff\\xff\\xff)\n")
                                    << true << 20;
    QTest::newRow("gradient brush in another section")
        << QByteArray("[General]\nwidth=7\n[Other]\nfill=@Variant(\\0\\0\\0\\x42\\xf\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0"
                      "\\0\\0\\0\\0\\0\\0\\xff\\xff\\xff\\xff)\n")
        << true << 20;
    QTest::newRow("record in a list") << QByteArray("[General]\nwidth=7\nboth=1, @Variant(\\0\\0\\0G\\xff\\xff\\xff\\xff)\n")
                                      << true << 20;
    QTest::newRow("escaped at sign") << QByteArray("[General]\nwidth=7\nshape=\\x40Variant(\\0\\0\\0G\\xff\\xff\\xff\\xff)\n")
                                     << true << 20;
    QTest::newRow("octal at sign") << QByteArray("[General]\nwidth=7\nshape=\\100Variant(\\0\\0\\0G\\xff\\xff\\xff\\xff)\n")
                                   << true << 20;
    QTest::newRow("escaped letter") << QByteArray("[General]\nwidth=7\nshape=@V\\x61riant(\\0\\0\\0G\\xff\\xff\\xff\\xff)\n")
                                    << true << 20;
    QTest::newRow("plain text with at signs kept") << QByteArray("[General]\nwidth=7\nnote=@@mail@example.org\n")
                                                   << false << 7;
    QTest::newRow("date record") << QByteArray("[General]\nwidth=7\nwhen=@DateTime(\\0\\0\\0\\x10\\0)\n") << true << 20;
    QTest::newRow("colour record kept")
        << QByteArray("[General]\nwidth=7\ncolor%20solid=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n")
        << false << 7;
    QTest::newRow("plain brush kept")
        << QByteArray("[General]\nwidth=7\ncolor%20blank=@Variant(\\0\\0\\0\\x42\\x1\\x1\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)\n")
        << false << 7;
    QFile crash(QFINDTESTDATA("../fuzz/known-qt-crashes/settings/huge-allocation-on-save"));
    QVERIFY(crash.open(QIODevice::ReadOnly));
    QTest::newRow("damaged record that crashed a save") << crash.readAll() << true << 20;
}

// A record that Qt's own decoders could crash on moves the file aside as
// "tallyweft.conf.damaged", unchanged, and the defaults apply; a save then
// writes a fresh file.
void tst_settingsrobustness::damagedRecordsAreSetAside()
{
    QFETCH(QByteArray, conf);
    QFETCH(bool, setAside);
    writeConf(conf);

    const storedSettings loaded = settingsStore::load();
    QTEST(loaded.defaultWidth, "width");
    QFile aside(confPath() + QStringLiteral(".damaged"));
    QCOMPARE(aside.exists(), setAside);
    if (setAside) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), conf);
        QVERIFY(!QFile::exists(confPath()));
    }

    settingsStore::save(loaded);
    QCOMPARE(settingsStore::load().defaultWidth, loaded.defaultWidth);
    QVERIFY(QSettings().contains(QStringLiteral("field size")));
}

QTEST_MAIN(tst_settingsrobustness)
#include "tst_settingsrobustness.moc"
