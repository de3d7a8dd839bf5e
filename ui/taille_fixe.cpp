#include "ui/taille_fixe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/grille_texte.h"

void fixer_taille_exterieure(QWidget* fenetre, QSize exterieure)
{
    if (!fenetre)
        return;
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->geometry().size();
    const QSize client(std::max(1, exterieure.width() - std::max(0, cadre.width())),
                       std::max(1, exterieure.height() - std::max(0, cadre.height())));
    fenetre->setFixedSize(client);
}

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
