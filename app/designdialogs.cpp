/*
 * Builds the designer's two small dialogs, one for the size of a new design and one for the
 * credits saved with it. Each puts labelled boxes above an OK and Cancel row from a shared helper,
 * which ties those buttons to accept and reject. Nothing is kept outside the boxes: the getters
 * read what they hold at that moment, so a caller runs the dialog first and then asks.
 */
#include "designdialogs.h"

#include "cluetypes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QDialogButtonBox *okAndCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The range comes before the value because setValue clamps to the range in force: a new spin box
// holds 0 to 99, so a larger size set first would be cut to 99. A value below 1 shows as 1.
QSpinBox *lineCellsBox(QDialog *dialog, const char *name, int value)
{
    auto *box = new QSpinBox(dialog);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, maximumLineCells);
    box->setValue(value);
    return box;
}

} // namespace

designSizeDialog::designSizeDialog(QWidget *parent, int columns, int rows)
    : QDialog(parent), columnsBox(lineCellsBox(this, "columnsBox", columns)),
      rowsBox(lineCellsBox(this, "rowsBox", rows))
{
    auto *form = new QFormLayout;
    form->addRow(tr("Columns"), columnsBox);
    form->addRow(tr("Rows"), rowsBox);
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->addLayout(form);
    dialogLayout->addWidget(okAndCancel(this));
    setWindowTitle(tr("Design a puzzle"));
}

int designSizeDialog::columns() const
{
    return columnsBox->value();
}

int designSizeDialog::rows() const
{
    return rowsBox->value();
}

// A property is one line of the file: a line end typed or pasted into a
// box would end it early, so the boxes hold one line each.
designCreditsDialog::designCreditsDialog(QWidget *parent, const designCredits &credits)
    : QDialog(parent), titleEdit(new QLineEdit(credits.title, this)), authorEdit(new QLineEdit(credits.author, this)),
      licenceEdit(new QLineEdit(credits.licence, this))
{
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    authorEdit->setObjectName(QStringLiteral("authorEdit"));
    licenceEdit->setObjectName(QStringLiteral("licenceEdit"));
    auto *form = new QFormLayout;
    form->addRow(tr("Title"), titleEdit);
    form->addRow(tr("Author"), authorEdit);
    form->addRow(tr("Licence"), licenceEdit);
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->addLayout(form);
    dialogLayout->addWidget(okAndCancel(this));
    setWindowTitle(tr("Save design"));
}

designCredits designCreditsDialog::credits() const
{
    // Trimming makes a box of blanks an empty string, which designerWindow::design() leaves out of
    // the file.
    return {titleEdit->text().trimmed(), authorEdit->text().trimmed(), licenceEdit->text().trimmed()};
}
