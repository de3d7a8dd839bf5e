/*
 * Reads and writes the tracking record as one block of TAILLE_FICHIER_SUIVI bytes, and fills the
 * competence thresholds before a save. A read goes into a record_provisoire first, so the target
 * is installed only after a complete read. Writes go through QSaveFile and the replaceable
 * ecriture_octets step, which ecrire_par_etape also exposes to the student file.
 * preparer_enregistrement works on the global `suivi` and may set `suivi_modifie`.
 */
#include "core/fichier_suivi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <memory>

#include "core/parametres.h"

namespace {

qint64 ecrire_octets(QIODevice& sortie, const char* octets, qint64 taille)
{
    return sortie.write(octets, taille);
}

EcritureOctets ecriture_octets = &ecrire_octets;

}  // namespace

bool lire_fichier_suivi(const QString& chemin, fichier_suivi& cible, QString* erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être ouvert.").arg(nom);
        return false;
    }
    if (f.size() != TAILLE_FICHIER_SUIVI) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'est pas un fichier de suivi valide (taille incorrecte).").arg(nom);
        return false;
    }
    // Read aside first: a short read must leave the target untouched.
    record_provisoire lu_a_part;
    // When the aside record reports it is not usable, the refusal is the out-of-memory message and
    // nothing has been read.
    if (!lu_a_part.valide()) {
        if (erreur)
            *erreur = QStringLiteral("Mémoire insuffisante pour lire le fichier %1.").arg(nom);
        return false;
    }
    qint64 lu = 0;
    // A read may return fewer bytes than asked, so the loop adds them up until the total is
    // reached or read returns 0 or -1.
    while (lu < TAILLE_FICHIER_SUIVI) {
        const qint64 n = f.read(lu_a_part.octets() + lu, TAILLE_FICHIER_SUIVI - lu);
        if (n <= 0)
            break;
        lu += n;
    }
    char supplement = 0;
    // If one more byte can still be read, the file grew after the size check, and the read is
    // refused.
    if (lu != TAILLE_FICHIER_SUIVI || f.read(&supplement, 1) != 0) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être lu en entier.").arg(nom);
        return false;
    }
    lu_a_part.installer(cible);
    return true;
}

void definir_ecriture_octets(EcritureOctets e)
{
    // Passing nullptr restores the plain QIODevice::write step.
    ecriture_octets = e ? e : &ecrire_octets;
}

qint64 ecrire_par_etape(QIODevice& sortie, const char* octets, qint64 taille)
{
    return ecriture_octets(sortie, octets, taille);
}

bool ecrire_fichier_suivi(const QString& chemin, const fichier_suivi& f, QString* erreur)
{
    QSaveFile sortie(chemin);
    if (!sortie.open(QIODevice::WriteOnly)
        || ecriture_octets(sortie, reinterpret_cast<const char*>(&f), TAILLE_FICHIER_SUIVI) != TAILLE_FICHIER_SUIVI
        || !sortie.commit()) {
        if (erreur)
            *erreur = sortie.errorString();
        sortie.cancelWriting();
        return false;
    }
    return true;
}

QString nom_sans_extension_suivi(const QString& chemin)
{
    QString nom = QFileInfo(chemin).fileName();
    // "classe.eva" gives "classe"; "classe.EVA.bak" is kept whole, because only a final extension
    // is removed.
    if (nom.endsWith(QStringLiteral(".EVA"), Qt::CaseInsensitive))
        nom.chop(4);
    return nom;
}

bool preparer_enregistrement(QString* erreur)
{
    QStringList competences;
    if (!lire_competences_seuils(&competences)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier Template/liste_competences.txt est introuvable : les seuils des "
                                     "compétences ne sont pas complétés, le fichier de suivi est enregistré tel quel.");
        return false;
    }
    const QList<ligne_seuils> lignes = remplir_seuils(suivi, competences, {});
    // The record counts as modified only when enregistrer_seuils reports success and at least one
    // line was produced.
    if (enregistrer_seuils(suivi, lignes, nullptr) && !lignes.isEmpty())
        suivi_modifie = true;
    return true;
}

