#ifndef ERRORTEXT_H
#define ERRORTEXT_H

#include "nonfile.h"
#include "puzzlecode.h"

#include <QString>

// What went wrong, in the player's words: the sentences the game shows
// when it refuses an input or cannot write a file. Translated in the
// context "errortext".
namespace errortext {

QString puzzleCode(codeerror error);
// What is wrong with a clue file, with its line when there is one.
QString clueFile(const nonerror &error);
QString notAPuzzleFile(const QString &path, const nonerror &error);
QString unreadableFile(const QString &path);
QString noSolution();
QString unreadableGame(const QString &path);
QString noUnfinishedGame();
QString playedElsewhere();
// The line below the board while the game cannot be kept on disk.
QString gameNotSaved(const QString &path, const QString &reason);
QString settingsNotSaved(const QString &path, const QString &reason);
QString puzzleFileNotSaved(const QString &path, const QString &reason);
// The reason a puzzle file is not written: the file would not open again.
QString puzzleTextTooLong();
// The line below the board when a solved game could not be counted.
QString recordsNotSaved(const QString &path, const QString &reason);

} // namespace errortext

#endif
