#pragma once
// Page switching: exactly one page of the program is visible at a time.

#include <QList>
#include <QLatin1String>
#include <QString>

class QMainWindow;
class QWidget;

// The main window, which afficher_seul hides too and whose menus the pages
// receive; it declares itself when it is created.
void definir_fenetre_principale(QMainWindow* fenetre);

// Every page registers itself once, when it is created (creation order).
void enregistrer_page(QWidget* page);
QList<QWidget*> pages_enregistrees();

// A page by its object name (a constant of ui/noms_pages.h), or nullptr while
// it is not created. A name that no window bears stops a debug build.
QWidget* page_nommee(QLatin1String nom);

// Hides the main window and every page, then shows the target (its show
// handler runs again).
void afficher_seul(QWidget* cible);

// Gives a page a menu bar made of the main window's own menus and commands.
void installer_menu_principal(QMainWindow* page);

// Repaints the visible pages (after a common dialog closed over them).
void activer_minuteries();
