/*
 * Measures and places windows on the available area of their screen, and converts a
 * sideways-scrolled grid's columns into pixels; without a screen the size is empty and the window
 * stays where it is.
 */
#include "ui/place_ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "ui/grille_texte.h"

QRect zone_ecran(const QWidget* fenetre)
{
    const QScreen* ecran = fenetre && fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

QSize place_sur_ecran(const QWidget* fenetre)
{
    const QRect zone = zone_ecran(fenetre);
    if (zone.isEmpty())
        return QSize();
    // Until the window manager has framed the window, both geometries match, so the difference is
    // zero.
    QSize cadre = fenetre ? fenetre->frameGeometry().size() - fenetre->geometry().size() : QSize();
    if (cadre.width() <= 0 && cadre.height() <= 0)
        cadre = QSize(2 * 8, 31 + 8);
    return zone.size() - cadre;
}

int epaisseur_barre_defilement(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

QRect place_centree(const QRect& zone, QSize exterieure)
{
    const QSize taille = exterieure.boundedTo(zone.size()).expandedTo(QSize(0, 0));
    return {zone.topLeft() + QPoint((zone.width() - taille.width()) / 2, (zone.height() - taille.height()) / 2),
            taille};
}

void centrer_sur_ecran(QWidget* fenetre)
{
    const QRect zone = zone_ecran(fenetre);
    if (!fenetre || zone.isEmpty())
        return;
    fenetre->move(place_centree(zone, fenetre->frameGeometry().size()).topLeft());
}

int decalage_colonnes(const GrilleTexte* grille)
{
    int decalage = 0;
    // Each column scrolled out past the fixed ones adds its width and one grid line: 1 fixed
    // column, left column 3, 64-pixel columns and 1-pixel lines give 130.
    for (int c = grille->colonnes_fixes(); c < grille->colonne_gauche(); ++c)
        decalage += grille->largeur_colonne(c) + grille->largeur_lignes_grille();
    return decalage;
}
