/*
 * Stores the executable's absolute folder, ending with a slash, in dossier_programme, then calls
 * initialiser_suivi.
 */
#include "core/demarrage.h"

#include <QApplication>
#include <QDir>

#include "core/variables.h"

bool demarrer_programme(QApplication& app)
{
    dossier_programme = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    initialiser_suivi();
    return false;
}
