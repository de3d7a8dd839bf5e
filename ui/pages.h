#pragma once
// Page switching: exactly one page of the program is visible at a time.

#include <QList>
#include <QString>

class QMainWindow;
class QWidget;

// Every page registers itself once, when it is created (creation order).
void enregistrer_page(QWidget* page);
QList<QWidget*> pages_enregistrees();

// A page by its object name ("TForm18"), or nullptr while it does not exist.
QWidget* page_nommee(const QString& nom);

// Hides the main window and every page, then shows the target (its show
// handler runs again).
void afficher_seul(QWidget* cible);

// Gives a page a menu bar made of the main window's own menus and commands.
void installer_menu_principal(QMainWindow* page);

// Repaints the visible pages (after a common dialog closed over them).
void activer_minuteries();
