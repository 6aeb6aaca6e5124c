#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The language of the one translations object that installed its texts.
QString installedLanguage;

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

translations::translations(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return;
    // A language the game does not speak, or one Qt does not know (it
    // reads as C), passes the turn to the next one the user listed.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale candidate(name);
        if (candidate.language() == QLocale::English)
            return;
        auto gameTranslator = std::make_unique<QTranslator>();
        if (candidate.language() == QLocale::C
            || !gameTranslator->load(candidate, QStringLiteral("tallyweft"), QStringLiteral("_"),
                                     QStringLiteral(":/translations")))
            continue;
        game = std::move(gameTranslator);
        QCoreApplication::installTranslator(game.get());
        installedLanguage = language();
        auto qtTranslator = std::make_unique<QTranslator>();
        if (qtTranslator->load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslationsFolder())) {
            qt = std::move(qtTranslator);
            QCoreApplication::installTranslator(qt.get());
        }
        return;
    }
}

translations::~translations()
{
    if (game)
        installedLanguage.clear();
}

QString translations::installed()
{
    return installedLanguage;
}

QString translations::language() const
{
    return game ? game->language() : QString();
}

bool translations::qtTranslated() const
{
    return qt != nullptr;
}
