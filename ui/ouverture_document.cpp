#include "ui/ouverture_document.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

bool ouvrir_avec_bureau(const QString& chemin)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

OuvreurDocument ouvreur_document = &ouvrir_avec_bureau;

bool demarrer_processus(const QString& chemin)
{
    return QProcess::startDetached(chemin, QStringList());
}

LanceurProgramme lanceur_programme = &demarrer_processus;

}  // namespace

void definir_ouvreur_document(OuvreurDocument ouvreur)
{
    ouvreur_document = ouvreur ? ouvreur : &ouvrir_avec_bureau;
}

bool ouvrir_document(const QString& chemin)
{
    return ouvreur_document(chemin);
}

QString message_document_non_ouvert(const QString& echec, const QString& annonce, const QStringList& chemins)
{
    return echec + QStringLiteral("\n\n") + annonce + u'\n' + QDir::toNativeSeparators(chemins.join(u'\n'));
}

void definir_lanceur_programme(LanceurProgramme lanceur)
{
    lanceur_programme = lanceur ? lanceur : &demarrer_processus;
}

bool lancer_programme(const QString& chemin)
{
    return lanceur_programme(chemin);
}
