#include "ui/ouverture_document.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

bool ouvrir_avec_bureau(const QString& chemin)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

OuvreurDocument ouvreur_document = &ouvrir_avec_bureau;

}  // namespace

void definir_ouvreur_document(OuvreurDocument ouvreur)
{
    ouvreur_document = ouvreur ? ouvreur : &ouvrir_avec_bureau;
}

bool ouvrir_document(const QString& chemin)
{
    return ouvreur_document(chemin);
}
