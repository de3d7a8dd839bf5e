/*
 * Starts the program: it sets French translations and locale, checks the screen height, then
 * creates the windows and shows the main one.
 */
#include "app/demarrage.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "principal/Ecran_principal.h"
#include "app/creation_fenetres.h"
#include "ui/pages.h"
#include "core/variables.h"

void initialisation_application()
{
    premier_passage = true;
}

bool demarrer_programme(QApplication& app)
{
    // French for translations and dates only: numbers never go through the locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traduction = new QTranslator(&app);
    // If the Qt base translation cannot be loaded, the translator is not installed and Qt's own
    // texts stay untranslated.
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);

    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen, the height passed is 0.
    if (!verifier_resolution(ecran ? ecran->geometry().height() : 0))
        return false;
    initialisation_application();

    // The path ends with a slash so that file names can be appended directly.
    dossier_programme = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    creer_fenetres();
    afficher_seul(Form1);
    return true;
}
