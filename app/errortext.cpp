/*
 * Turns error values, paths and reasons into the sentences a player reads, all translated in one
 * context. The functions keep no state and show nothing themselves; callers put the text in a
 * message box, a refused outcome or a signal. Some results are only parts of a sentence:
 * clueFile's text is set into notAPuzzleFile's, and puzzleTextTooLong serves as the reason inside
 * puzzleFileNotSaved.
 */
#include "errortext.h"

#include "boardsize.h"

#include <QCoreApplication>
#include <QDir>

namespace errortext {

namespace {

// The translation context of the sentences.
class errortext
{
    // Gives the class a static tr() without making it a QObject. Within this namespace
    // errortext::tr finds this class, not the namespace of the same name around it.
    Q_DECLARE_TR_FUNCTIONS(errortext)
};

QString shown(const QString &path)
{
    // For display only: on Windows C:/games/a.non is shown with backslashes, elsewhere the path
    // stays as it is.
    return QDir::toNativeSeparators(path);
}

} // namespace

QString puzzleCode(codeerror error)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // error without a sentence. none falls through to the null string at the end.
    switch (error) {
    case codeerror::malformed:
        return errortext::tr("This is not a puzzle code. A code looks like 15x20-0884B9F-G.");
    case codeerror::badcharacter:
        return errortext::tr("This puzzle code holds a character that no code has.");
    case codeerror::sizeoutofrange:
        return errortext::tr("This puzzle code names a size outside %1 to %2.")
            .arg(boardsize::minimum)
            .arg(boardsize::maximum);
    // A state out of range is told as a typo too, in the same words as a wrong check character.
    case codeerror::stateoutofrange:
    case codeerror::wrongcheck:
        return errortext::tr("This puzzle code has a typo: its last character does not match the rest.");
    case codeerror::notaccepted:
        return errortext::tr("This puzzle code names no puzzle that this game makes.");
    case codeerror::none:
        break;
    }
    return QString();
}

QString clueFile(const nonerror &error)
{
    const QString where = error.line > 0 ? errortext::tr("line %1: ").arg(error.line) : QString();
    switch (error.kind) {
    case nonerrorkind::toolarge:
        // Whole-number division: a limit that is not a multiple of 1024 would be shown rounded
        // down.
        return errortext::tr("the file is larger than a puzzle file can be (%1 KiB).").arg(nonMaximumBytes / 1024);
    case nonerrorkind::linetoolong:
        return where + errortext::tr("the line is too long.");
    case nonerrorkind::malformedline:
        return where + errortext::tr("after rows or columns comes a number or nothing.");
    case nonerrorkind::duplicate:
        return where + errortext::tr("this was given before.");
    case nonerrorkind::sizeoutofrange:
        // The upper bound is the one for clue files, not the boardsize range that puzzle codes are
        // held to.
        return where + errortext::tr("the size must be a number from %1 to %2.").arg(1).arg(maximumLineCells);
    case nonerrorkind::missingwidth:
        return where + errortext::tr("the width is missing.");
    case nonerrorkind::missingheight:
        return where + errortext::tr("the height is missing.");
    // Here the line is left out whatever the error holds, as a missing section has no place in the
    // file to point at.
    case nonerrorkind::missingrows:
        return errortext::tr("the rows section is missing.");
    case nonerrorkind::missingcolumns:
        return errortext::tr("the columns section is missing.");
    case nonerrorkind::toofewclues:
        return where + errortext::tr("this section has fewer clues than lines.");
    case nonerrorkind::strayclue:
        return where + errortext::tr("a clue outside a section, or one too many.");
    case nonerrorkind::notanumber:
        return where + errortext::tr("a clue holds something other than numbers, commas and spaces.");
    case nonerrorkind::zerobesideblocks:
        return where + errortext::tr("a 0 beside other numbers.");
    case nonerrorkind::cluedoesnotfit:
        return where + errortext::tr("the clue's runs do not fit the line.");
    case nonerrorkind::totalsdiffer:
        return errortext::tr("the rows and the columns have different numbers of solid cells.");
    case nonerrorkind::severalcolours:
        return where + errortext::tr("the puzzle has several colours; this game plays black-and-white puzzles.");
    case nonerrorkind::goalwrongsize:
        return where + errortext::tr("the solution given in the file does not have a cell for every square of the board.");
    case nonerrorkind::goaldoesnotfit:
        return where + errortext::tr("the solution given in the file does not match the clues.");
    case nonerrorkind::malformedxml:
        return where + errortext::tr("the XML is malformed, or nests or repeats more than a puzzle file can.");
    case nonerrorkind::notagrid:
        return where + errortext::tr("the puzzle is not a grid of squares; this game plays square-grid puzzles.");
    case nonerrorkind::nopuzzle:
        return errortext::tr("the file holds no puzzle.");
    case nonerrorkind::none:
        break;
    }
    return QString();
}

QString notAPuzzleFile(const QString &path, const nonerror &error)
{
    // Both texts go in with one arg call, which does not look for markers inside what it inserts.
    // With two chained calls a file named "a%2.non" would get the clue error put into its name.
    // The other sentences with a path and a reason do the same.
    return errortext::tr("%1 is not a puzzle this game can open: %2").arg(shown(path), clueFile(error));
}

QString unreadableFile(const QString &path)
{
    return errortext::tr("%1 cannot be read.").arg(shown(path));
}

QString noSolution()
{
    return errortext::tr("This puzzle has no solution: no grid satisfies all of its clues.");
}

QString unreadableGame(const QString &path)
{
    // This only reports. For a game that loads but cannot be played, gameSession::continueGame
    // calls gameStore::setAside before it asks for the sentence.
    return errortext::tr("The last game could not be read. The file was kept aside, unchanged, beside %1.")
        .arg(shown(path));
}

QString noUnfinishedGame()
{
    return errortext::tr("There is no unfinished game to continue.");
}

QString playedElsewhere()
{
    // Told when the game's lock is held elsewhere, before the board has tried to start the game.
    return errortext::tr("This game is being played in another window of tallyweft.");
}

QString gameNotSaved(const QString &path, const QString &reason)
{
    // The promise to try again rests on gameSession::save, which runs at each gameChanged. The
    // reason stands in brackets, so it should come without a full stop.
    return errortext::tr("Your game is not being saved: %1 cannot be written (%2). The game tries again after "
                         "every move.")
        .arg(shown(path), reason);
}

QString settingsNotSaved(const QString &path, const QString &reason)
{
    return errortext::tr("The settings could not be saved to %1 (%2). They apply until the game ends.")
        .arg(shown(path), reason);
}

QString puzzleFileNotSaved(const QString &path, const QString &reason)
{
    return errortext::tr("The puzzle could not be saved to %1 (%2).").arg(shown(path), reason);
}

QString puzzleTextTooLong()
{
    // Starts in lower case and has no full stop because it is placed in the brackets of
    // puzzleFileNotSaved.
    return errortext::tr("its title, author or other text is too long for a clue file");
}

QString recordsNotSaved(const QString &path, const QString &reason)
{
    // Concerns the records alone: gameSession::finish saves the solved game itself before it tries
    // to add the record.
    return errortext::tr("This game is not in your records: %1 cannot be written (%2).").arg(shown(path), reason);
}

} // namespace errortext
