#include "dimensiondialog.h"

#include "boardsize.h"
#include "recordtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The columns box is created before the rows box so that it takes the focus
// first, although it sits on the right.
dimensionDialog::dimensionDialog(QWidget *parent, int *columns, int *rows, gradechoice difficulty)
    : QDialog(parent), columnsSource(columns), rowsSource(rows)
{
    columnsBox = new QSpinBox(this);
    columnsBox->setObjectName(QStringLiteral("columnsBox"));
    rowsBox = new QSpinBox(this);
    rowsBox->setObjectName(QStringLiteral("rowsBox"));
    columnsBox->setRange(boardsize::minimum, boardsize::maximum);
    rowsBox->setRange(boardsize::minimum, boardsize::maximum);
    columnsBox->setValue(*columnsSource);
    rowsBox->setValue(*rowsSource);

    rowsLabel = new QLabel(tr("Rows"), this);
    columnsLabel = new QLabel(tr("Columns"), this);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(rowsLabel);
    sizeRow->addWidget(rowsBox);
    sizeRow->addWidget(columnsLabel);
    sizeRow->addWidget(columnsBox);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal);

    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The choices in the order of gradechoice, each holding its value.
    difficultyBox = new QComboBox(this);
    difficultyBox->setObjectName(QStringLiteral("difficultyBox"));
    for (gradechoice choice : {gradechoice::any, gradechoice::easy, gradechoice::medium, gradechoice::hard,
                               gradechoice::expert})
        difficultyBox->addItem(recordtext::choice(choice), int(choice));
    difficultyBox->setCurrentIndex(difficultyBox->findData(int(difficulty)));
    auto *difficultyLabel = new QLabel(tr("Difficulty"), this);
    difficultyLabel->setBuddy(difficultyBox);
    auto *difficultyRow = new QHBoxLayout;
    difficultyRow->addWidget(difficultyLabel);
    difficultyRow->addWidget(difficultyBox, 1);

    auto *dialogLayout = new QVBoxLayout;
    dialogLayout->addLayout(sizeRow);
    dialogLayout->addLayout(difficultyRow);
    dialogLayout->addWidget(buttonBox);
    setLayout(dialogLayout);
    // Tab still goes from the sizes to OK, as it did before there was a
    // choice; the choice comes after OK.
    setTabOrder(buttonBox->button(QDialogButtonBox::Ok), difficultyBox);

    setWindowTitle(tr("Puzzle dimensions"));
}

dimensionDialog::~dimensionDialog() = default;

int dimensionDialog::getColumns() const
{
    return columnsBox->value();
}

int dimensionDialog::getRows() const
{
    return rowsBox->value();
}

gradechoice dimensionDialog::getDifficulty() const
{
    return gradechoice(difficultyBox->currentData().toInt());
}
