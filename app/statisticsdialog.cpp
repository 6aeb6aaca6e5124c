/*
 * Builds the whole statistics window in its constructor: a line for the daily puzzle, then a table
 * filled from the records, or a short notice when there are none. The records are turned into text
 * at once, so an open dialog does not follow later changes. The daily line and the rows measure
 * current streaks against the same date.
 */
#include "statisticsdialog.h"

#include "recordtext.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A time, or a dash until a game is solved without help.
QString timeOrDash(const std::optional<std::int64_t> &milliseconds)
{
    // Tests for presence, not value: a stored time of 0 still shows as a time.
    return milliseconds ? recordtext::time(*milliseconds) : QStringLiteral("\u2013");
}

} // namespace

statisticsDialog::statisticsDialog(QWidget *parent, const gamerecords &records, const calendardate &today)
    : QDialog(parent)
{
    setWindowTitle(tr("Statistics"));

    dailyLine = new QLabel(tr("Puzzle of the day: current streak %1, best streak %2")
                               .arg(records.daily.current(today))
                               .arg(records.daily.best),
                           this);
    dailyLine->setObjectName(QStringLiteral("dailyLine"));

    // The row count is set up front because setItem() places nothing outside the table; the 7 must
    // match the header labels and the cells list below.
    table = new QTableWidget(int(records.bySize.size()), 7, this);
    table->setObjectName(QStringLiteral("statisticsTable"));
    table->setHorizontalHeaderLabels({tr("Size"), tr("Grade"), tr("Solved"), tr("Best time"), tr("Median time"),
                                      tr("Current streak"), tr("Best streak")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    int row = 0;
    for (const auto &[key, record] : records.bySize) {
        const QStringList cells{tr("%1 x %2").arg(key.columns).arg(key.rows),
                                recordtext::grade(key.grade),
                                QString::number(record.solved),
                                timeOrDash(record.bestTime()),
                                timeOrDash(record.medianTime()),
                                QString::number(record.days.current(today)),
                                QString::number(record.days.best)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    // Widths come from the cell texts, so this has to follow the fill.
    table->resizeColumnsToContents();

    auto *nothingYet = new QLabel(tr("No puzzle solved yet."), this);
    nothingYet->setVisible(records.bySize.empty());
    table->setVisible(!records.bySize.empty());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so it emits rejected(), not accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(dailyLine);
    dialogLayout->addWidget(nothingYet);
    dialogLayout->addWidget(table);
    dialogLayout->addWidget(buttons);
}
