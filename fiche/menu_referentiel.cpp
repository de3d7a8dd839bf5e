/*
 * Builds the menu bar shared by the fixed referential pages, places and sizes those pages, and
 * decides whether they may close. creer_menu_referentiel runs once per page and hands back the
 * page's own actions; installer_menu_referentiel can run at every show, since it first takes those
 * actions off the bar and then puts them back ahead of the main window's menus.
 * ajuster_page_referentiel only works once the page is shown and framed, so callers retry until it
 * returns true.
 */
#include "fiche/menu_referentiel.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "principal/Ecran_principal.h"
#include "ui/barre_menus_rangees.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

namespace {

// A plain item owned by the page, its object name derived from its caption by nom_element_menu.
QAction* element(QMainWindow* page, const QString& caption)
{
    auto* a = new QAction(caption, page);
    a->setObjectName(nom_element_menu(caption));
    return a;
}

// Returns the submenu's own action so it sits in the same list as plain items and goes onto the
// bar the same way.
QAction* sous_menu(QMainWindow* page, const QString& caption, const QStringList& elements)
{
    auto* menu = new QMenu(caption, page);
    menu->setObjectName(nom_element_menu(caption));
    for (const QString& e : elements)
        menu->addAction(element(page, e));
    return menu->menuAction();
}

}  // namespace

QList<QAction*> creer_menu_referentiel(QMainWindow* page)
{
    // With the main window's menus the bar needs more than the page's width:
    // its menus go on as many rows as needed.
    auto* barre = new BarreMenusRangees(page);
    barre->setObjectName(QStringLiteral("MainMenu1"));
    page->setMenuBar(barre);
    // The list's order is the order the items take on the bar, since insertActions keeps it.
    return {
        element(page, QStringLiteral("Référentiel des activités professionnelles")),
        element(page, QStringLiteral("Savoirs")),
        sous_menu(page, QStringLiteral("Tableau croisé Compétences/Savoirs"), {QStringLiteral("Copie presse papers")}),
        sous_menu(page, QStringLiteral("Tableau croisé Compétences/Activités"),
                  {QStringLiteral("Copie presse papiers")}),
        sous_menu(page, QStringLiteral("Fiche"),
                  {QStringLiteral("Ouvrir"), QStringLiteral("Enregistrer"), QStringLiteral("Imprimer")}),
        element(page, QStringLiteral("Quitter")),
    };
}

void installer_menu_referentiel(QMainWindow* page, const QList<QAction*>& propres)
{
    QMenuBar* barre = page->menuBar();
    // Taking the page's items off first keeps one copy of each on the bar however many times the
    // page is shown.
    for (QAction* a : propres)
        barre->removeAction(a);
    installer_menu_principal(page);
    const QList<QAction*> principales = barre->actions();
    // Inserted before the first main menu; an empty bar gives nullptr, which appends them.
    barre->insertActions(principales.isEmpty() ? nullptr : principales.first(), propres);
}

bool ajuster_page_referentiel(QWidget* page, bool taille_fixe)
{
    // Frame size is the framed size minus the client size; both stay 0 until the shown window is
    // framed, and the caller then retries.
    const QSize cadre = page->frameGeometry().size() - page->size();
    if (cadre.width() <= 0 && cadre.height() <= 0)
        return false;
    // On a screen whose free area is smaller (a task bar), the page takes it all.
    const QRect place = place_centree(zone_ecran(page), QSize(1024, 768));
    // The framed window fills the place: with a 16 × 39 frame on 1024 × 768, the client area gets
    // 1008 × 729.
    const QSize interieur = place.size() - cadre;
    if (taille_fixe)
        page->setFixedSize(interieur);
    else
        page->resize(interieur);
    page->move(place.topLeft());
    return true;
}

// Once the application is ending, the page closes without the close protocol's questions.
bool fermeture_page_referentiel(QWidget* page) { return application_terminee() || protocole_fermeture(page, true); }
