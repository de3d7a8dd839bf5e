#include "ui/pages.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include "principal/Ecran_principal.h"

namespace {

QList<QPointer<QWidget>>& registre()
{
    static QList<QPointer<QWidget>> pages;
    return pages;
}

}  // namespace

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

QWidget* page_nommee(const QString& nom)
{
    for (QWidget* p : pages_enregistrees())
        if (p->objectName() == nom)
            return p;
    return nullptr;
}

void afficher_seul(QWidget* cible)
{
    if (Form1 && Form1 != cible)
        Form1->hide();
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
    if (!Form1 || !page)
        return;
    QMenuBar* barre = page->menuBar();
    barre->clear();
    barre->addActions(Form1->menuBar()->actions());
}

void activer_minuteries()
{
    for (QWidget* p : pages_enregistrees())
        if (p->isVisible())
            p->update();
}
