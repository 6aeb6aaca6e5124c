#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// The game's texts and Qt's own (standard buttons, the colour picker) in
// the first of the locale's languages that the game speaks, installed for
// as long as the object lives. English, the language the texts are written
// in, ends the search, and the C locale keeps them as written whatever
// LANGUAGE asks for, as gettext programs do. Qt's translation of a
// language is taken when the system has it; the game's own are built into
// the program.
class translations
{
public:
    explicit translations(const QLocale &locale);
    ~translations();
    translations(const translations &) = delete;
    translations &operator=(const translations &) = delete;

    // The language installed, such as "de"; empty for English as written.
    QString language() const;
    // Whether Qt's own translation of that language was found too.
    bool qtTranslated() const;
    // The language of the translations installed now, such as "de"; empty
    // for English as written. Pages kept whole in the resources ("help")
    // come in this language too.
    static QString installed();

private:
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

#endif
