/*
 * Merges the graded TP slots of a source record into the target record, student by student. For
 * each class, every named target student is compared with every source student of the same class,
 * and a match needs an identical name. Each titled source slot whose title the target semester
 * does not yet carry is copied into the first slot of that semester with an empty title. The
 * report gets a class heading the first time a class has a match, then the name for each match.
 * Each copied title is listed once for the whole merge, under a semester heading.
 */
#include "core/fusion_suivi.h"

#include <QSet>

#include <cstring>

namespace {

// Indexed by class number minus one.
const char* const TITRES_CLASSES[] = {"Classe de seconde", "Classe de première", "Classe de terminale"};

// Short string copy as stored: the length byte and the characters it counts.
template <int N>
void copier_chaine(chaine<N>& dst, const chaine<N>& src)
{
    // Only the length byte and the characters it counts are written, so any bytes of dst past the
    // new length keep their old content.
    dst.longueur = std::uint8_t(src.length());
    std::memcpy(dst.octets, src.octets, size_t(src.length()));
}

// Slot of the semester carrying this title, or 0.
int slot_du_titre(const tab1<resultat_TP, NB_SLOTS>& places, const chaine<50>& titre)
{
    // Slots are numbered from 1, and the first slot whose title equals the given one is returned.
    for (int m = 1; m <= NB_SLOTS; ++m)
        if (places[m].titre_TP == titre)
            return m;
    return 0;
}

// The first slot whose title is empty, or 0 when every slot of the semester has a title.
int premier_slot_libre(const tab1<resultat_TP, NB_SLOTS>& places)
{
    for (int m = 1; m <= NB_SLOTS; ++m)
        if (places[m].titre_TP.vide())
            return m;
    return 0;
}

}  // namespace

rapport_importation importer_competences(fichier_suivi& cible, const fichier_suivi& source)
{
    rapport_importation r;
    QSet<QString> titres_listes;
    for (int c = 1; c <= NB_CLASSES; ++c) {
        // Keeps the class heading to one per class, written only when that class has its first
        // match; a blank line separates it from the previous class block.
        bool premier_passage = false;
        for (int i = 1; i <= NB_ELEVES; ++i) {
            enregistrement_eleve& eleve = cible.eleves[c][i];
            if (eleve.nom.vide())
                continue;
            // Every source student with the same name is a match, so a duplicated name in the
            // source lists the student twice and merges both in turn.
            for (int j = 1; j <= NB_ELEVES; ++j) {
                const enregistrement_eleve& autre = source.eleves[c][j];
                if (autre.nom.vide() || !(autre.nom == eleve.nom))
                    continue;
                if (!premier_passage) {
                    if (!r.eleves.isEmpty())
                        r.eleves << QString();
                    r.eleves << QString::fromUtf8(TITRES_CLASSES[c - 1]) << QString();
                    premier_passage = true;
                }
                r.eleves << eleve.nom.texte();
                // The semester of the last slot copied for this match, so "Semestre s :" is
                // written only when the semester changes between copied slots.
                int dernier = 0;
                for (int s = 1; s <= NB_SEMESTRES; ++s) {
                    auto& places = eleve.resultats[s];
                    const auto& importes = autre.resultats[s];
                    for (int m = 1; m <= NB_SLOTS; ++m) {
                        const resultat_TP& src = importes[m];
                        // Checked against the target semester as it now stands, so a title
                        // repeated inside the source semester is copied only once.
                        if (src.titre_TP.vide() || slot_du_titre(places, src.titre_TP) != 0)
                            continue;
                        const int libre = premier_slot_libre(places);
                        // Only this semester is abandoned; the next semester is still merged.
                        if (libre == 0)
                            break;  // the semester is full for this student
                        resultat_TP& dst = places[libre];
                        copier_chaine(dst.titre_TP, src.titre_TP);
                        dst.note_TP = src.note_TP;
                        dst.moyenne_competences = src.moyenne_competences;
                        dst.notes_competences = src.notes_competences;
                        suivi_modifie = true;

                        const QString titre = src.titre_TP.texte();
                        // The set spans all classes and students, so a title taken for several
                        // students appears only under the first semester it was copied into.
                        if (!titres_listes.contains(titre)) {
                            if (dernier != s) {
                                if (!r.fichiers.isEmpty())
                                    r.fichiers << QString();
                                r.fichiers << QStringLiteral("Semestre ") + QString::number(s) + QStringLiteral(" :")
                                           << QString();
                            }
                            r.fichiers << titre;
                            titres_listes.insert(titre);
                        }
                        dernier = s;
                    }
                }
            }
        }
    }
    return r;
}

