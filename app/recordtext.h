#ifndef RECORDTEXT_H
#define RECORDTEXT_H

#include "gradedgeneration.h"

#include <QString>

#include <cstdint>

// The words for grades and times, as the window and the statistics show
// them. Translated in the context "recordtext".
namespace recordtext {

// "Easy", "Medium", "Hard", "Expert".
QString grade(puzzlegrade grade);
// "Any", then the grades.
QString choice(gradechoice choice);
// "m:ss", or "h:mm:ss" from an hour on; seconds begun are not counted.
QString time(std::int64_t milliseconds);

} // namespace recordtext

#endif
