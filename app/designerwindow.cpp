/*
 * Puts a drawing board in a dialog and keeps a verdict on its clues up to date. Each gameChanged
 * from the board reaches drawingChanged, which hands the picture to the judge; the judging runs on
 * a thread of its own, and the judged signal brings the answer back to showVerdict on the window's
 * thread. design() builds the clue file afresh from the picture and the credits, so what is saved
 * and what is played come from the same data. Key events are offered to the board before the
 * dialog handles them.
 */
#include "designerwindow.h"

#include "boardkeys.h"
#include "errortext.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "undobuttons.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString gradeText(puzzlegrade grade)
{
    switch (grade) {
    case puzzlegrade::easy:
        return designerWindow::tr("Easy");
    case puzzlegrade::medium:
        return designerWindow::tr("Medium");
    case puzzlegrade::hard:
        return designerWindow::tr("Hard");
    case puzzlegrade::expert:
        break;
    }
    // Expert is returned after the switch, so that every path through the function returns a text.
    return designerWindow::tr("Expert");
}

// A file property is one line.
std::string oneLine(const QString &text)
{
    QString line = text;
    // Each character is replaced on its own, so a Windows line end leaves two spaces: "a\r\nb"
    // becomes "a  b".
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toStdString();
}

} // namespace

// The board is drawn in the "left and right click" mode whatever the
// player plays in: a stroke that starts on a solid cell clears, so a
// single button (or a tap) both draws and erases, and no state buttons
// are needed.
designerWindow::designerWindow(QWidget *parent, int columns, int rows, const displaySettings &display)
    : QDialog(parent), drawing(std::make_unique<nonogame>()), columnCount(columns)
{
    setWindowTitle(tr("Puzzle designer"));
    drawing->setColors(display);
    drawing->setClickMode(0);

    const undoButtons history = makeUndoButtons(this);
    undoButton = history.undo;
    redoButton = history.redo;
    auto *controls = new QHBoxLayout;
    controls->setAlignment(Qt::AlignLeft);
    controls->addWidget(undoButton);
    controls->addWidget(redoButton);

    auto *boardWidget = new QWidget;
    drawing->layout()->setContentsMargins(0, 0, 0, 0);
    // setLayout hands the layout and the widgets in it to boardWidget. This comes before setWidget
    // below, as QScrollArea needs the layout of its widget to be in place by then.
    boardWidget->setLayout(drawing->layout());
    boardView = new QScrollArea(this);
    boardView->setObjectName(QStringLiteral("boardView"));
    boardView->setFrameShape(QFrame::NoFrame);
    // With the focus, a scroll area would use the arrow keys to scroll before the window saw them.
    boardView->setFocusPolicy(Qt::NoFocus);
    boardView->setWidgetResizable(true);
    boardView->setWidget(boardWidget);

    verdictLine = new QLabel(this);
    verdictLine->setObjectName(QStringLiteral("verdictLine"));
    verdictLine->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(Qt::Horizontal, this);
    // The action role leaves the window open after saving; the accept role of Play below closes it
    // through accepted.
    saveButton = buttons->addButton(tr("&Save puzzle file..."), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    playButton = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    playButton->setObjectName(QStringLiteral("playButton"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::released, this, &designerWindow::saveDesign);

    // As in the game's window: Space and X play the board, so no control
    // keeps the focus after a click; Tab still reaches them.
    for (QPushButton *button : {undoButton, redoButton, saveButton, playButton})
        button->setFocusPolicy(Qt::TabFocus);
    // This also reaches the Close button, which has no member of its own.
    for (QAbstractButton *button : buttons->buttons())
        button->setFocusPolicy(Qt::TabFocus);
    playButton->setAutoDefault(false);

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addLayout(controls);
    windowLayout->addWidget(boardView);
    windowLayout->addWidget(verdictLine);
    windowLayout->addWidget(buttons);

    // Connected before startDesign, so that whatever the board sends while it starts already
    // reaches the buttons and the judge.
    connect(undoButton, &QPushButton::released, drawing.get(), &nonogame::undo);
    connect(redoButton, &QPushButton::released, drawing.get(), &nonogame::redo);
    connect(drawing.get(), &nonogame::setUndo, undoButton, &QWidget::setEnabled);
    connect(drawing.get(), &nonogame::setRedo, redoButton, &QWidget::setEnabled);
    connect(drawing.get(), &nonogame::gameChanged, this, &designerWindow::drawingChanged);
    connect(&judge, &designJudge::judged, this, &designerWindow::showVerdict);
    drawing->startDesign(columns, rows);

    // Room for the whole board where the screen has it; it scrolls in what
    // is left.
    const QSize wanted = boardWidget->sizeHint() + QSize(40, 0);
    // boundedTo limits width and height separately. With 1920x1040 available the limit is
    // 1440x780, so a wanted 1540x600 becomes 1440x600. The hint is taken after startDesign, the
    // first call that tells the board its columns and rows.
    boardView->setMinimumSize(wanted.boundedTo(screen()->availableGeometry().size() * 3 / 4));
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
}

// Defined here because the header only declares nonogame, and unique_ptr needs the whole type to
// delete it. The judge is declared after the board and so goes first, waiting for its thread.
designerWindow::~designerWindow() = default;

// Runs at every change of the picture. A judging still under way is stopped by the new request, so
// during quick drawing the line keeps this text until the newest picture has its verdict.
void designerWindow::drawingChanged()
{
    verdictLine->setText(tr("Checking the clues..."));
    judge.judge(columnCount, drawing->picture());
}

void designerWindow::showVerdict()
{
    // The reference stays good here: the judge replaces its verdict only in its finished(), which
    // runs on this same thread.
    const designverdict &verdict = judge.verdict();
    switch (verdict.solutions) {
    case designsolutions::one:
        // The grade is read only when the status says there is one; a single solution can also
        // come without a grade.
        if (verdict.grade.status == gradestatus::graded)
            verdictLine->setText(tr("One solution. Grade: %1").arg(gradeText(verdict.grade.grade)));
        else
            verdictLine->setText(tr("One solution, too hard to grade."));
        break;
    case designsolutions::several:
        verdictLine->setText(tr("Several solutions: the framed cells differ between two of them."));
        drawing->showDifferingCells(verdict.differing);
        break;
    case designsolutions::none:
        verdictLine->setText(tr("No solution."));
        break;
    case designsolutions::cancelled:
        // Never told: a judging is stopped only for a newer picture.
        break;
    }
}

QString designerWindow::verdictText() const
{
    return verdictLine->text();
}

nonfile designerWindow::design() const
{
    // Clues and goal are all taken from this one puzzle, so they agree with each other.
    const nonopuzzle drawn(columnCount, drawing->picture());
    nonfile file;
    file.columnClues = drawn.columnClues();
    file.rowClues = drawn.rowClues();
    file.goal = drawn.solution();
    // The pairs refer to the members of credits and copy nothing; the keys are the property names
    // put in the file. An empty credit adds no property, but one of spaces alone does.
    const std::pair<const char *, const QString &> given[] = {
        {"title", credits.title}, {"by", credits.author}, {"license", credits.licence}};
    for (const auto &[key, value] : given) {
        if (!value.isEmpty())
            file.properties.push_back({key, oneLine(value)});
    }
    return file;
}

writeOutcome designerWindow::saveDesignAt(const QString &path) const
{
    const std::optional<std::string> bytes = writeReadableNonFile(design());
    // The text is made before the file is touched, so a design that cannot be written leaves
    // whatever is at path as it was.
    if (!bytes)
        return {false, errortext::puzzleTextTooLong()};
    return settingsFile(path).replace(QByteArray(bytes->data(), int(bytes->size())));
}

void designerWindow::saveDesign()
{
    designCreditsDialog asked(this, credits);
    if (asked.exec() != QDialog::Accepted)
        return;
    // Kept even if the file dialog is then cancelled: the next save starts from these credits, and
    // design() carries them when the puzzle is played.
    credits = asked.credits();
    // The default suffix is added to a name typed without one, so "cat" is saved as "cat.non".
    QFileDialog where(this, tr("Save puzzle file"));
    where.setObjectName(QStringLiteral("puzzleFileDialog"));
    where.setAcceptMode(QFileDialog::AcceptSave);
    where.setNameFilters({tr("Nonogram clue files (*.non)"), tr("All files (*)")});
    where.setDefaultSuffix(QStringLiteral("non"));
    if (where.exec() != QDialog::Accepted || where.selectedFiles().isEmpty())
        return;
    const QString path = where.selectedFiles().constFirst();
    // A failed save leaves the window open with its picture and credits, so the player can try
    // another place.
    if (const writeOutcome written = saveDesignAt(path); !written) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setText(errortext::puzzleFileNotSaved(path, written.reason));
        box.exec();
    }
}

void designerWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a key the board does not take goes on to QDialog, which handles the usual dialog keys.
    if (!playBoardKey(*drawing, *event))
        QDialog::keyPressEvent(event);
}

void designerWindow::keyReleaseEvent(QKeyEvent *event)
{
    // Unlike a press, a release goes to both the board and the dialog.
    releaseBoardKey(*drawing, *event);
    QDialog::keyReleaseEvent(event);
}
