#pragma once
// The cross table editor's layout and keys: competences in rows, tasks in
// columns, one character per cell.

#include <QChar>
#include <QSize>

struct dimensions_tableau_croise {
    int largeur_colonne = 18;  // task columns
    int hauteur_ligne = 18;    // competence rows (13 beyond 30 competences)
    QSize grille;              // the grid, headers and margins included
    QSize client;              // the window's client area
};

// Sizes for this many competences (rows) and tasks (columns): the grid is
// (18 + 1) × tasks + 66 wide and (competences + 1) × (row height + 1) + 40 high;
// the window adds 40 to the width and 130 to the height.
dimensions_tableau_croise dimensions_tableau(int nb_competences, int nb_taches);

// The same, shrunk to fit the available area (the grid scrolls in what is
// left); an area that is not valid changes nothing. A grid cut in one
// direction shows the scroll bar of that direction, `barre` pixels thick
// across the other one: the grid and the window grow by it there, as far as
// the area allows, so that the bar covers no column (row) and brings no
// needless bar of the other direction.
dimensions_tableau_croise dimensions_bornees(const dimensions_tableau_croise& d, QSize disponible, int barre);

// The text a key leaves in a cell: the digit for '1'..'9', "X" for any other
// printable character ('0' included), nothing for backspace and delete
// (efface). A null result means the key is not a cell key at all.
struct touche_cellule {
    bool cellule_changee = false;
    QChar caractere;  // null: the cell is emptied
};
touche_cellule touche_tableau_croise(QChar c, bool efface);
