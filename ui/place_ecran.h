#pragma once
// Pages sized from the referential keep to the screen: the room they may take,
// and where a grid that scrolls sideways has its columns.

#include <QSize>

class GrilleTexte;
class QWidget;

// The room the window's client area may take on its screen: the screen's
// available area less the window's frame. Before the window has a frame, a usual
// one is counted (8 pixels a side and a 31-pixel title bar), so that a window
// sized at start-up is never taller or wider than the screen once framed.
QSize place_sur_ecran(const QWidget* fenetre);

// How far a grid's columns are scrolled, in pixels: add it to an x of the grid's
// client area to get the x of the same point in the unscrolled grid.
int decalage_colonnes(const GrilleTexte* grille);
