/*
 * Sizes the cross table and maps its keys. dimensions_tableau derives the grid and window sizes
 * from the row and column counts. dimensions_bornees then fits those sizes into the screen area,
 * adding scroll-bar room. touche_tableau_croise turns a key into the cell's new text.
 */
#include "core/referentiel/tableau_croise.h"

#include <algorithm>

dimensions_tableau_croise dimensions_tableau(int nb_competences, int nb_taches)
{
    dimensions_tableau_croise d;
    // Negative counts are treated as 0.
    nb_competences = std::max(0, nb_competences);
    nb_taches = std::max(0, nb_taches);
    d.hauteur_ligne = nb_competences > 30 ? 13 : 18;
    // For example, 10 competences and 5 tasks give a grid of 161 × 249 and a client area of 201 ×
    // 379.
    d.grille = QSize((d.largeur_colonne + 1) * nb_taches + 66, (nb_competences + 1) * (d.hauteur_ligne + 1) + 40);
    d.client = QSize(d.grille.width() + 40, d.grille.height() + 130);
    return d;
}

dimensions_tableau_croise dimensions_bornees(const dimensions_tableau_croise& d, QSize disponible, int barre)
{
    if (!disponible.isValid() || disponible.isEmpty())
        return d;
    // Each bar takes room from the other direction: twice settles it.
    bool coupe_haut = false;
    bool coupe_large = false;
    // A vertical cut adds a bar across the width, which may then force a horizontal cut, whose bar
    // adds height. After two rounds neither flag can change again.
    for (int tour = 0; tour < 2; ++tour) {
        coupe_haut = coupe_haut || d.client.height() + (coupe_large ? barre : 0) > disponible.height();
        coupe_large = coupe_large || d.client.width() + (coupe_haut ? barre : 0) > disponible.width();
    }
    dimensions_tableau_croise b = d;
    b.client = (d.client + QSize(coupe_haut ? barre : 0, coupe_large ? barre : 0)).boundedTo(disponible);
    // The grid grows or shrinks by as much as the client did, but never below 100 × 60.
    b.grille = (d.grille + (b.client - d.client)).expandedTo(QSize(100, 60));
    return b;
}

touche_cellule touche_tableau_croise(QChar c, bool efface)
{
    touche_cellule t;
    if (efface) {
        t.cellule_changee = true;
        return t;
    }
    if (c.isNull() || !c.isPrint())
        return t;
    t.cellule_changee = true;
    // '0' is not in '1'..'9', so it becomes "X".
    t.caractere = (c >= u'1' && c <= u'9') ? c : QChar(u'X');
    return t;
}
