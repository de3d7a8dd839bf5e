#pragma once
// Pages sized from the referential keep to the screen: the room they may take,
// where they stand on it, and where a grid that scrolls sideways has its
// columns.

#include <QRect>
#include <QSize>

class GrilleTexte;
class QWidget;

// The available area of the window's screen (the primary screen's when the
// window has none yet); empty without a screen.
QRect zone_ecran(const QWidget* fenetre);

// The room the window's client area may take on its screen: the screen's
// available area less the window's frame. Before the window has a frame, a usual
// one is counted (8 pixels a side and a 31-pixel title bar), so that a window
// sized at start-up is never taller or wider than the screen once framed.
QSize place_sur_ecran(const QWidget* fenetre);

// The thickness of a scroll bar in the widget's style: the room a bar takes
// across the direction it does not scroll.
int epaisseur_barre_defilement(const QWidget* w);

// Where a window of outer size `exterieure` (frame included) stands on a
// screen whose available area is `zone`: no larger than the area, centred on
// it, so wholly on it.
QRect place_centree(const QRect& zone, QSize exterieure);

// Moves the window so that its frame, as it is now, stands centred on its
// screen's available area; a window larger than the area starts at its top
// left corner.
void centrer_sur_ecran(QWidget* fenetre);

// How far a grid's columns are scrolled, in pixels: add it to an x of the grid's
// client area to get the x of the same point in the unscrolled grid.
int decalage_colonnes(const GrilleTexte* grille);
