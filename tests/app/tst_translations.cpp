/*
 * Builds the real main window and dialogs under a number of locales and checks the texts they show
 * and the keys that reach their menu items. Each test first installs the translations for its
 * row's locale and only then creates windows, because the texts are looked up while those are
 * being built. The expected texts are written out by hand, so a changed wording in the game or its
 * translations has to be changed here too.
 */
#include "dimensiondialog.h"
#include "hinttext.h"
#include "mainwindow.h"
#include "settingsdialog.h"
#include "settingsstore.h"
#include "translations.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

// The game in each language it speaks, and as written in English, under the
// C locale and in a language it does not speak: the menus, a dialog with
// Qt's standard buttons, and a hint sentence with a count.
class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void mnemonicsAreUniqueInEachMenu_data();
    void mnemonicsAreUniqueInEachMenu();
};

// Builds the outcome directly, without a board. The count of 3 calls for the plural form in all
// the languages tested.
static QString threeWrongMarks()
{
    hintoutcome outcome;
    outcome.kind = hintkind::wrongMarks;
    outcome.wrongCount = 3;
    return hintText(outcome);
}

void tst_translations::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The language expected to be installed; empty where the game should stay in English.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("showSolution");
    QTest::addColumn<QString>("dimensionsTitle");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("wrongMarks");

    const QStringList englishMenus{QStringLiteral("&Game"), QStringLiteral("&View"), QStringLiteral("&Help")};
    // Without a translation the source text is used as it stands with %n filled in, so the
    // expected sentence is made the same way, "3 marks are wrong" and so on.
    const QString english = QStringLiteral("%n marks are wrong; the highlighted rows and columns hold them.");
    for (const char *locale : {"C", "en_US", "en_GB", "it_IT"}) {
        // replace changes the string it is called on, so it works on a copy and the constant
        // serves every round of the loop.
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString() << englishMenus
                              << QStringLiteral("&New game") << QStringLiteral("Show solution")
                              << QStringLiteral("Puzzle dimensions") << QStringLiteral("Cancel")
                              << QString(english).replace(QLatin1String("%n"), QLatin1String("3"));
    }
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("de")
                           << QStringList{QStringLiteral("&Spiel"), QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe")}
                           << QStringLiteral("&Neues Spiel") << QStringLiteral("Lösung zeigen")
                           << QStringLiteral("Rätselgröße") << QStringLiteral("Abbrechen")
                           << QStringLiteral("3 Markierungen sind falsch; die hervorgehobenen Zeilen und Spalten "
                                             "enthalten sie.");
    // A region the game has no translation of takes its language's.
    QTest::newRow("de_AT") << QStringLiteral("de_AT") << QStringLiteral("de")
                           << QStringList{QStringLiteral("&Spiel"), QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe")}
                           << QStringLiteral("&Neues Spiel") << QStringLiteral("Lösung zeigen")
                           << QStringLiteral("Rätselgröße") << QStringLiteral("Abbrechen")
                           << QStringLiteral("3 Markierungen sind falsch; die hervorgehobenen Zeilen und Spalten "
                                             "enthalten sie.");
    // The View menu's key is the h, as the a belongs to Aide. The sentence has a no-break space
    // before its semicolon, as French typography asks, so an ordinary space would not match.
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("fr")
                           << QStringList{QStringLiteral("&Jeu"), QStringLiteral("Affic&hage"), QStringLiteral("&Aide")}
                           << QStringLiteral("&Nouvelle partie") << QStringLiteral("Afficher la solution")
                           << QStringLiteral("Dimensions de la grille") << QStringLiteral("Annuler")
                           << QStringLiteral("3 marques sont fausses\u00a0; les lignes et les colonnes surlignées "
                                             "les contiennent.");
    QTest::newRow("es_ES") << QStringLiteral("es_ES") << QStringLiteral("es")
                           << QStringList{QStringLiteral("&Juego"), QStringLiteral("&Ver"), QStringLiteral("A&yuda")}
                           << QStringLiteral("&Nueva partida") << QStringLiteral("Mostrar solución")
                           << QStringLiteral("Tamaño del puzle") << QStringLiteral("Cancelar")
                           << QStringLiteral("3 marcas son incorrectas; las filas y columnas resaltadas las "
                                             "contienen.");
}

void tst_translations::textsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, newGame);
    QFETCH(QString, showSolution);
    QFETCH(QString, dimensionsTitle);
    QFETCH(QString, cancel);
    QFETCH(QString, wrongMarks);

    // The braces matter: with round brackets this line would declare a function taking a QLocale.
    // The object is kept to the end of the test so that all windows are made and read while it
    // exists.
    const translations installed{QLocale(locale)};
    QCOMPARE(installed.language(), language);
    // Qt's own translation comes with the game's, and never without it.
    QCOMPARE(installed.qtTranslated(), !language.isEmpty());

    // Created after the translations, since a window built earlier would have taken the English
    // texts.
    MainWindow window;
    QStringList shownMenus;
    for (QAction *menu : window.menuBar()->actions())
        shownMenus << menu->text();
    QCOMPARE(shownMenus, menus);
    // Found by object name, which is the same in every language. The result is used without a null
    // check, so renaming the action or the button means changing it here.
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("newGameAction"))->text(), newGame);
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("solutionButton"))->text(), showSolution);

    // The dialog is given pointers to these, so they are declared before it and outlive it.
    int columns = 10, rows = 10;
    const dimensionDialog dimensions(&window, &columns, &rows);
    QCOMPARE(dimensions.windowTitle(), dimensionsTitle);
    const settingsDialog settings(&window, 10, 10, settingsStore::defaultDisplay(), 0);
    // The game does not word this button itself; its label comes from Qt's own translation and
    // shows that this was loaded as well.
    QCOMPARE(settings.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(), cancel);

    QCOMPARE(threeWrongMarks(), wrongMarks);
}

void tst_translations::mnemonicsAreUniqueInEachMenu_data()
{
    QTest::addColumn<QString>("locale");
    // C stands for the English texts, followed by one locale for each translation.
    for (const char *locale : {"C", "de_DE", "fr_FR", "es_ES"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Alt and a letter must reach one item: the menu bar's titles among
// themselves and each menu's items among themselves.
void tst_translations::mnemonicsAreUniqueInEachMenu()
{
    QFETCH(QString, locale);
    const translations installed{QLocale(locale)};
    MainWindow window;
    // The first group is the menu bar itself, whose titles compete with each other for Alt and a
    // letter. Each menu then adds a group of its own.
    QList<QList<QAction *>> groups{window.menuBar()->actions()};
    for (QAction *menu : window.menuBar()->actions())
        groups << menu->menu()->actions();
    for (const QList<QAction *> &group : groups) {
        // A fresh set for each group, so the same letter may serve in two different menus.
        QSet<QChar> keys;
        for (QAction *item : group) {
            // A doubled ampersand shows as a plain one and marks no key, so it is taken out before
            // the search. The copy leaves the action's text as it is.
            const QString text = QString(item->text()).remove(QStringLiteral("&&"));
            const int marker = text.indexOf(QLatin1Char('&'));
            // Every item needs a marked letter, with a character after the marker. An item with
            // empty text, such as a separator, would fail here as well.
            QVERIFY2(marker >= 0 && marker + 1 < text.size(), qPrintable(text));
            // Case makes no difference to a mnemonic, so "&Spiel" takes the same key as an item
            // marked with a small s.
            const QChar key = text.at(marker + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys.insert(key);
        }
    }
}

// Windows and dialogs need a QApplication, which this macro sets up before the tests run.
QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
