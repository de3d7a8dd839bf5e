#pragma once
// What the fixed referential pages share: their own menu bar (items without
// command, then the main window's menus, on as many rows as the page's width
// needs), their size and their close.

#include <QList>

class QAction;
class QMainWindow;
class QWidget;

// Gives the page a menu bar that lays its menus out on several rows, and
// creates the page's own menu items (children of the page), once.
QList<QAction*> creer_menu_referentiel(QMainWindow* page);

// The page's bar: its own items first, then the main window's menus.
void installer_menu_referentiel(QMainWindow* page, const QList<QAction*>& propres);

// The page takes 1,024 × 768 with its frame (kept at that size when
// `taille_fixe`), or the screen's whole free area when that is smaller, and
// stands centred on it, wholly on the screen. The frame is known once the page
// is shown: false before (nothing changed), true once done.
bool ajuster_page_referentiel(QWidget* page, bool taille_fixe);

// The close of such a page: the main window's close protocol (sheet question,
// save question, "Fermer l'application ?"). True when the page may close.
bool fermeture_page_referentiel(QWidget* page);
