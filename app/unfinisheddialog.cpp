/*
 * Fills a tree list with the session's unfinished games and keeps each game's file path in its
 * row, so that continuing and removing both work from the selected row. fill() rebuilds the rows
 * from the session, at the start and after a removal, and ends in showButtons(), which matches the
 * buttons to the selection. Accepting only closes the dialog; chosenGame() then tells the caller
 * which file was picked.
 */
#include "unfinisheddialog.h"

#include "gamesession.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where the game's file is kept in each row.
constexpr int pathRole = Qt::UserRole;

// The share of the board's cells that hold a mark, solid or blank.
int markedPercent(const gamesnapshot &game)
{
    // Without cells there is no share to take, and the division below would be by zero.
    if (game.cells.empty())
        return 0;
    const auto marked = std::count_if(game.cells.begin(), game.cells.end(),
                                      [](cellState state) { return state != cellState::undecided; });
    // Rounds down, so 100 means every cell is marked: 899 of 900 cells give 89900 / 900 = 99.
    return int(marked * 100 / std::ptrdiff_t(game.cells.size()));
}

} // namespace

unfinishedGamesDialog::unfinishedGamesDialog(QWidget *parent, gameSession &session)
    : QDialog(parent), session(session)
{
    setWindowTitle(tr("Unfinished games"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("unfinishedList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Size"), tr("Puzzle"), tr("Marked"), tr("Last played")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &unfinishedGamesDialog::showButtons);
    // Double-clicking a row, or Enter on it where the platform activates items so, acts as
    // Continue.
    connect(list, &QTreeWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    continueButton = buttons->addButton(tr("&Continue"), QDialogButtonBox::AcceptRole);
    continueButton->setObjectName(QStringLiteral("continueButton"));
    // The action role neither accepts nor rejects, so the dialog stays open after a removal.
    removeButton = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeAllButton = buttons->addButton(tr("Remove &all"), QDialogButtonBox::ActionRole);
    removeAllButton->setObjectName(QStringLiteral("removeAllButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(removeButton, &QPushButton::released, this, &unfinishedGamesDialog::removeChosen);
    connect(removeAllButton, &QPushButton::released, this, &unfinishedGamesDialog::removeAll);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Comes after the buttons are made, since fill() enables or disables them through
    // showButtons().
    fill();
    resize(560, 320);
}

void unfinishedGamesDialog::fill()
{
    list->clear();
    for (const gameStore::keptGame &kept : session.unfinishedGames()) {
        const gamesnapshot &game = kept.game.game;
        const QString puzzle =
            kept.game.code.empty() ? tr("A puzzle from a file") : QString::fromStdString(kept.game.code);
        auto *item = new QTreeWidgetItem(
            list, {tr("%1 x %2").arg(game.columns).arg(game.rows), puzzle, tr("%1 %").arg(markedPercent(game)),
                   QLocale().toString(kept.lastPlayed, QLocale::ShortFormat)});
        item->setData(0, pathRole, kept.path);
    }
    // Selecting the top row lets Continue work at once, also after a removal has rebuilt the list.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    showButtons();
}

void unfinishedGamesDialog::showButtons()
{
    const bool chosen = !list->selectedItems().isEmpty();
    continueButton->setEnabled(chosen);
    removeButton->setEnabled(chosen);
    removeAllButton->setEnabled(list->topLevelItemCount() > 0);
}

// Empty when no row is selected, which removeChosen() takes as nothing to do.
QString unfinishedGamesDialog::chosenGame() const
{
    const QList<QTreeWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(0, pathRole).toString();
}

bool unfinishedGamesDialog::confirm(const QString &question)
{
    QMessageBox box(this);
    box.setText(question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Enter pressed by habit cancels, and so does closing the box with Escape.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void unfinishedGamesDialog::removeChosen()
{
    const QString chosen = chosenGame();
    if (chosen.isEmpty() || !confirm(tr("Remove this game for good?")))
        return;
    session.removeGame(chosen);
    fill();
}

void unfinishedGamesDialog::removeAll()
{
    if (!confirm(tr("Remove all %1 unfinished games for good?").arg(list->topLevelItemCount())))
        return;
    // Removes the games listed here, by their stored paths; the rows stay until fill(), so the
    // indices hold throughout the loop.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        session.removeGame(list->topLevelItem(row)->data(0, pathRole).toString());
    fill();
}
