#pragma once
// Windows whose size is fixed frame included: the client area is what is left
// once the window manager's frame is known.

#include <QSize>

class QWidget;

// Fixes the window's outer size (title bar and borders included) to `exterieure`,
// with the frame it has now (none before it is first shown).
void fixer_taille_exterieure(QWidget* fenetre, QSize exterieure);
