#ifndef CLUETEXT_H
#define CLUETEXT_H

#include "cluetypes.h"

#include <QColor>
#include <QString>

#include <vector>

// The texts of the board's clue labels.

// A column's numbers, one above the other.
QString columnClueText(const cluelist &clues);
// A row's numbers side by side, each followed by two spaces.
QString rowClueText(const cluelist &clues);

// A clue whose numbers the marks have settled shows them struck through in
// a grey; a column's numbers stand one above the other, a row's side by
// side, each followed by two spaces, as in the plain text.
QString finishedClueText(const cluelist &clues, const std::vector<bool> &done, bool column, const QColor &grey);

#endif
