#ifndef HINTTEXT_H
#define HINTTEXT_H

#include "hint.h"

#include <QString>

// The one sentence that tells the player what a hint found and why, in the
// line's own terms: its name, its clue and the cells along it. Translated
// in the context "hint".
QString hintText(const hintoutcome &outcome);

#endif
