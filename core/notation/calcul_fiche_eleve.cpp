/*
 * Computes what a student's sheet shows: header rows with per-competence counts, means and
 * acquisition codes, one row per titled slot, and the bar data of the diagram. Column 0 is the
 * number, column 1 the title, and column j+1 competence j. The header figures come from
 * cumuler_competences, and the diagram is built afterwards from the computed sheet.
 */
#include "core/notation/calcul_fiche_eleve.h"

#include "core/echelles.h"
#include "core/nombres.h"
#include "core/variables.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixed texts of column 1 (and 0) in the header rows.
QList<QStringList> entetes_vides(int nb)
{
    // LIGNES_ENTETE_FICHE rows of nb + 2 cells each, with the labels of rows 0 to 3 in column 1
    // and the column headings in row 4.
    QList<QStringList> entetes(LIGNES_ENTETE_FICHE, QStringList(nb + 2));
    entetes[0][1] = QStringLiteral("Acquisition de la compétence");
    entetes[1][1] = QStringLiteral("Nombre de fois évaluée");
    entetes[2][1] = QStringLiteral("Nombre de fois validée");
    entetes[3][1] = QStringLiteral("Moyenne des notes obtenues ");
    entetes[4][0] = QStringLiteral("N°");
    entetes[4][1] = QStringLiteral("Intitulé");
    return entetes;
}

// Keeps the last student of the class with that name; an invalid class or an empty name gives
// nullptr.
const enregistrement_eleve* eleve_nomme(const fichier_suivi& f, int classe, const QString& nom)
{
    if (classe < 1 || classe > NB_CLASSES || nom.isEmpty())
        return nullptr;
    const enregistrement_eleve* trouve = nullptr;
    for (const enregistrement_eleve& e : f.eleves[classe])
        if (!e.nom.vide() && e.nom.texte() == nom)
            trouve = &e;
    return trouve;
}

}  // namespace

QStringList titres_fiches_classe(const fichier_suivi& f, int classe)
{
    QStringList titres;
    if (classe < 1 || classe > 3)
        return titres;
    // Titles come in order of student, then semester, then slot; removeDuplicates keeps each
    // title's first occurrence.
    for (const enregistrement_eleve& e : f.eleves[classe])
        for (const auto& semestre : e.resultats)
            for (const resultat_TP& r : semestre)
                if (!r.titre_TP.vide())
                    titres << r.titre_TP.texte();
    titres.removeDuplicates();
    return titres;
}

fiche_eleve_calculee calculer_fiche_eleve(const fichier_suivi& f, int classe, const QString& nom, int nb_competences)
{
    fiche_eleve_calculee fiche;
    const int nb = competences_suivies(nb_competences);
    fiche.nb_competences = nb;
    fiche.entetes = entetes_vides(nb);
    // Sized even when the student is not found, so the diagram still gets nb empty bars.
    fiche.cumul = QList<cumul_competence>(nb);

    const enregistrement_eleve* e = eleve_nomme(f, classe, nom);
    if (!e)
        return fiche;
    fiche.trouve = true;

    // The slot rows: every titled slot, its marks as they are stored.
    int numero = 0;
    // Numbered continuously across all semesters, counting only titled slots.
    for (const auto& semestre : e->resultats)
        for (const resultat_TP& r : semestre) {
            if (r.titre_TP.vide())
                continue;
            QStringList ligne(nb + 2);
            ligne[0] = QString::number(++numero);
            ligne[1] = r.titre_TP.texte();
            for (int j = 1; j <= nb; ++j) {
                const double m = r.notes_competences[j];
                // A stored 100.0 is shown as "abs", -1.0 leaves the cell empty, and any other mark
                // is formatted.
                if (m == 100.0)
                    ligne[j + 1] = QStringLiteral("abs");
                else if (m != -1.0)
                    ligne[j + 1] = format_note_fiche(m, nb);
            }
            fiche.lignes.append(ligne);
        }

    // The counts, means and codes come from the same accumulation as the class page.
    fiche.cumul = cumuler_competences(f, *e, nb);
    for (int j = 1; j <= nb; ++j) {
        const cumul_competence& c = fiche.cumul[j - 1];
        // A competence never evaluated keeps blank header cells, and its n of 0 also avoids the
        // division below.
        if (c.n == 0)
            continue;
        const seuils_effectifs seuils = seuils_de(f, j);
        fiche.entetes[3][j + 1] = format_note_fiche(c.s / c.n, nb);
        fiche.entetes[2][j + 1] = QString::number(c.v);
        fiche.entetes[1][j + 1] = QString::number(c.n);
        fiche.entetes[0][j + 1] = code_acquisition(c.n, c.v, seuils.n2, seuils.n1, c.s);
        // The largest count, which sets the diagram scale.
        fiche.plus_grand_n = std::max(fiche.plus_grand_n, c.n);
    }
    return fiche;
}

QString format_note_fiche(double note, int nb_competences)
{
    // One decimal below 36 competences, none from 36 up: 7 gives "7.0", or " 7". The padding to
    // width 2 never truncates a longer text.
    if (competences_suivies(nb_competences) < 36)
        return ecrire_reel(note, 1).rightJustified(2, u' ');
    return ecrire_reel(note, 0).rightJustified(2, u' ');
}

int largeur_colonne_fiche(int nb_competences) { return largeur_colonne_suivi(nb_competences); }

int largeur_grille_fiche(int nb_competences)
{
    const int nb = competences_suivies(nb_competences);
    return nb * (largeur_colonne_fiche(nb) + 1) + 275;
}

int hauteur_grille_fiche(int nb_lignes_slots)
{
    // 26 per row, with at least one row, plus 151, capped at HAUTEUR_GRILLE_FICHE_MAX; 3 rows give
    // 229.
    return std::min(std::max(nb_lignes_slots, 1) * 26 + 151, HAUTEUR_GRILLE_FICHE_MAX);
}

donnees_diagramme calculer_diagramme(const fiche_eleve_calculee& fiche)
{
    donnees_diagramme d;
    // Makes the tallest bar about 300: a largest count of 4 gives 75, and 7 gives 43. With no
    // evaluation the scale keeps its default.
    if (fiche.plus_grand_n > 0)
        d.echelle = int(std::lround(300.0 / fiche.plus_grand_n));
    const int nb = std::min<int>(int(fiche.cumul.size()), COMPETENCES_DIAGRAMME_MAX);
    // Carried from bar to bar: a code other than the four known ones keeps the previous bar's
    // colour, and bars before any known code stay 0xFFFFFF.
    std::uint32_t couleur = 0xFFFFFF;
    for (int k = 1; k <= nb; ++k) {
        const cumul_competence& c = fiche.cumul[k - 1];
        barre_diagramme b;
        b.hauteur_n = c.n * d.echelle;
        b.hauteur_v = c.v * d.echelle;
        b.texte_n = QString::number(c.n);
        b.texte_v = QString::number(c.v);
        // value() gives an empty code when the header cell is missing.
        b.code = fiche.entetes.value(0).value(k + 1);
        if (b.code == QLatin1String("AC"))
            couleur = 0x63C600;
        else if (b.code == QLatin1String("EC"))
            couleur = 0x80FFFF;
        else if (b.code == QLatin1String("ED") || b.code == QLatin1String("NA"))
            couleur = 0x0000FF;
        b.couleur = couleur;
        d.barres.append(b);
    }
    return d;
}
