#include "settingsrecords.h"

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(const QByteArray &text)
{
    int first = 0, last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

int hexValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// A key as QSettings writes it: a space as "%20". The game's names hold
// only letters and spaces.
QByteArray spelled(const QByteArray &name)
{
    QByteArray key = name;
    return key.replace(' ', "%20");
}

// "%XX" read back; a key with any other escape never names one of the
// game's records, and reads as itself.
QByteArray unescapedKey(const QByteArray &key)
{
    QByteArray name;
    for (int i = 0; i < key.size(); ++i) {
        if (key.at(i) == '%' && i + 2 < key.size() && hexValue(key.at(i + 1)) >= 0 && hexValue(key.at(i + 2)) >= 0) {
            name += char(hexValue(key.at(i + 1)) * 16 + hexValue(key.at(i + 2)));
            i += 2;
        } else {
            name += key.at(i);
        }
    }
    return name;
}

// A section line, "[name]", and whether it opens the general section,
// which QSettings names in any case.
bool isSection(const QByteArray &line, bool &general)
{
    const QByteArray trimmed = trimmedBlanks(line);
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return false;
    general = trimmed.mid(1, trimmed.size() - 2).toLower() == "general";
    return true;
}

} // namespace

QByteArray keyOf(const QByteArray &line)
{
    const QByteArray trimmed = trimmedBlanks(line);
    const int equals = trimmed.indexOf('=');
    if (equals <= 0 || trimmed.startsWith(';'))
        return QByteArray();
    return unescapedKey(trimmedBlanks(trimmed.left(equals)));
}

QByteArray withRecords(const QByteArray &kept, const QList<settingsRecord> &replaced,
                       const QList<QByteArray> &dropped)
{
    QList<QByteArray> names = dropped;
    QByteArray records;
    // In the order QSettings writes keys, so that a file of the game's
    // records alone reads as QSettings would have written it.
    QList<settingsRecord> sorted = replaced;
    std::sort(sorted.begin(), sorted.end(),
              [](const settingsRecord &a, const settingsRecord &b) { return a.name < b.name; });
    for (const settingsRecord &record : sorted) {
        names << record.name;
        records += spelled(record.name) + '=' + record.value + '\n';
    }

    // QSettings reads a file that starts with a byte order mark as UTF-8.
    static const QByteArray byteOrderMark("\xef\xbb\xbf");
    const int top = kept.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QByteArray text = kept.left(top);
    bool inGeneral = true; // lines before any section belong to it
    bool written = false;
    for (int start = top; start < kept.size();) {
        int end = start;
        while (end < kept.size() && kept.at(end) != '\n' && kept.at(end) != '\r')
            ++end;
        const int next = kept.mid(end, 2) == "\r\n" ? end + 2 : std::min(end + 1, int(kept.size()));
        const QByteArray line = kept.mid(start, end - start);
        bool general = false;
        if (isSection(line, general)) {
            inGeneral = general;
            text += kept.mid(start, next - start);
            if (general && !written) {
                if (next == end)
                    text += '\n';
                text += records;
                written = true;
            }
        } else if (!keyOf(line).isEmpty() && !(inGeneral && names.contains(keyOf(line)))) {
            text += kept.mid(start, next - start);
        }
        start = next;
    }
    if (!written)
        text.insert(top, "[General]\n" + records);
    return text;
}
