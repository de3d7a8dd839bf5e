/*
 * Keeps the working state of a TP import between a source record and the open record. ouvrir
 * snapshots the source titles of each semester with their places, and the target's own titles by
 * place. deposer appends a dragged TP after its checks. titres_cible and place_ajout work out
 * where each addition will land: own titles keep their places, and additions fill the empty places
 * in drop order. supprimer removes an addition by its list position, and valider copies each
 * addition's whole record from the source, which must still exist then.
 */
#include "core/importation_TP.h"

#include <cstring>

#include "core/conformite.h"
#include "core/tp/operations_TP.h"
#include "core/tp/operations_rotations.h"

namespace {

// Every accessor checks this first, so an out-of-range semester gives an empty result instead of
// an index outside the arrays.
bool semestre_valide(int s)
{
    return s >= 1 && s <= NB_SEMESTRES;
}

// Empty lists that the reference-returning accessors can hand back for an invalid semester.
const QList<etat_import_TP::titre_source> AUCUN_TITRE;
const QList<etat_import_TP::TP_ajoute> AUCUN_AJOUT;

}  // namespace

QString message_TP_meme_nom()
{
    return QStringLiteral("Un TP porte déjà le même nom...");
}

QString message_TP_non_conforme(const QString& titre)
{
    return QStringLiteral("Le TP « %1 » ne peut pas être importé : dans le fichier importé, un de ses textes dépasse "
                          "la longueur de son champ.")
        .arg(titre);
}

void etat_import_TP::ouvrir(const fichier_suivi& source, const fichier_suivi& cible)
{
    // Clears any previous snapshot, so reopening does not append to old lists.
    fermer();
    source_ = &source;
    for (int s = 1; s <= NB_SEMESTRES; ++s)
        for (int j = 1; j <= NB_TP; ++j) {
            const chaine<50>& titre = source.TP_semestre[s][j].titre;
            // The source place is kept because deposer finds the dropped title by it and valider
            // copies from it.
            if (!titre.vide())
                sources_[s].append({titre.texte(), j});
            const chaine<50>& propre = cible.TP_semestre[s][j].titre;
            if (!propre.vide()) {
                cibles_[s].propres[j] = propre.texte();
                ++cibles_[s].nombre;
            }
        }
}

void etat_import_TP::fermer()
{
    source_ = nullptr;
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        sources_[s].clear();
        cibles_[s] = semestre_cible{};
    }
}

// The reference stays valid until the next ouvrir or fermer.
const QList<etat_import_TP::titre_source>& etat_import_TP::titres_source(int s) const
{
    return semestre_valide(s) ? sources_[s] : AUCUN_TITRE;
}

QStringList etat_import_TP::titres_cible(int t) const
{
    if (!semestre_valide(t))
        return {};
    const semestre_cible& c = cibles_[t];
    QStringList titres;
    qsizetype suivant = 0;
    // Example: with own titles at places 1 and 3 and additions A then B, the list is own1, A,
    // own3, B.
    for (int j = 1; j <= NB_TP; ++j) {
        if (!c.propres[j].isEmpty())
            titres.append(c.propres[j]);
        else if (suivant < c.ajoutes.size())
            titres.append(c.ajoutes[suivant++].titre);
    }
    return titres;
}

int etat_import_TP::nombre_initial(int t) const
{
    return semestre_valide(t) ? cibles_[t].nombre : 0;
}

int etat_import_TP::place_ajout(int t, int i) const
{
    if (!semestre_valide(t) || i < 0 || i >= cibles_[t].ajoutes.size())
        return 0;
    // Returns the i-th free place counting from 0. In the same example, i = 0 gives 2 and i = 1
    // gives 4.
    int libres = 0;
    for (int j = 1; j <= NB_TP; ++j)
        if (cibles_[t].propres[j].isEmpty() && libres++ == i)
            return j;
    return 0;
}

const QList<etat_import_TP::TP_ajoute>& etat_import_TP::ajoutes(int t) const
{
    return semestre_valide(t) ? cibles_[t].ajoutes : AUCUN_AJOUT;
}

bool etat_import_TP::deposer(int t, int s, int j, QString* refus)
{
    if (refus)
        refus->clear();
    if (!semestre_valide(t) || !semestre_valide(s))
        return false;
    const titre_source* trouve = nullptr;
    // If no source title sits at place j, the drop is refused with an empty refus.
    for (const titre_source& ts : sources_[s])
        if (ts.place == j)
            trouve = &ts;
    if (!trouve)
        return false;
    // The checks run in this order (full semester, conformity, duplicate title), so refus names
    // the first one that fails.
    const QStringList titres = titres_cible(t);
    if (titres.size() >= NB_TP) {
        if (refus)
            *refus = message_TP_maximum();
        return false;
    }
    // Only what fits its fields is ever copied into the open file.
    if (!TP_conforme(source_->TP_semestre[s][j])) {
        if (refus)
            *refus = message_TP_non_conforme(trouve->titre);
        return false;
    }
    // Compared against both own and already-added titles, so the same source TP cannot be dropped
    // twice on one semester, though it can go to another.
    if (titres.contains(trouve->titre, Qt::CaseSensitive)) {
        if (refus)
            *refus = message_TP_meme_nom();
        return false;
    }
    cibles_[t].ajoutes.append({trouve->titre, s, j});
    return true;
}

bool etat_import_TP::supprimer(int t, int k)
{
    if (!semestre_valide(t) || k < 1)
        return false;
    // Position k of the list is its k-th place in use.
    const semestre_cible& c = cibles_[t];
    int position = 0;
    int ajout = 0;
    // Walks the places as titres_cible lists them: each own place is one position, and each free
    // place is one position while additions remain. The loop stops after the last addition,
    // because later positions are own titles and cannot be removed. Example: with own titles at 1
    // and 3 and additions A and B, k = 2 removes A, and B then moves to place 2.
    for (int j = 1; j <= NB_TP && ajout < c.ajoutes.size(); ++j) {
        const bool propre = !c.propres[j].isEmpty();
        if (++position == k) {
            if (propre)
                return false;  // the open file's own TP stays
            cibles_[t].ajoutes.removeAt(ajout);
            return true;
        }
        if (!propre)
            ++ajout;
    }
    return false;
}

int etat_import_TP::valider(fichier_suivi& cible) const
{
    if (!source_)
        return 0;
    int copies = 0;
    for (int t = 1; t <= NB_SEMESTRES; ++t)
        for (int i = 0; i < cibles_[t].ajoutes.size(); ++i) {
            // The place is recomputed from drop order, and the target title is checked again at
            // copy time, so an own TP is never overwritten.
            const int place = place_ajout(t, i);
            if (place == 0 || !cible.TP_semestre[t][place].titre.vide())
                break;  // cannot happen: a drop is refused on a full semester
            const TP_ajoute& a = cibles_[t].ajoutes[i];
            // Copies the whole stored TP record, not only its title.
            std::memcpy(&cible.TP_semestre[t][place], &source_->TP_semestre[a.semestre_source][a.place_source],
                        sizeof(enregistrement_TP));
            ++copies;
        }
    return copies;
}
