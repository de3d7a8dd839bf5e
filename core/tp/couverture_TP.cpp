#include "core/tp/couverture_TP.h"

#include "core/codes_competences.h"
#include "core/nombres.h"

namespace {

constexpr int NB_GROUPES_LIGNES = 10;

bool est_tache(const QString& ligne) { return code_ligne(ligne).contains(u'-'); }

// Lists each slot whose title is set, in slot order, so used slots past an empty one still count.
// An out-of-range semester gives an empty list, and the counters then return only comptes_vides.
QList<int> slots_du_semestre(const fichier_suivi& f, int s)
{
    QList<int> resultat;
    if (s < 1 || s > NB_SEMESTRES)
        return resultat;
    for (int i = 1; i <= NB_TP; ++i)
        if (!f.TP_semestre[s][i].titre.vide())
            resultat << i;
    return resultat;
}

}  // namespace

QList<groupe_lignes> calculer_groupes_lignes(const QStringList& codes)
{
    QList<groupe_lignes> groupes;
    const int n = int(codes.size());
    if (n == 0)
        return groupes;
    // Row 1 opens group 1 whatever its code. Its end stays 0 until the next heading or the final
    // line sets it.
    groupes << groupe_lignes{1, 0};
    for (int r = 2; r <= n; ++r) {
        // codes[r - 1] is the code of row r. A task row only extends the current group.
        if (codes.at(r - 1).contains(u'-'))
            continue;
        if (groupes.size() < NB_GROUPES_LIGNES) {
            groupes.last().dernier = r - 1;
            groupes << groupe_lignes{r, 0};
        } else {
            // Once there are ten groups, each heading restarts group 10. For example, a heading at
            // row 40 makes group 10 start at 40, so the rows of the old group 10 before it fall in
            // no group and stay white.
            groupes.last().premier = r;
        }
    }
    // Closes whichever group is open at row n. The earlier groups were closed when the next one
    // opened.
    groupes.last().dernier = n;
    return groupes;
}

std::uint32_t couleur_ligne_groupes(const QList<groupe_lignes>& groupes, int r)
{
    std::uint32_t couleur = 0xFFFFFF;
    // There is no break, so the last group holding r gives the colour. A row outside every group
    // keeps white 0xFFFFFF.
    for (int g = 0; g < groupes.size(); ++g)
        if (groupes.at(g).premier <= r && r <= groupes.at(g).dernier)
            couleur = couleur_numero_groupe(g + 1);
    return couleur;
}

QStringList comptes_vides(const QStringList& lignes)
{
    QStringList comptes;
    for (int i = 0; i < lignes.size(); ++i)
        comptes << (i >= 1 && est_tache(lignes.at(i)) ? QStringLiteral("0") : QString());
    return comptes;
}

QString ajouter_un(const QString& compte)
{
    int n = 0;
    // A text that is not an integer also counts from 0, so "x" becomes "1".
    if (!compte.isEmpty() && !lire_entier(compte, &n))
        n = 0;
    return QString::number(n + 1);
}

QStringList comptes_activites(const fichier_suivi& f, int s, const QStringList& lignes)
{
    QStringList comptes = comptes_vides(lignes);
    for (int slot : slots_du_semestre(f, s))
        for (const chaine<255>& a : f.TP_semestre[s][slot].activites) {
            if (a.vide())
                continue;
            const QString texte = a.texte();
            for (int i = 0; i < lignes.size(); ++i)
                if (lignes.at(i) == texte)
                    comptes[i] = ajouter_un(comptes.at(i));
        }
    return comptes;
}

QStringList comptes_competences(const fichier_suivi& f, int s, const QStringList& lignes,
                                const QStringList& competences, int nombre)
{
    QStringList comptes = comptes_vides(lignes);
    // Keeps c within both poids_competences and competences. For example, nombre 100 with 60 lines
    // gives 60.
    const int dernier = qMin(qMin(nombre, NB_COMPETENCES_MAX), int(competences.size()));
    for (int slot : slots_du_semestre(f, s)) {
        const enregistrement_TP& tp = f.TP_semestre[s][slot];
        for (int c = 1; c <= dernier; ++c) {
            if (tp.poids_competences[c] == NOTE_AUCUNE)
                continue;
            // Matching is by code, so every list line sharing that code gains one.
            const QString code = code_ligne(competences.at(c - 1));
            if (code.isEmpty())
                continue;
            for (int i = 0; i < lignes.size(); ++i)
                if (code_ligne(lignes.at(i)) == code)
                    comptes[i] = ajouter_un(comptes.at(i));
        }
    }
    return comptes;
}

QString cellule_tableau_croise(const QStringList& tableau, int i, int j)
{
    // Both indices are 1-based. Anything outside the table gives an empty cell.
    if (i < 1 || i > tableau.size() || j < 1)
        return QString();
    const QString& ligne = tableau.at(i - 1);
    if (j > ligne.size() || ligne.at(j - 1) == u'0')
        return QString();
    return QString(ligne.at(j - 1));
}

QString code_ligne_tableau_croise(const QString& ligne, const QString& prefixe)
{
    return prefixe == QLatin1String("C") ? code_competence_affiche(ligne) : code_ligne(ligne);
}

QString code_entete_activite(const QString& ligne)
{
    const qsizetype blanc = ligne.indexOf(u' ');
    // The blank is kept, so "A1 Prep" gives "A1 ". A line without a blank is returned whole.
    return blanc < 0 ? ligne : ligne.left(blanc + 1);
}

geometrie_tableau_croise calculer_geometrie_tableau_croise(int a, int n)
{
    geometrie_tableau_croise g;
    // For example, a = 10 and n = 20 give rows of 18, a grid of 256 × 439 (21 × 19 + 40) and a
    // client area of 296 × 499.
    g.hauteur_ligne = n > 30 ? 13 : 18;
    g.largeur_grille = 19 * a + 66;
    g.hauteur_grille = (n + 1) * (g.hauteur_ligne + 1) + 40;
    g.largeur_client = g.largeur_grille + 40;
    g.hauteur_client = g.hauteur_grille + 60;
    return g;
}
