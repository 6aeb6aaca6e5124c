// The settings file is outside input and its folder may not be writable.
// Values the load rules do not accept give their documented fallback (the
// cases the loader's own table leaves out); damaged and hostile files lose
// only their untrustworthy lines, keep the original beside them and never
// crash; what cannot be vetted is left alone; and a save that cannot reach
// the disk is lost without a word. Tests run as root, which ignores
// permission bits, so an unwritable place is made of things no one can
// write through: a folder where the file should be, a file where a folder
// should be, a path inside /proc, a name too long for anything beside it.

#include "conffile.h"
#include "settingkeys.h"
#include "settingsfile.h"
#include "settingslines.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// All nine keys, none at its default.
const QByteArray nineKeys("width=7\n"
                          "height=9\n"
                          "clickMode=1\n"
                          "color%20solid=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x1\\x1\\x2\\x2\\x3\\x3\\0\\0)\n"
                          "color%20blank=#102030\n"
                          "color%20undecided=#405060\n"
                          "color%20hint%20solid=#708090\n"
                          "color%20hint%20blank=#a0b0c0\n"
                          "field%20size=33\n");

// What nineKeys holds.
storedSettings nineValues()
{
    storedSettings values;
    values.defaultWidth = 7;
    values.defaultHeight = 9;
    values.clickMode = 1;
    values.display.solid = QColor(1, 2, 3);
    values.display.blank = QColor(0x10, 0x20, 0x30);
    values.display.undecided = QColor(0x40, 0x50, 0x60);
    values.display.hintSolid = QColor(0x70, 0x80, 0x90);
    values.display.hintBlank = QColor(0xa0, 0xb0, 0xc0);
    values.display.fieldSize = 33;
    return values;
}

// A polygon of 1.7 billion points ("ener"): Qt's reader asks for the memory
// and dereferences the null pointer it gets.
const QByteArray crashingRecord("@Variant(\\0\\0\\0Generhl])");

// nineKeys with the line of key replaced.
QByteArray nineKeysWith(const QByteArray &key, const QByteArray &line)
{
    QList<QByteArray> lines = nineKeys.split('\n');
    for (QByteArray &each : lines) {
        if (each.startsWith(key + '='))
            each = line;
    }
    return lines.join('\n');
}

// The names of all nine keys, for a load that must give every default.
QStringList allKeyNames()
{
    QStringList names;
    for (const settingKey &key : settingKeys())
        names << QLatin1String(key.name);
    return names;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_settingsrobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unacceptedValueFallsBack_data();
    void unacceptedValueFallsBack();
    void hostileFileKeepsWhatReadsWell_data();
    void hostileFileKeepsWhatReadsWell();
    void copyNeverReplacesAnEarlierOne_data();
    void copyNeverReplacesAnEarlierOne();
    void entryThatIsNoFileIsLeftAlone_data();
    void entryThatIsNoFileIsLeftAlone();
    void oversizedFileIsMovedAsideUnread_data();
    void oversizedFileIsMovedAsideUnread();
    void noRoomBesideTheFileChangesNothing();
    void temporaryFolderIsNotNeeded_data();
    void temporaryFolderIsNotNeeded();
    void unwritableStoreLosesTheSave_data();
    void unwritableStoreLosesTheSave();

private:
    QString confPath() const;
    void writeConf(const QByteArray &contents);
    // The config home for the next load or save.
    static void useConfigHome(const QString &path);
    // Compares loaded with nineValues(), except that the keys named in reset
    // must hold their defaults.
    static void compareNine(const storedSettings &loaded, const QStringList &reset);

    QTemporaryDir configHome;
};

void tst_settingsrobustness::initTestCase()
{
    QVERIFY(configHome.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_settingsrobustness::init()
{
    useConfigHome(configHome.path());
    QDir(configHome.filePath(QStringLiteral("tallyweft"))).removeRecursively();
    QFile::remove(configHome.filePath(QStringLiteral("tallyweft")));
    QCOMPARE(settingsFile::userFilePath(), confPath());
}

void tst_settingsrobustness::cleanup()
{
    useConfigHome(configHome.path());
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    qunsetenv("TMPDIR");
}

void tst_settingsrobustness::useConfigHome(const QString &path)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
}

QString tst_settingsrobustness::confPath() const
{
    return configHome.filePath(QStringLiteral("tallyweft/tallyweft.conf"));
}

void tst_settingsrobustness::writeConf(const QByteArray &contents)
{
    QVERIFY(writeConfFile(confPath(), contents));
}

void tst_settingsrobustness::compareNine(const storedSettings &loaded, const QStringList &reset)
{
    const storedSettings stored = nineValues();
    for (const settingKey &key : settingKeys()) {
        const bool isReset = reset.contains(QLatin1String(key.name));
        const QVariant expected = isReset ? key.defaultValue : key.get(stored);
        QVERIFY2(key.get(loaded) == expected,
                 qPrintable(QStringLiteral("\"%1\" is %2, not %3")
                                .arg(QLatin1String(key.name), key.get(loaded).toString(), expected.toString())));
    }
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

void tst_settingsrobustness::hostileFileKeepsWhatReadsWell_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QStringList>("reset");
    QTest::addColumn<bool>("copied");

    const QByteArray general("[General]\n");
    const QByteArray nine = general + nineKeys;
    const QByteArray crash = crashingRecord;
    const QStringList none, all = allKeyNames();

    // Qt decodes every line of a section it reads, shadowed ones included,
    // and every section before it saves.
    QTest::newRow("same key twice") << nine + "shape=" + crash + "\nshape=ok\n" << none << true;
    QTest::newRow("same section twice")
        << nine + "[General]\nwidth=" + crash + "\n[general]\nwidth=7\n" << none << true;
    QTest::newRow("escaped alias of a key") << nine + "wid%74h=" + crash + "\n" << none << true;
    QTest::newRow("empty key") << nine + "=" + crash + "\n" << none << true;
    QTest::newRow("backslash key") << nine + "\\\\=" + crash + "\n" << none << true;
    QTest::newRow("damaged record in another section")
        << nine + "[other]\nshape=" + crash + "\nshape=ok\n" << none << true;
    QTest::newRow("damaged record under a key of its own")
        << general + nineKeysWith("color%20blank", "color%20blank=" + crash) << QStringList{"color blank"}
        << true;
    QTest::newRow("record in a list") << nine + "both=1, " + crash + "\n" << none << true;
    QTest::newRow("date record") << nine + "when=@DateTime(\\0\\0\\0\\x10\\0)\n" << none << true;
    QTest::newRow("hex escaped at sign") << nine + "shape=\\x40" + crash.mid(1) + "\n" << none << true;
    QTest::newRow("octal escaped at sign") << nine + "shape=\\100" + crash.mid(1) + "\n" << none << true;
    QTest::newRow("escaped at sign cut to 16 bits") << nine + "shape=\\x10040" + crash.mid(1) + "\n" << none
                                                    << true;
    QTest::newRow("escaped letter") << nine + "shape=@V\\x61riant(\\0\\0\\0Generhl])\n" << none << true;
    // Qt joins these lines into one record.
    QTest::newRow("line end escaped before a record") << nine + "shape=\\\n" + crash + "\n" << none << true;
    QTest::newRow("quote open across lines") << nine + "note=\"x\nshape=" + crash + "\n\"\n" << none << true;
    QTest::newRow("quoted equals sign in the key") << nine + "\"a=b\"=" + crash + "\n" << none << true;
    QTest::newRow("escaped equals sign in the key") << nine + "a\\==" + crash + "\n" << none << true;
    // Colour records other than those Qt writes are dropped like any other.
    QTest::newRow("colour of unknown model")
        << general + nineKeysWith("color%20solid",
                                  "color%20solid=@Variant(\\0\\0\\0\\x43\\x23\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)")
        << QStringList{"color solid"} << true;
    QTest::newRow("brush of one colour")
        << general + nineKeysWith("color%20hint%20blank",
                                  "color%20hint%20blank=@Variant(\\0\\0\\0\\x42\\x1\\x1\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)")
        << QStringList{"color hint blank"} << true;
    QTest::newRow("truncated colour")
        << general + nineKeysWith("color%20undecided", "color%20undecided=@Variant(\\0\\0\\0\\x43\\x1)")
        << QStringList{"color undecided"} << true;
    QTest::newRow("extended-RGB colour of NaN")
        << general + nineKeysWith("color%20solid",
                                  "color%20solid=@Variant(\\0\\0\\0\\x43\\x5\\xff\\xff\\x7e\\0\\0\\0\\0\\0\\0\\0)")
        << QStringList{"color solid"} << true;
    QFile crashedSave(QFINDTESTDATA("../fuzz/regressions/settings/huge-allocation-on-save"));
    QVERIFY(crashedSave.open(QIODevice::ReadOnly));
    QTest::newRow("record that crashed a save") << crashedSave.readAll() << all << true;

    // Harmless: nothing is dropped and no copy is made.
    QTest::newRow("escaped at sign in a comment")
        << nine + "; shape=\\x40" + crash.mid(1) + "\n" << none << false;
    QTest::newRow("record after a semicolon")
        << general + nineKeysWith("width", "width=7 ;" + crash) << none << false;
    QTest::newRow("plain text with at signs") << nine + "note=@@mail@example.org\n" << none << false;
    QTest::newRow("empty record") << nine + "other=@Invalid()\n" << none << false;
    QTest::newRow("escaped backslash at a line end") << nine + "path=C:\\\\\n" << none << false;
    QTest::newRow("quoted semicolon") << nine + "note=\"a;b=c\"\n" << none << false;
    QTest::newRow("Windows line ends") << QByteArray(nine).replace("\n", "\r\n") << none << false;
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + nine << none << false;
}

// Only the untrustworthy lines are dropped: every setting that reads well
// survives, the untouched original is kept as "tallyweft.conf.damaged",
// and the cleaned file saves and loads again to the same values.
void tst_settingsrobustness::hostileFileKeepsWhatReadsWell()
{
    QFETCH(QByteArray, conf);
    QFETCH(QStringList, reset);
    QFETCH(bool, copied);
    writeConf(conf);

    const storedSettings loaded = settingsStore::load();
    compareNine(loaded, reset);
    const QString copy = confPath() + QStringLiteral(".damaged");
    QCOMPARE(QFile::exists(copy), copied);
    if (copied)
        QCOMPARE(fileContents(copy), conf);
    else
        QCOMPARE(fileContents(confPath()), conf);
    QCOMPARE(vetSettingsText(fileContents(confPath())).droppedLines, 0);

    settingsStore::save(loaded);
    compareNine(settingsStore::load(), reset);
    QVERIFY(!QFile::exists(copy + QStringLiteral(".2")));
    QCOMPARE(fileContents(copy), copied ? conf : QByteArray());
}

void tst_settingsrobustness::copyNeverReplacesAnEarlierOne_data()
{
    QTest::addColumn<QString>("blocker");

    QTest::newRow("an earlier copy") << QStringLiteral("copy");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a link to nowhere") << QStringLiteral("link");
}

// A name already taken beside the file is passed over, whatever holds it.
void tst_settingsrobustness::copyNeverReplacesAnEarlierOne()
{
    QFETCH(QString, blocker);
    const QString taken = confPath() + QStringLiteral(".damaged");
    const QString target = configHome.filePath(QStringLiteral("nowhere"));
    const QByteArray first = "[General]\nwidth=" + crashingRecord + "\n";
    QVERIFY(QDir().mkpath(QFileInfo(confPath()).path()));
    if (blocker == QLatin1String("copy")) {
        writeConf(first);
        settingsStore::load();
        QCOMPARE(fileContents(taken), first);
    } else if (blocker == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(taken));
    } else {
        QVERIFY(QFile::link(target, taken));
    }

    const QByteArray second = "[General]\n" + nineKeys + "shape=" + crashingRecord + "\n";
    writeConf(second);
    compareNine(settingsStore::load(), {});

    QCOMPARE(fileContents(taken + QStringLiteral(".2")), second);
    if (blocker == QLatin1String("copy"))
        QCOMPARE(fileContents(taken), first);
    else if (blocker == QLatin1String("folder"))
        QVERIFY(QDir(taken).isEmpty());
    else
        QCOMPARE(QFileInfo(taken).symLinkTarget(), target);
    QVERIFY(!QFile::exists(target));
}

void tst_settingsrobustness::entryThatIsNoFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("link to a zero device") << QStringLiteral("device");
    QTest::newRow("folder") << QStringLiteral("folder");
}

// What is not a regular file is not opened (a FIFO would block, a zero
// device never end), not replaced and not moved: the defaults apply and a
// save is lost.
void tst_settingsrobustness::entryThatIsNoFileIsLeftAlone()
{
    QFETCH(QString, kind);
    const QByteArray path = QFile::encodeName(confPath());
    QVERIFY(QDir().mkpath(QFileInfo(confPath()).path()));
    mode_t type = S_IFDIR;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        type = S_IFIFO;
    } else if (kind == QLatin1String("device")) {
        // A zero device of the test's own, so that a fault can only replace that.
        const QByteArray device = QFile::encodeName(configHome.filePath(QStringLiteral("zero")));
        if (::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("cannot make a device node here");
        QVERIFY(QFile::link(QFile::decodeName(device), confPath()));
        type = S_IFCHR;
    } else {
        QVERIFY(QDir().mkdir(confPath()));
    }

    compareNine(settingsStore::load(), allKeyNames());
    settingsStore::save(nineValues());
    compareNine(settingsStore::load(), allKeyNames());

    struct stat info;
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(info.st_mode & S_IFMT, type);
    QVERIFY(!QFile::exists(confPath() + QStringLiteral(".damaged")));
}

void tst_settingsrobustness::oversizedFileIsMovedAsideUnread_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("movedAside");

    QTest::newRow("at the limit") << settingsFile::maximumSize << false;
    QTest::newRow("one byte over") << settingsFile::maximumSize + 1 << true;
    QTest::newRow("200 MB") << qint64(200) * 1024 * 1024 << true;
}

// A file larger than any the game writes is renamed aside as it is, unread,
// and the defaults apply; a save then starts a new file.
void tst_settingsrobustness::oversizedFileIsMovedAsideUnread()
{
    QFETCH(qint64, size);
    QFETCH(bool, movedAside);
    // Padded with a comment, or left sparse (zeros) when large.
    const QByteArray head = "[General]\n" + nineKeys + ";";
    QByteArray conf = head;
    if (size <= 2 * settingsFile::maximumSize)
        conf += QByteArray(int(size) - head.size() - 1, 'x') + '\n';
    writeConf(conf);
    QVERIFY(QFile::resize(confPath(), size));

    const storedSettings loaded = settingsStore::load();
    compareNine(loaded, movedAside ? allKeyNames() : QStringList());
    const QString aside = confPath() + QStringLiteral(".damaged");
    QCOMPARE(QFile::exists(confPath()), !movedAside);
    QCOMPARE(QFile::exists(aside), movedAside);
    if (movedAside) {
        QFile file(aside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), size);
        QCOMPARE(file.read(conf.size()), conf);
    }

    settingsStore::save(nineValues());
    compareNine(settingsStore::load(), {});
    if (movedAside)
        QCOMPARE(QFileInfo(aside).size(), size);
}

// Nothing can be made beside the file: the application's name leaves no room
// in the folder entry for ".damaged" or for a temporary file of its own. The
// file is then neither copied nor rewritten, a save is lost, and still no
// damaged line reaches Qt: the settings that read well load.
void tst_settingsrobustness::noRoomBesideTheFileChangesNothing()
{
    const long nameMax = ::pathconf(QFile::encodeName(configHome.path()).constData(), _PC_NAME_MAX);
    QVERIFY(nameMax > 0);
    QCoreApplication::setApplicationName(QString(int(nameMax) - 5, QLatin1Char('x')));
    const QString conf = settingsFile::userFilePath();
    QCOMPARE(QFileInfo(conf).fileName().size(), int(nameMax));
    const QByteArray damaged = "[General]\n" + nineKeys + "shape=" + crashingRecord + "\nshape=ok\n";
    QVERIFY(writeConfFile(conf, damaged));

    compareNine(settingsStore::load(), {});
    QCOMPARE(fileContents(conf), damaged);
    storedSettings changed = nineValues();
    changed.defaultWidth = 25;
    QVERIFY(!settingsStore::save(changed));
    QCOMPARE(fileContents(conf), damaged);
    QCOMPARE(QDir(QFileInfo(conf).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

// Qt reads a private copy of the vetted lines that lives in memory: an
// unusable temporary folder changes nothing, and nothing is left there.
void tst_settingsrobustness::temporaryFolderIsNotNeeded_data()
{
    QTest::addColumn<QByteArray>("temporaryFolder");

    QTest::newRow("not a folder") << QByteArray("/proc/self/status");
    QTest::newRow("not writable") << QByteArray("/proc/self");
    QTest::newRow("missing") << QByteArray("/nonexistent/tmp");
}

void tst_settingsrobustness::temporaryFolderIsNotNeeded()
{
    QFETCH(QByteArray, temporaryFolder);
    const QByteArray damaged = "[General]\n" + nineKeys + "shape=" + crashingRecord + "\nshape=ok\n";
    writeConf(damaged);
    const QByteArray cleaned = vetSettingsText(damaged).kept;

    qputenv("TMPDIR", temporaryFolder);
    compareNine(settingsStore::load(), {});
    QCOMPARE(fileContents(confPath()), cleaned);
    QCOMPARE(fileContents(confPath() + QStringLiteral(".damaged")), damaged);
    storedSettings changed = nineValues();
    changed.defaultWidth = 25;
    QVERIFY(settingsStore::save(changed));
    QCOMPARE(settingsStore::load().defaultWidth, 25);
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
    const writeOutcome written = settingsStore::save(changed);
    QVERIFY(!written);
    QVERIFY(!written.reason.isEmpty());

    // Nothing reached the disk, so the next start reads the defaults.
    const QFileInfo conf(settingsFile::userFilePath());
    QVERIFY(!conf.isFile());
    if (blocker == QLatin1String("folder at file"))
        QVERIFY(QDir(conf.filePath()).isEmpty());
    else if (blocker == QLatin1String("file at folder"))
        QCOMPARE(QFileInfo(conf.path()).size(), qint64(0));
    compareNine(settingsStore::load(), allKeyNames());
}

QTEST_MAIN(tst_settingsrobustness)
#include "tst_settingsrobustness.moc"
