/*
 * Fixes a window's client size so that, with its current frame added, the outer size matches the
 * requested one.
 */
#include "ui/taille_fixe.h"

#include <QWidget>
#include <algorithm>

void fixer_taille_exterieure(QWidget* fenetre, QSize exterieure)
{
    if (!fenetre)
        return;
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->geometry().size();
    const QSize client(std::max(1, exterieure.width() - std::max(0, cadre.width())),
                       std::max(1, exterieure.height() - std::max(0, cadre.height())));
    fenetre->setFixedSize(client);
}
