#include "dimensiondialog.h"

#include "boardsize.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

// The columns box is created before the rows box so that it takes the focus
// first, although it sits on the right.
dimensionDialog::dimensionDialog(QWidget *parent, int *columns, int *rows)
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

    auto *dialogLayout = new QVBoxLayout;
    dialogLayout->addLayout(sizeRow);
    dialogLayout->addWidget(buttonBox);
    setLayout(dialogLayout);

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
