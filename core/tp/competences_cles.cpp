/*
 * Tallies a TP's task points by competence code, picks the key competences against the ratio and
 * the top score, scales them to 20, and writes the editor's state and those weights back into the
 * TP record. calculer_competences_cles fills points, then points_max, which est_cle reads;
 * total_points_cles is summed during the report pass, and poids divides by it, so the weights out
 * of 20 come in a separate final loop. The overloads without a record work on slot TP_edite of
 * semestre_courant in suivi and return an empty report, or store nothing, when either index is out
 * of range.
 */
#include "core/tp/competences_cles.h"

#include <cmath>

#include "core/codes_competences.h"
#include "core/nombres.h"

bool competences_cles::est_cle(int n) const
{
    if (n < 1 || n > NB_CODES || !(points_max > 0))
        return false;
    const double p = points[size_t(n)];
    // Compared as fractions, e.g. ratio 50 and max 12: 6 points (0.5) is key, 5 points is not.
    return p > 0 && ratio / 100.0 <= p / points_max;
}

double competences_cles::poids(int n) const
{
    if (!est_cle(n) || !(total_points_cles > 0))
        return -1.0;
    // e.g. key points 6 and 10 (total 16): 6 / 16 × 20 = 7.5 gives 8, 10 / 16 × 20 = 12.5 gives
    // 12.
    return arrondi_pair(points[size_t(n)] / total_points_cles * 20.0);
}

double arrondi_pair(double x)
{
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste < 0.5)
        return bas;
    if (reste > 0.5)
        return bas + 1.0;
    // Only exact halves reach here; with floor this holds for negatives too: -2.5 has floor -3,
    // fmod(-3, 2) = -1, so -2.
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1.0;
}

QString texte_points(double x)
{
    return ecrire_reel(x, 0).rightJustified(2, u' ');
}

competences_cles calculer_competences_cles(const enregistrement_TP& tp, int ratio, const QString& prefixe)
{
    competences_cles c;
    c.ratio = ratio;
    for (const tache_TP& t : tp.taches) {
        if (t.repere.vide() || t.competence < 1 || t.competence > NB_CODES)
            continue;
        double valeur = 0;
        // Non-numeric or non-positive scores add nothing; several tasks for one code add up.
        if (lire_reel(t.bareme.texte(), &valeur) && valeur > 0)
            c.points[size_t(t.competence)] += valeur;
    }
    for (int n = 1; n <= NB_CODES; ++n)
        if (c.points[size_t(n)] > c.points_max)
            c.points_max = c.points[size_t(n)];

    for (int n = 1; n <= NB_CODES; ++n) {
        const double p = c.points[size_t(n)];
        if (!(p > 0))
            continue;
        const QString ligne = prefixe + QString::number(n) + u'/' + texte_points(p) + QStringLiteral(" points");
        if (c.est_cle(n)) {
            c.evaluees << ligne;
            c.total_points_cles += p;
        } else {
            c.non_evaluees << ligne;
        }
    }
    for (int n = 1; n <= NB_CODES; ++n)
        if (c.est_cle(n))
            c.bareme_sur_20 << prefixe + QString::number(n) + u'/' + texte_points(c.poids(n));
    return c;
}

competences_cles calculer_competences_cles(int ratio)
{
    if (semestre_courant < 1 || semestre_courant > NB_SEMESTRES || TP_edite < 1 || TP_edite > NB_TP) {
        competences_cles vide;
        vide.ratio = ratio;
        return vide;
    }
    return calculer_competences_cles(suivi.TP_semestre[semestre_courant][TP_edite], ratio, prefixe_competence);
}

void enregistrer_TP(enregistrement_TP& tp, int numero, const etat_editeur_TP& etat, const competences_cles& cles)
{
    tp.ratio = etat.ratio;
    // Trimmed, cut at 50 characters and trimmed again, so a cut never leaves a trailing blank.
    tp.titre = etat.titre.trimmed().left(50).trimmed();
    tp.numero = numero;
    if (etat.pour_epreuve) {
        tp.pour_epreuve = 1;
        tp.epreuve = etat.epreuve;
    } else {
        tp.pour_epreuve = 0;
    }

    // Every label and remark is cleared first, so rows past the editor's lists end up empty.
    for (tache_TP& t : tp.taches) {
        t.repere.vider();
        t.remarques.vider();
    }
    for (int i = 1; i <= NB_TACHES && i <= etat.reperes.size(); ++i)
        tp.taches[i].repere = etat.reperes.at(i - 1);
    for (int r = 1; r <= NB_TACHES && r <= etat.remarques.size(); ++r)
        tp.taches[r].remarques = etat.remarques.at(r - 1);

    for (auto& s : tp.savoirs)
        s.vider();
    for (auto& a : tp.activites)
        a.vider();

    // Every weight is reset, so a competence that is no longer key loses its weight.
    for (f64& p : tp.poids_competences)
        p = NOTE_AUCUNE;
    for (int n = 1; n <= NB_CODES; ++n) {
        if (!cles.est_cle(n))
            continue;
        // Weights are stored by the competence's line in the list, not by code number.
        const int ligne = index_competence(n);
        if (ligne >= 1 && ligne <= NB_COMPETENCES_MAX)
            tp.poids_competences[ligne] = cles.poids(n);
    }

    const int nb_activites = int(tp.activites.taille());
    for (int i = 1; i <= nb_activites && i <= etat.activites.size(); ++i)
        tp.activites[i] = etat.activites.at(i - 1);
}

void enregistrer_TP(const etat_editeur_TP& etat, const competences_cles& cles)
{
    if (semestre_courant < 1 || semestre_courant > NB_SEMESTRES || TP_edite < 1 || TP_edite > NB_TP)
        return;
    enregistrer_TP(suivi.TP_semestre[semestre_courant][TP_edite], TP_edite, etat, cles);
}
