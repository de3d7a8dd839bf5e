/*
 * Keeps the program's pages and its main window in process-wide QPointer registers, so a destroyed
 * widget turns null and is skipped. Pages register as they are created, and lookups, switching and
 * repaints walk the live ones in that order. afficher_seul hides everything but the target before
 * showing it. installer_menu_principal installs nothing until the main window has been declared.
 */
#include "ui/pages.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include "ui/noms_pages.h"

namespace {

QList<QPointer<QWidget>>& registre()
{
    static QList<QPointer<QWidget>> pages;
    return pages;
}

QPointer<QMainWindow>& principale()
{
    static QPointer<QMainWindow> fenetre;
    return fenetre;
}

}  // namespace

void definir_fenetre_principale(QMainWindow* fenetre)
{
    principale() = fenetre;
}

void enregistrer_page(QWidget* page)
{
    registre().append(page);
}

QList<QWidget*> pages_enregistrees()
{
    QList<QWidget*> liste;
    for (const QPointer<QWidget>& p : registre())
        if (p)
            liste.append(p);
    return liste;
}

QWidget* page_nommee(QLatin1String nom)
{
    Q_ASSERT_X(noms_pages::tous().contains(nom), "page_nommee", "nom de page inconnu");
    for (QWidget* p : pages_enregistrees())
        if (p->objectName() == nom)
            return p;
    return nullptr;
}

void afficher_seul(QWidget* cible)
{
    // The main window stays shown when it is itself the target.
    if (QMainWindow* p = principale(); p && p != cible)
        p->hide();
    for (QWidget* p : pages_enregistrees())
        if (p != cible)
            p->hide();
    if (!cible)
        return;
    // Hidden first so that the show handler runs on every switch.
    cible->hide();
    cible->show();
    cible->raise();
    cible->activateWindow();
}

void installer_menu_principal(QMainWindow* page)
{
    QMainWindow* p = principale();
    if (!p || !page)
        return;
    QMenuBar* barre = page->menuBar();
    // Cleared first so that a second call does not add the main window's actions twice.
    barre->clear();
    barre->addActions(p->menuBar()->actions());
}

void activer_minuteries()
{
    for (QWidget* p : pages_enregistrees())
        if (p->isVisible())
            p->update();
}
