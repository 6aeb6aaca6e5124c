// Replays every kept fuzz input (the seeds and each input that once failed)
// through the same checks as the fuzz targets, in the normal test run.
#include "completesolvercheck.h"
#include "linesolvercheck.h"
#include "nonfilecheck.h"
#include "recordscheck.h"
#include "savedgamecheck.h"
#include "settingsfilecheck.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

// Qt Test pairs each test slot with the slot of the same name ending in _data and calls it once
// for each row that one adds. A new fuzz target needs both slots, and its folder name goes to
// addInputRows.
class tst_fuzzregressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesolverInput_data();
    void linesolverInput();
    void completesolverInput_data();
    void completesolverInput();
    void settingsInput_data();
    void settingsInput();
    void savedgameInput_data();
    void savedgameInput();
    void nonfileInput_data();
    void nonfileInput();
    void pbnxmlInput_data();
    void pbnxmlInput();
    void recordsInput_data();
    void recordsInput();

private:
    // One row per file in the seed and regression folders of target.
    static void addInputRows(const QString &target);
    // The whole file as bytes; a file that cannot be read ends the program.
    static QByteArray contents(const QString &path);

    // Shared by the settings rows; each call of check clears the settings folder first, so no row
    // sees the files of the one before.
    std::unique_ptr<settingsfilecheck> settingsCheck;
};

void tst_fuzzregressions::initTestCase()
{
    settingsCheck = std::make_unique<settingsfilecheck>();
}

// The rows hold paths, not contents, so each file is read when its own row runs.
void tst_fuzzregressions::addInputRows(const QString &target)
{
    QTest::addColumn<QString>("path");
    int rows = 0;
    // The folder goes into the row name too, which tells apart files of the same name in corpus
    // and regressions.
    for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
        // FUZZ_INPUT_DIR must be a string literal, as it is joined to the next one at compile
        // time. For "records" the two folders are corpus/records and regressions/records below it.
        const QDir dir(QStringLiteral(FUZZ_INPUT_DIR "/%1/%2").arg(folder, target));
        // Sorting by name keeps the order of rows the same between runs. A folder that does not
        // exist gives an empty list, so one of the two may be absent.
        const auto files = dir.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + file.fileName())) << file.filePath();
            ++rows;
        }
    }
    // A misspelt target or a wrong input folder stops the program here; otherwise the test would
    // replay nothing.
    if (rows == 0)
        qFatal("no kept inputs for %s under %s", qPrintable(target), FUZZ_INPUT_DIR);
}

// Stopping matters here: an empty array is a valid input to the checks, so returning one for an
// unreadable file could pass as a replay.
QByteArray tst_fuzzregressions::contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void tst_fuzzregressions::linesolverInput_data()
{
    addInputRows(QStringLiteral("linesolver"));
}

void tst_fuzzregressions::linesolverInput()
{
    QFETCH(QString, path);
    // The array has to outlive the check, which gets a bare pointer into it. The size travels
    // along, so zero bytes inside the input do not cut it short.
    const QByteArray input = contents(path);
    const std::string failure =
        checkLineSolver(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

void tst_fuzzregressions::completesolverInput_data()
{
    addInputRows(QStringLiteral("completesolver"));
}

void tst_fuzzregressions::completesolverInput()
{
    QFETCH(QString, path);
    const QByteArray input = contents(path);
    const std::string failure = checkCompleteSolver(reinterpret_cast<const std::uint8_t *>(input.constData()),
                                                    std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

void tst_fuzzregressions::settingsInput_data()
{
    addInputRows(QStringLiteral("settings"));
}

void tst_fuzzregressions::settingsInput()
{
    // Unlike the other checks, this one takes a QByteArray and returns a QString, so neither a
    // cast nor a std::string is needed.
    QFETCH(QString, path);
    const QString failure = settingsCheck->check(contents(path));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_fuzzregressions::nonfileInput_data()
{
    addInputRows(QStringLiteral("nonfile"));
}

void tst_fuzzregressions::nonfileInput()
{
    QFETCH(QString, path);
    const QByteArray input = contents(path);
    const std::string failure =
        checkNonFile(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

void tst_fuzzregressions::pbnxmlInput_data()
{
    addInputRows(QStringLiteral("pbnxml"));
}

void tst_fuzzregressions::pbnxmlInput()
{
    QFETCH(QString, path);
    const QByteArray input = contents(path);
    const std::string failure =
        checkPbnXml(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

void tst_fuzzregressions::savedgameInput_data()
{
    addInputRows(QStringLiteral("savedgame"));
}

void tst_fuzzregressions::savedgameInput()
{
    QFETCH(QString, path);
    const QByteArray input = contents(path);
    const std::string failure =
        checkSavedGame(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

void tst_fuzzregressions::recordsInput_data()
{
    addInputRows(QStringLiteral("records"));
}

void tst_fuzzregressions::recordsInput()
{
    QFETCH(QString, path);
    const QByteArray input = contents(path);
    const std::string failure =
        checkRecords(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    QVERIFY2(failure.empty(), failure.c_str());
}

// QTEST_MAIN creates the application object before the tests run, which the constructor of
// settingsfilecheck requires. The moc output is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(tst_fuzzregressions)
#include "tst_fuzzregressions.moc"
