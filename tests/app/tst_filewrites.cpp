#include "failingwrites.h"
#include "settingsfile.h"

#include <QTemporaryDir>
#include <QtTest>

// Every file the game writes is replaced whole or left byte for byte as it
// was, and the caller learns which: here the writes fail for real.
class tst_filewrites : public QObject
{
    Q_OBJECT

private slots:
    void replacesWhole();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
};

namespace {

const QByteArray earlier = "the file as it was\n";
// Larger than every limit below, and than a buffer QSaveFile fills first.
const QByteArray replacement(32 * 1024, 'n');

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

void tst_filewrites::replacesWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("deeper/file"));
    const writeOutcome written = settingsFile(path).replace(replacement);
    QVERIFY(written);
    QVERIFY(written.reason.isEmpty());
    QCOMPARE(contentsOf(path), replacement);
}

void tst_filewrites::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<QString>("failure");

    QTest::newRow("file-size limit") << QStringLiteral("limit");
    QTest::newRow("folder is a file") << QStringLiteral("not a folder");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("full disk") << QStringLiteral("full");
}

void tst_filewrites::failedWriteKeepsTheFile()
{
    QFETCH(QString, failure);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("file"));
    const auto keep = [&] {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size();
    };

    std::unique_ptr<fileSizeLimit> limit;
    std::unique_ptr<smallFileSystem> small;
    QString target = path;
    if (failure == QLatin1String("limit")) {
        QVERIFY(keep());
        limit = std::make_unique<fileSizeLimit>(4096);
        QVERIFY(limit->isApplied());
    } else if (failure == QLatin1String("not a folder")) {
        QVERIFY(keep());
        target = path + QStringLiteral("/inside");
    } else if (geteuid() != 0) {
        // Without root, a folder without write permission stands in for a
        // read-only file system; a full one needs a mount.
        if (failure == QLatin1String("full"))
            QSKIP("a full file system is mounted only as root");
        QVERIFY(keep());
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        small = std::make_unique<smallFileSystem>(
            folder.path(), path, earlier,
            failure == QLatin1String("full") ? smallFileSystem::state::full : smallFileSystem::state::readOnly);
        if (!small->isReady())
            QSKIP("mounting a small file system was refused here");
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const writeOutcome written = settingsFile(target).replace(replacement);
    limit.reset();
    QVERIFY(!written);
    QVERIFY(!written.reason.isEmpty());
    QCOMPARE(contentsOf(path), earlier);
    // No temporary file is left beside it either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(tst_filewrites)
#include "tst_filewrites.moc"
