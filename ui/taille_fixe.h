#pragma once
// Windows whose size is fixed frame included: the client area is what is left
// once the window manager's frame is known.

#include <QSize>

class GrilleTexte;
class QWidget;

// Fixes the window's outer size (title bar and borders included) to `exterieure`,
// with the frame it has now (none before it is first shown).
void fixer_taille_exterieure(QWidget* fenetre, QSize exterieure);

// The room the window's client area may take on its screen: the screen's
// available area less the window's frame. Before the window has a frame, a usual
// one is counted (8 pixels a side and a 31-pixel title bar), so that a window
// sized at start-up is never taller or wider than the screen once framed.
QSize place_sur_ecran(const QWidget* fenetre);

// How far a grid's columns are scrolled, in pixels: add it to an x of the grid's
// client area to get the x of the same point in the unscrolled grid.
int decalage_colonnes(const GrilleTexte* grille);
