/*
 * Builds the follow-up grid for one exam whose competence columns come from its E2 lines: the
 * lines are capped by lignes_E2_suivies, sized by the width helpers and matched to competence
 * lines by correspondance_E2. remplir_suivi_epreuve then reads each student's codes from
 * tableau_suivi_classe through that match.
 */
#include "core/notation/calcul_suivi_epreuve.h"

#include "core/codes_competences.h"
#include "core/notation/calcul_suivi.h"
#include "core/variables.h"

QStringList lignes_E2_suivies(const QStringList& lignes_E2) { return lignes_E2.mid(0, NB_COMPETENCES_MAX); }

// A narrower column is used only above 12 lines.
int largeur_colonne_epreuve(int nb_lignes_E2) { return nb_lignes_E2 > 12 ? 30 : 50; }

int largeur_grille_epreuve(int nb_lignes_E2)
{
    // For example, 10 lines give 10 × (50 + 1) + 277 = 787, and 13 lines give 13 × (30 + 1) + 277
    // = 680.
    return nb_lignes_E2 * (largeur_colonne_epreuve(nb_lignes_E2) + 1) + 277;
}

QString entete_colonne_epreuve(const QString& ligne_E2) { return code_competence_affiche(ligne_E2); }

QString ligne_memo_epreuve(const QString& ligne_E2)
{
    return code_competence_affiche(ligne_E2) + QStringLiteral(" ") + texte_apres_code(ligne_E2);
}

QList<int> correspondance_E2(const QStringList& competences, int nb_competences, const QStringList& lignes_E2)
{
    // Only lines that exist in both the tracked count and the given list are searched, so a short
    // list cannot be indexed past its end.
    const int nb = std::min<int>(competences_suivies(nb_competences), int(competences.size()));
    QList<int> lignes;
    for (const QString& e2 : lignes_E2_suivies(lignes_E2)) {
        int j = 0;
        // The `j == 0` condition stops at the first equal line, so a competence listed twice maps
        // to its lower line number.
        for (int i = 1; i <= nb && j == 0; ++i)
            if (competences[i - 1] == e2)
                j = i;
        lignes.append(j);
    }
    return lignes;
}

QList<QStringList> remplir_suivi_epreuve(const fichier_suivi& f, int classe, const QStringList& competences,
                                         int nb_competences, const QStringList& lignes_E2)
{
    // The class page's codes, one per competence line, placed under the
    // column of each E2 line that names the competence.
    const QList<int> colonnes = correspondance_E2(competences, nb_competences, lignes_E2);
    QList<QStringList> lignes;
    for (const ligne_suivi_classe& l : tableau_suivi_classe(f, classe, nb_competences)) {
        QStringList cellules{QString::number(l.place), l.nom};
        for (int j : colonnes)
            cellules.append(j > 0 ? l.codes.value(j - 1) : QString());
        lignes.append(cellules);
    }
    return lignes;
}
