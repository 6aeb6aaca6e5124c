#ifndef SETTINGSRECORDS_H
#define SETTINGSRECORDS_H

#include <QByteArray>
#include <QList>
#include <QPair>

// The game's own records written into the vetted lines of a settings file,
// without handing the file to QSettings to write: every other record,
// known or not, and every section line stay as they are and where they
// are; comments and lines that are no record go, as they would when
// QSettings wrote the file. The game's records go right after the first
// "[General]" line (one is made at the top when there is none), each
// spelled as QSettings spells it, in its order; any earlier line of the
// general section that names one of them is dropped.
struct settingsRecord
{
    QByteArray name;  // the key as the program names it, "color solid"
    QByteArray value; // the value as QSettings writes it, escaped
};

// replaced: the records to write; dropped: further names whose lines go.
QByteArray withRecords(const QByteArray &kept, const QList<settingsRecord> &replaced,
                       const QList<QByteArray> &dropped);

// The key of a line as QSettings reads it, when the line is a record;
// empty otherwise.
QByteArray keyOf(const QByteArray &line);

#endif
