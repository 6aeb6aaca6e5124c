#ifndef SETTINGSLINES_H
#define SETTINGSLINES_H

#include <QByteArray>

// The lines of a settings file that Qt may be given to read.
//
// When QSettings reads a file it decodes the value of every line, shadowed
// duplicates and other sections included, and its decoders of "@Variant("
// and "@DateTime(" records crash on damaged ones. So each line of the raw
// file is judged on its own, as Qt's reader would split it: a line is kept
// when no value Qt makes of it can start with '@', when it holds a colour
// record exactly as Qt writes one, or when its '@' can only give plain text;
// every other line is dropped. A line that Qt would join with the next (an
// open quote, an escaped line end) is dropped too, so the kept lines read
// one by one, as judged.
struct vettedSettings
{
    QByteArray kept; // the kept lines with their line ends, in file order
    int droppedLines = 0;
};

vettedSettings vetSettingsText(const QByteArray &contents);

// A value as QSettings writes it into an INI file: control characters,
// bytes from 0x7f up, quotes and backslashes escaped, a hex digit right
// after a numeric escape escaped too (so that it is not read as part of
// it), and the whole quoted when it holds ';', ',' or '='.
QByteArray qtEscaped(const QByteArray &text);

#endif
