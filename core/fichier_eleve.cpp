/*
 * Reads, checks, writes and places the student competences file. encoder_ELC and decoder_ELC
 * convert between a record and its bytes, and lire_fichier_ELC and ecrire_fichier_ELC wrap them
 * around a file on disk. exporter_eleve writes one used place of a class. importer_eleve first
 * asks place_import_eleve for a free place and then copies the record in. Decoding checks the
 * size, then the field lengths, then that the name is visible, all on a separate copy, so a
 * refused file never touches the target.
 */
#include "core/fichier_eleve.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/conformite.h"
#include "core/fichier_suivi.h"

namespace {

// Shared by decoder_ELC and lire_fichier_ELC, so a buffer and a file of the wrong size give the
// same refusal text.
QString message_taille(const QString& nom_fichier)
{
    return QStringLiteral("Le fichier %1 n'est pas un fichier de compétences d'élève valide (taille incorrecte).")
        .arg(nom_fichier);
}

// Whether a name shows anything: spaces, control characters (NUL included) and
// invisible formatting such as a soft hyphen show nothing, and a student named
// only with them would be a nameless line of the class.
bool nom_visible(const QString& nom)
{
    // A single letter passes; a name made only of spaces and tabs fails, since every character is
    // either a space or not printable.
    return std::any_of(nom.begin(), nom.end(), [](QChar c) { return c.isPrint() && !c.isSpace(); });
}

}  // namespace

QByteArray encoder_ELC(const enregistrement_eleve& e)
{
    // The file is the record's raw bytes from its first byte, with no conversion, so the file
    // layout is the struct's layout in memory.
    return QByteArray(reinterpret_cast<const char*>(&e), TAILLE_ELC);
}

bool decoder_ELC(const QByteArray& octets, const QString& nom_fichier, enregistrement_eleve& cible, QString* erreur)
{
    if (octets.size() != TAILLE_ELC) {
        if (erreur)
            *erreur = message_taille(nom_fichier);
        return false;
    }
    // Checked on a copy: the target changes only once the whole record is sound.
    const auto lu = std::make_unique<enregistrement_eleve>();
    // The copy is heap-allocated through make_unique, which keeps the 424,808-byte record off the
    // stack.
    std::memcpy(static_cast<void*>(lu.get()), octets.constData(), sizeof(enregistrement_eleve));
    if (!eleve_conforme(*lu)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'est pas un fichier de compétences d'élève valide "
                                     "(un texte dépasse la longueur de son champ).")
                          .arg(nom_fichier);
        return false;
    }
    if (!nom_visible(lu->nom.texte())) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne contient pas de nom d'élève.").arg(nom_fichier);
        return false;
    }
    // Reached only after the size, length and name checks all passed; this is the one place where
    // `cible` is written.
    std::memcpy(static_cast<void*>(&cible), lu.get(), sizeof(enregistrement_eleve));
    return true;
}

bool ecrire_fichier_ELC(const QString& chemin, const enregistrement_eleve& e, QString* erreur)
{
    QSaveFile sortie(chemin);
    // ecrire_par_etape goes through the replaceable step of the tracking file, so a test that
    // makes writes stop half-way hits this file too. A failed open, a short count and a failed
    // commit all take the same branch.
    if (!sortie.open(QIODevice::WriteOnly)
        || ecrire_par_etape(sortie, reinterpret_cast<const char*>(&e), TAILLE_ELC) != TAILLE_ELC || !sortie.commit()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être enregistré.").arg(QFileInfo(chemin).fileName());
        // Discards the temporary file, so the file already at `chemin` stays as it was.
        sortie.cancelWriting();
        return false;
    }
    return true;
}

bool lire_fichier_ELC(const QString& chemin, enregistrement_eleve& cible, QString* erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être ouvert.").arg(nom);
        return false;
    }
    // A file of another size is refused before it is read (a tracking file
    // chosen by mistake is 41 MB).
    if (f.size() != TAILLE_ELC) {
        if (erreur)
            *erreur = message_taille(nom);
        return false;
    }
    // Asking for one byte more than expected catches a file that grew after the size check: it
    // then reads TAILLE_ELC + 1 bytes and is refused.
    const QByteArray octets = f.read(TAILLE_ELC + 1);
    if (octets.size() != TAILLE_ELC) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être lu en entier.").arg(nom);
        return false;
    }
    // Only the bare file name reaches the decoder, so its messages never show the folder.
    return decoder_ELC(octets, nom, cible, erreur);
}

bool exporter_eleve(const fichier_suivi& f, int c, int place, const QString& chemin, QString* erreur)
{
    // Classes and places are indexed from 1, as the ranges checked here show; an empty name marks
    // a free place.
    if (c < 1 || c > NB_CLASSES || place < 1 || place > NB_ELEVES || f.eleves[c][place].nom.vide()) {
        if (erreur)
            *erreur = QStringLiteral("Aucun élève n'occupe cette place.");
        return false;
    }
    return ecrire_fichier_ELC(chemin, f.eleves[c][place], erreur);
}

QString message_classe_complete() { return QStringLiteral("La classe est complète, l'importation est impossible"); }

QString message_eleve_homonyme()
{
    return QStringLiteral("Un élève portant le même nom existe déjà, l'importation est impossible");
}

int place_import_eleve(const fichier_suivi& f, int c, const enregistrement_eleve& e, QString* refus)
{
    // Cleared first, so a success or a silent 0 leaves no text from an earlier call.
    if (refus)
        refus->clear();
    // An out-of-range class or a nameless student gives 0 with `refus` left empty, unlike the two
    // refusals below.
    if (c < 1 || c > NB_CLASSES || e.nom.vide())
        return 0;
    int libre = 0;
    bool homonyme = false;
    // The scan does not stop at the first free place, because a homonym may sit further down.
    // Example: places 1 and 2 used, 3 free, 7 bearing the same name gives libre = 3 and homonyme =
    // true, so the import is refused.
    for (int i = 1; i <= NB_ELEVES; ++i) {
        const chaine<100>& nom = f.eleves[c][i].nom;
        if (nom.vide()) {
            if (libre == 0)
                libre = i;
        } else if (nom == e.nom) {
            homonyme = true;
        }
    }
    if (libre == 0 || homonyme) {
        if (refus)
            *refus = libre == 0 ? message_classe_complete() : message_eleve_homonyme();
        return 0;
    }
    return libre;
}

int importer_eleve(fichier_suivi& f, int c, const enregistrement_eleve& e, QString* refus)
{
    const int place = place_import_eleve(f, c, e, refus);
    if (place == 0)
        return 0;
    // The whole record is copied, name included, into a place the scan found empty.
    std::memcpy(static_cast<void*>(&f.eleves[c][place]), &e, sizeof(enregistrement_eleve));
    suivi_modifie = true;
    return place;
}
