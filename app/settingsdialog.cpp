/*
 * Builds the settings form from the values passed in, lets the user edit them and returns the
 * result through getters; nothing is saved here. Colours and cell size go into the display copy as
 * soon as their slots run, while the sizes, click mode and grey checkbox stay in their widgets
 * until a getter reads them. The constructor sizes and paints the swatches once all five exist,
 * then lays everything out. Changing the cell size also resizes the swatches and the dialog, and a
 * reset takes the same path.
 */
#include "settingsdialog.h"

#include "nonobutton_base.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>

// Widgets are created in the order the focus should visit them.
settingsDialog::settingsDialog(QWidget *parent, int columns, int rows, displaySettings display,
                               int clickMode)
    : QDialog(parent), columns(columns), rows(rows), display(display)
{
    columnsBox = new QSpinBox(this);
    columnsBox->setObjectName(QStringLiteral("columnsBox"));
    rowsBox = new QSpinBox(this);
    rowsBox->setObjectName(QStringLiteral("rowsBox"));
    // The range comes before the value because a spin box clamps setValue() to its current range,
    // which starts as 0 to 99. A size outside the limits is therefore shown, and later returned,
    // as the nearest limit.
    columnsBox->setRange(settingsStore::minimumSize, settingsStore::maximumSize);
    rowsBox->setRange(settingsStore::minimumSize, settingsStore::maximumSize);
    columnsBox->setValue(this->columns);
    rowsBox->setValue(this->rows);

    rowsLabel = new QLabel(tr("Default Rows"), this);
    columnsLabel = new QLabel(tr("Columns"), this);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(rowsLabel);
    sizeRow->addWidget(rowsBox);
    sizeRow->addWidget(columnsLabel);
    sizeRow->addWidget(columnsBox);

    clickModeLabel = new QLabel(tr("Click mode"), this);
    clickModeList = new QComboBox(this);
    clickModeList->setObjectName(QStringLiteral("clickModeList"));
    // The position in the list is the click mode itself: 0 for both buttons, 1 for left click or
    // tap. Reordering the items would change what a stored number means.
    clickModeList->addItem(tr("left and right click"));
    clickModeList->addItem(tr("left click or tap"));
    clickModeList->setCurrentIndex(clickMode);
    auto *clickModeRow = new QHBoxLayout;
    clickModeRow->addWidget(clickModeLabel);
    clickModeRow->addWidget(clickModeList);

    fieldSizeBox = new QSpinBox(this);

    fieldSizeBox->setObjectName(QStringLiteral("fieldSizeBox"));
    fieldSizeBox->setRange(settingsStore::minimumFieldSize, settingsStore::maximumFieldSize);
    fieldSizeBox->setValue(this->display.fieldSize);
    fieldSizeLabel = new QLabel(tr("Puzzle field size: "), this);
    // Connected only now, so that setting the initial value stores nothing.
    connect(fieldSizeBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &settingsDialog::setFieldSize);

    solidLabel = new QLabel(tr("\"Solid\" color"), this);
    solidSwatch = new nonobutton_base(this);
    solidSwatch->setObjectName(QStringLiteral("solidSwatch"));
    connect(solidSwatch, &QPushButton::released, this, &settingsDialog::setSolid);
    blankLabel = new QLabel(tr("\"Blank\" mark color"), this);
    blankSwatch = new nonobutton_base(this);
    blankSwatch->setObjectName(QStringLiteral("blankSwatch"));
    connect(blankSwatch, &QPushButton::released, this, &settingsDialog::setBlank);
    undecidedLabel = new QLabel(tr("Undecided field color"), this);
    undecidedSwatch = new nonobutton_base(this);
    undecidedSwatch->setObjectName(QStringLiteral("undecidedSwatch"));
    connect(undecidedSwatch, &QPushButton::released, this, &settingsDialog::setUndecided);
    hintSolidLabel = new QLabel(tr("Hint \"Solid\" color"), this);
    hintSolidSwatch = new nonobutton_base(this);
    hintSolidSwatch->setObjectName(QStringLiteral("hintSolidSwatch"));
    connect(hintSolidSwatch, &QPushButton::released, this, &settingsDialog::setHintSolid);
    hintBlankLabel = new QLabel(tr("Hint \"Blank\" color"), this);
    hintBlankSwatch = new nonobutton_base(this);
    hintBlankSwatch->setObjectName(QStringLiteral("hintBlankSwatch"));
    connect(hintBlankSwatch, &QPushButton::released, this, &settingsDialog::setHintBlank);

    // Both helpers use all five swatch pointers, so they can run only after the last swatch has
    // been created.
    resizeSwatches(this->display.fieldSize);
    paintSwatches();

    // Made without a parent, like the other layouts here; adding it to dialogLayout and installing
    // that one hands over the ownership.
    auto *grid = new QGridLayout;
    grid->addWidget(fieldSizeLabel, 0, 0);
    grid->addWidget(fieldSizeBox, 0, 1);
    grid->addWidget(solidLabel, 1, 0);
    grid->addWidget(solidSwatch, 1, 1);
    grid->addWidget(blankLabel, 2, 0);
    grid->addWidget(blankSwatch, 2, 1);
    grid->addWidget(undecidedLabel, 3, 0);
    grid->addWidget(undecidedSwatch, 3, 1);
    grid->addWidget(hintSolidLabel, 4, 0);
    grid->addWidget(hintSolidSwatch, 4, 1);
    grid->addWidget(hintBlankLabel, 5, 0);
    grid->addWidget(hintBlankSwatch, 5, 1);

    resetButton = new QPushButton(tr("Reset to defaults"), this);

    resetButton->setObjectName(QStringLiteral("resetButton"));
    connect(resetButton, &QPushButton::released, this, &settingsDialog::reset);

    // Return presses OK whatever was clicked last: a swatch or "Reset to
    // defaults" neither keeps the focus after a click nor, when the Tab key
    // gave it the focus, takes Return from OK (only Space presses it then).
    for (QPushButton *button : std::initializer_list<QPushButton *>{solidSwatch, blankSwatch, undecidedSwatch,
                                                                    hintSolidSwatch, hintBlankSwatch, resetButton}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
    }

    greyFinishedCluesBox = new QCheckBox(tr("Grey out finished clues"), this);
    greyFinishedCluesBox->setObjectName(QStringLiteral("greyFinishedCluesBox"));
    greyFinishedCluesBox->setChecked(this->display.greyFinishedClues);

    // The one widget created without a parent. It gets the dialog as its parent when setLayout()
    // installs the layout that holds it.
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *dialogLayout = new QVBoxLayout;
    dialogLayout->addLayout(sizeRow);
    dialogLayout->addLayout(grid);
    dialogLayout->addLayout(clickModeRow);
    dialogLayout->addWidget(resetButton);
    dialogLayout->addWidget(greyFinishedCluesBox);
    dialogLayout->addWidget(buttonBox);
    // The layout has to be in place before setFieldSize() can run, since that slot calls
    // layout()->activate().
    setLayout(dialogLayout);

    setWindowTitle(tr("Settings"));
}

settingsDialog::~settingsDialog() = default;

// Reads the spin box, because the columns member still holds the value the dialog was opened with.
int settingsDialog::getColumns() const
{
    return columnsBox->value();
}

// As with the columns, the rows member is not updated by editing.
int settingsDialog::getRows() const
{
    return rowsBox->value();
}

int settingsDialog::getClickMode() const
{
    return clickModeList->currentIndex();
}

// The colour and cell size slots have already written to display, but the checkbox has no slot, so
// its state is added to a copy here.
displaySettings settingsDialog::getDisplaySettings() const
{
    displaySettings chosen = display;
    chosen.greyFinishedClues = greyFinishedCluesBox->isChecked();
    return chosen;
}

// The five colour slots work alike: the picker starts on the present colour and blocks until it
// closes, then the result is stored and the swatch repainted. After a cancelled pick the same
// colour is simply set again.
void settingsDialog::setSolid()
{
    display.solid = pickColor(display.solid);
    solidSwatch->setColor(display.solid, QString());
}

void settingsDialog::setBlank()
{
    display.blank = pickColor(display.blank);
    blankSwatch->setColor(display.blank, QString());
}

void settingsDialog::setUndecided()
{
    display.undecided = pickColor(display.undecided);
    undecidedSwatch->setColor(display.undecided, QString());
}

void settingsDialog::setHintSolid()
{
    display.hintSolid = pickColor(display.hintSolid);
    hintSolidSwatch->setColor(display.hintSolid, QString());
}

void settingsDialog::setHintBlank()
{
    display.hintBlank = pickColor(display.hintBlank);
    hintBlankSwatch->setColor(display.hintBlank, QString());
}

// The dialog follows the swatches' size both ways: smaller swatches leave
// no empty band below them.
void settingsDialog::setFieldSize()
{
    // Stored before anything is resized, so that getDisplaySettings() agrees with what the
    // swatches show. This runs for each change of the spin box, whether typed, stepped or made by
    // reset().
    display.fieldSize = fieldSizeBox->value();
    resizeSwatches(display.fieldSize);
    // A layout normally recalculates later, from the event loop. Forcing it now lets adjustSize()
    // work with the new swatch sizes instead of the old ones.
    layout()->activate();
    adjustSize();
}

// Changes only the form and the display copy, so Cancel still discards a reset.
void settingsDialog::reset()
{
    columnsBox->setValue(settingsStore::defaultSize);
    rowsBox->setValue(settingsStore::defaultSize);
    const displaySettings defaults = settingsStore::defaultDisplay();
    // The colours are copied one by one rather than assigning the whole struct, because the cell
    // size has to go through its spin box and the checkbox is the source for the grey setting.
    display.solid = defaults.solid;
    display.blank = defaults.blank;
    display.undecided = defaults.undecided;
    display.hintSolid = defaults.hintSolid;
    display.hintBlank = defaults.hintBlank;
    // A changed value emits valueChanged, and setFieldSize() then updates display and resizes the
    // swatches and the dialog. If the box already holds the default, no signal comes and none is
    // needed.
    fieldSizeBox->setValue(defaults.fieldSize);
    // Setting the spin box resizes the swatches but does not recolour them, so the new colours
    // need this call.
    paintSwatches();
}

QColor settingsDialog::pickColor(QColor current)
{
    const QColor picked = QColorDialog::getColor(current, this);
    // QColorDialog reports a cancel as an invalid colour, which must not reach display or a
    // swatch.
    return picked.isValid() ? picked : current;
}

void settingsDialog::resizeSwatches(int size)
{
    solidSwatch->setSize(size);
    blankSwatch->setSize(size);
    undecidedSwatch->setSize(size);
    hintSolidSwatch->setSize(size);
    hintBlankSwatch->setSize(size);
}

// Brings all the swatches in line with display at once, for the first showing and after a reset; a
// single pick repaints just its own swatch.
void settingsDialog::paintSwatches()
{
    solidSwatch->setColor(display.solid, QString());
    blankSwatch->setColor(display.blank, QStringLiteral("X"));
    undecidedSwatch->setColor(display.undecided, QString());
    hintSolidSwatch->setColor(display.hintSolid, QString());
    hintBlankSwatch->setColor(display.hintBlank, QString());
}
