#ifndef BOARDKEYS_H
#define BOARDKEYS_H

class QKeyEvent;
class nonogame;

// The keys that play a board, for any window that shows one: Ctrl+Z
// undoes, Ctrl+Shift+Z redoes, the arrows move the cursor (with Shift
// continuing a key stroke), Space and X mark the cursor's cell as the left
// and right button would (with Shift keeping the stroke open). Returns
// false for a key the board does not take, which the window handles as it
// would otherwise. A held Space or X is taken and does nothing: its
// repeats would toggle the cell back.
bool playBoardKey(nonogame &board, const QKeyEvent &event);
// Letting go of Shift ends a key stroke.
void releaseBoardKey(nonogame &board, const QKeyEvent &event);

#endif
