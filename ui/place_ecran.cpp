#include "ui/place_ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/grille_texte.h"

QSize place_sur_ecran(const QWidget* fenetre)
{
    const QScreen* ecran = fenetre && fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return QSize();
    QSize cadre = fenetre ? fenetre->frameGeometry().size() - fenetre->geometry().size() : QSize();
    if (cadre.width() <= 0 && cadre.height() <= 0)
        cadre = QSize(2 * 8, 31 + 8);
    return ecran->availableGeometry().size() - cadre;
}

int decalage_colonnes(const GrilleTexte* grille)
{
    int decalage = 0;
    for (int c = grille->colonnes_fixes(); c < grille->colonne_gauche(); ++c)
        decalage += grille->largeur_colonne(c) + grille->largeur_lignes_grille();
    return decalage;
}
