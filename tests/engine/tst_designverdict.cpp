#include "designverdict.h"

#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "puzzlefixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(designsolutions)
Q_DECLARE_METATYPE(puzzlegrade)

// The designer's verdict on pictures as a player draws them: one solution
// with its grade, several with the cells two of them differ in.
class tst_designverdict : public QObject
{
    Q_OBJECT

private slots:
    void verdictFollowsThePicture_data();
    void verdictFollowsThePicture();
    void aStopEndsTheJudging();
};

void tst_designverdict::verdictFollowsThePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<designsolutions>("solutions");
    QTest::addColumn<puzzlegrade>("grade");
    // Cells two solutions differ in, as a picture; empty unless several.
    QTest::addColumn<QString>("differing");

    QTest::newRow("blank board") << "...|...|..." << designsolutions::one << puzzlegrade::easy << "";
    QTest::newRow("full board") << "###|###|###" << designsolutions::one << puzzlegrade::easy << "";
    QTest::newRow("diagonal of two") << "#.|.#" << designsolutions::several << puzzlegrade::easy << "##|##";
    // A stroke that fills in a corner settles it.
    QTest::newRow("diagonal and a corner") << "##.|.#.|..." << designsolutions::one << puzzlegrade::hard << "";
    // Only the square in the top left can swap.
    QTest::newRow("diagonal in a corner")
        << "#..|.#.|..." << designsolutions::several << puzzlegrade::easy << "##.|##.|...";
    QTest::newRow("expert 6 x 6") << ".##..#|###...|####..|..###.|...##.|....##" << designsolutions::one
                                  << puzzlegrade::expert << "";
}

void tst_designverdict::verdictFollowsThePicture()
{
    QFETCH(QString, picture);
    QFETCH(designsolutions, solutions);
    QFETCH(puzzlegrade, grade);
    QFETCH(QString, differing);

    const puzzlefixture drawn(picture);
    const designverdict verdict = judgeDesign(drawn.columns, drawn.grid);
    QCOMPARE(verdict.solutions, solutions);
    if (solutions == designsolutions::several) {
        QCOMPARE(verdict.differing, puzzlefixture(differing).grid);
        return;
    }
    QVERIFY(verdict.differing.empty());
    QCOMPARE(verdict.grade.status, gradestatus::graded);
    QCOMPARE(verdict.grade.grade, grade);
}

void tst_designverdict::aStopEndsTheJudging()
{
    // An expert puzzle: its count and its grade each take the complete
    // solver a few thousand line solver runs.
    const decodedpuzzle expert = puzzleFromCode("20x20-E-3850JV3-K");
    QCOMPARE(expert.error, codeerror::none);
    const std::vector<linemask> &picture = expert.puzzle->solution();
    QCOMPARE(judgeDesign(20, picture).solutions, designsolutions::one);
    int asked = 0;
    const designverdict verdict = judgeDesign(20, picture, [&asked] { return ++asked > 1; });
    QVERIFY(asked > 1);
    QCOMPARE(verdict.solutions, designsolutions::cancelled);
    QVERIFY(verdict.differing.empty());
}

QTEST_APPLESS_MAIN(tst_designverdict)
#include "tst_designverdict.moc"
