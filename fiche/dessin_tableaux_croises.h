#pragma once
// The pictures of the two fixed cross tables: competences × knowledge domains
// (940 × 660) and competences × professional activities (950 × 707).

#include <QImage>
#include <QPoint>

inline constexpr int LARGEUR_TABLEAU_SAVOIRS = 940;
inline constexpr int HAUTEUR_TABLEAU_SAVOIRS = 660;
inline constexpr int LARGEUR_TABLEAU_ACTIVITES = 950;
inline constexpr int HAUTEUR_TABLEAU_ACTIVITES = 707;

// The point inside the cell of column k (1..8 for S0..S7, 1..13 for the
// activities) and row r (1..31) from which the cell is coloured.
QPoint graine_savoirs(int k, int r);
QPoint graine_activites(int c, int r);

// The pictures, with the marked cells coloured or, for `colorier` false, as
// the grid stands before the colouring.
QImage dessiner_tableau_savoirs(bool colorier = true);
QImage dessiner_tableau_activites(bool colorier = true);
