/*
 * Computes the class follow-up page without widgets: acquisition codes per student and competence
 * line, the page's pixel layout, class titles and the pointer-to-pane mapping.
 * tableau_suivi_classe walks the occupied places, totals each student's graded slots with
 * cumuler_competences and passes counts, sum and thresholds to code_acquisition. deplacer_survol
 * combines colonne_survolee_code and colonne_survolee_epreuve. Between calls it keeps the last
 * hovered columns in etat_survol and rewrites the pane through the caller's callbacks.
 */
#include "core/notation/calcul_suivi.h"

#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/variables.h"
#include "core/referentiel/template_fichiers.h"

#include <algorithm>

int competences_suivies(int nb_competences)
{
    // A negative count gives 0 lines, and a count above NB_COMPETENCES_MAX gives that maximum.
    return std::clamp(nb_competences, 0, NB_COMPETENCES_MAX);
}

QList<cumul_competence> cumuler_competences(const fichier_suivi& f, const enregistrement_eleve& e,
                                            int nb_competences)
{
    const int nb = competences_suivies(nb_competences);
    QList<cumul_competence> cumul(nb);
    // N3 is read once per line here rather than once per slot.
    double n3[NB_COMPETENCES_MAX] = {};
    for (int j = 1; j <= nb; ++j)
        n3[j - 1] = seuils_de(f, j).n3;

    cumul_competence* const c = cumul.data();
    for (const auto& semestre : e.resultats)
        for (const resultat_TP& r : semestre) {
            if (r.titre_TP.vide())
                continue;
            const double* const notes = r.notes_competences.e;  // lines 1..nb, nb <= 80
            for (int j = 0; j < nb; ++j) {
                const double m = notes[j];
                if (m == NOTE_ABSENT || m == NOTE_AUCUNE)
                    continue;
                c[j].n += 1;
                // With N3 = 10 and marks 8, 12 and absent, the result is n = 2, v = 1 and s = 20.
                if (m >= n3[j])
                    c[j].v += 1;
                c[j].s += m;
            }
        }
    return cumul;
}

bool ligne_suivi_classe::a_des_codes() const
{
    return std::any_of(codes.begin(), codes.end(), [](const QString& c) { return !c.isEmpty(); });
}

QList<ligne_suivi_classe> tableau_suivi_classe(const fichier_suivi& f, int classe, int nb_competences)
{
    QList<ligne_suivi_classe> lignes;
    if (classe < 1 || classe > NB_CLASSES)
        return lignes;
    const int nb = competences_suivies(nb_competences);
    for (int i = 1; i <= NB_ELEVES; ++i) {
        const enregistrement_eleve& e = f.eleves[classe][i];
        // An empty name marks a free place, which gives no row.
        if (e.nom.vide())
            continue;
        ligne_suivi_classe ligne;
        ligne.place = i;
        ligne.nom = e.nom.texte();
        ligne.codes.resize(nb);
        const QList<cumul_competence> cumul = cumuler_competences(f, e, nb);
        for (int j = 1; j <= nb; ++j) {
            const cumul_competence& c = cumul[j - 1];
            // A competence never evaluated keeps an empty code.
            if (c.n == 0)
                continue;
            const seuils_effectifs seuils = seuils_de(f, j);
            // N3 has already been used for v, so only N2 and N1 go to code_acquisition.
            ligne.codes[j - 1] = code_acquisition(c.n, c.v, seuils.n2, seuils.n1, c.s);
        }
        lignes.append(ligne);
    }
    return lignes;
}

int nombre_eleves_classe(const fichier_suivi& f, int classe)
{
    if (classe < 1 || classe > NB_CLASSES)
        return 0;
    int nombre = 0;
    for (const enregistrement_eleve& e : f.eleves[classe])
        if (!e.nom.vide())
            ++nombre;
    return nombre;
}

int largeur_colonne_suivi(int nb_competences)
{
    // More than 35 lines narrows the columns from 22 to 18.
    return competences_suivies(nb_competences) > 35 ? 18 : 22;
}

int largeur_grille_suivi(int nb_competences)
{
    return largeur_grille_suivi(nb_competences, largeur_colonne_suivi(nb_competences));
}

int largeur_grille_suivi(int nb_competences, int largeur_colonne)
{
    // Each column adds its width plus a 1-pixel separator to a fixed 281. With 40 lines at 18,
    // that gives 40 * 19 + 281 = 1041.
    return competences_suivies(nb_competences) * (largeur_colonne + 1) + 281;
}

int largeur_page_suivi(int nb_competences, int minimum)
{
    return largeur_page_suivi(nb_competences, largeur_colonne_suivi(nb_competences), minimum);
}

int largeur_page_suivi(int nb_competences, int largeur_colonne, int minimum)
{
    // With 1041 the page is 1081, unless minimum is larger.
    return std::max(largeur_grille_suivi(nb_competences, largeur_colonne) + 40, minimum);
}

int x_entete_suivi(int i, int largeur_colonne)
{
    // For i = 1 and width 22 this gives 256, and each further column adds 23.
    return 245 + largeur_colonne / 2 + (i - 1) * (largeur_colonne + 1);
}

namespace {

// A class outside 1..3 gives an empty name.
QString nom_classe(int classe, const char* seconde, const char* premiere, const char* terminale)
{
    switch (classe) {
    case 1:
        return QString::fromUtf8(seconde);
    case 2:
        return QString::fromUtf8(premiere);
    case 3:
        return QString::fromUtf8(terminale);
    default:
        return QString();
    }
}

}  // namespace

QString titre_page_suivi(int classe)
{
    return QStringLiteral("Suivi des compétences de la classe de ")
           + nom_classe(classe, "2nd", "première", "terminale");
}

QString titre_impression_suivi(int classe)
{
    // The program's title already starts with "Bac Pro " (it is read that way
    // from the Template): the words are printed once.
    const QString bac_pro = QStringLiteral("Bac Pro ");
    return QStringLiteral("Degré d'acquisition des compétences de la classe de ")
           + nom_classe(classe, "seconde ", "première ", "terminale ")
           + (titre_application.startsWith(bac_pro) ? titre_application : bac_pro + titre_application);
}

namespace {

int colonne_sous(int x, int largeur_colonne, int nb_competences)
{
    // Integer division maps x to a 1-based column. With width 22, x = 276 gives 23 / 23 + 1 = 2,
    // and a column past the tracked lines gives SURVOL_AUCUN.
    const int c = (x - X_PREMIERE_COMPETENCE) / (largeur_colonne + 1) + 1;
    return c <= competences_suivies(nb_competences) ? c : SURVOL_AUCUN;
}

}  // namespace

int colonne_survolee_code(int x, int y, int largeur_colonne, int nb_competences, int precedente,
                          const regles_survol& regles)
{
    const bool dans_bande = y >= regles.haut_codes && y <= regles.bas_codes;
    int c = SURVOL_AUCUN;
    // x must be past 253. At exactly 253 the previous column is kept only with bords_inchanges,
    // and otherwise nothing is hovered.
    if (dans_bande && x > X_PREMIERE_COMPETENCE)
        c = colonne_sous(x, largeur_colonne, nb_competences);
    else if (dans_bande && x == X_PREMIERE_COMPETENCE && regles.bords_inchanges)
        c = precedente;
    // The hint zone overrides any column found: y below the code band's top and x from 2 to
    // largeur_colonne.
    if (regles.zone_aide && y > regles.haut_codes && x > 1 && x < largeur_colonne + 1)
        c = SURVOL_AIDE;
    return c;
}

int colonne_survolee_epreuve(int x, int y, int largeur_colonne, int nb_competences, int precedente,
                             const regles_survol& regles)
{
    const bool dans_bande = y >= regles.haut_epreuves && y <= regles.bas_epreuves;
    if (dans_bande && x > X_PREMIERE_COMPETENCE)
        return colonne_sous(x, largeur_colonne, nb_competences);
    // The border is x >= 253 within the band, or on the line just below it.
    const bool bord = (dans_bande || y == regles.bas_epreuves + 1) && x >= X_PREMIERE_COMPETENCE;
    if (bord && regles.bords_inchanges)
        return precedente;
    return SURVOL_AUCUN;
}

bool deplacer_survol(etat_survol& etat, int x, int y, int largeur_colonne, int nb_competences,
                     QStringList& panneau, const std::function<QString(int)>& texte_competence,
                     const std::function<QString(int)>& titre_epreuve, const regles_survol& regles)
{
    const QStringList avant = panneau;
    const int colonne = colonne_survolee_code(x, y, largeur_colonne, nb_competences, etat.colonne, regles);
    const int epreuve = colonne_survolee_epreuve(x, y, largeur_colonne, nb_competences, etat.epreuve, regles);

    // Leaving the exam band is handled first, so that a pointer going straight
    // from an exam to a competence code keeps the competence's text.
    if (epreuve != etat.epreuve && epreuve == SURVOL_AUCUN)
        panneau.clear();
    if (colonne != etat.colonne) {
        if (colonne == SURVOL_AIDE) {
            // The hint is appended without clearing the pane.
            panneau.append(TEXTE_AIDE_FICHE);
        } else {
            panneau.clear();
            if (colonne != SURVOL_AUCUN)
                panneau.append(texte_competence(colonne));
        }
    }
    if (epreuve != etat.epreuve && epreuve != SURVOL_AUCUN) {
        // An exam's title replaces the whole pane, and an empty title leaves the pane empty.
        panneau.clear();
        const QString titre = titre_epreuve(epreuve);
        if (!titre.isEmpty())
            panneau.append(titre);
    }
    etat.colonne = colonne;
    etat.epreuve = epreuve;
    // True only when the lines differ from those before the call.
    return panneau != avant;
}

QString texte_competence_survol(const QString& ligne)
{
    return QStringLiteral(" ") + code_competence_affiche(ligne) + QStringLiteral(" ") + texte_apres_code(ligne);
}

QString titre_epreuve_suivi(const QString& epreuve)
{
    // An exam with no line in the exam list, a name that is not a plain file
    // name, or no title file: no title, and nothing is read.
    if (epreuve.isEmpty())
        return QString();
    const std::optional<QStringList> lignes = lire_fichier_epreuve(epreuve, 4);
    // value(0) gives an empty title when nothing was read or the file has no lines.
    return lignes ? lignes->value(0) : QString();
}
