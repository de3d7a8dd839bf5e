#pragma once
// Puts every global of the program, data layer and windows, back to its
// start-up value.

void reinitialiser_globales();

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

class QMenuBar;
class QWidget;

// Makes the offscreen platform show one screen of 1024 x 768 at 96 dots per
// inch, the smallest the program accepts; call before the application object
// is made. The screen's description is written into `dossier`.
bool ecran_1024_sur_768(const QTemporaryDir& dossier);

// Deletes every window left (not the popups their widgets own).
void detruire_fenetres();

// A test's main function on that screen.
#define TESSAVEL_MAIN_ECRAN_1024(Classe)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QTemporaryDir dossier_ecran;                                                                                   \
        if (!ecran_1024_sur_768(dossier_ecran))                                                                        \
            return 1;                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        Classe t;                                                                                                      \
        return QTest::qExec(&t, argc, argv);                                                                           \
    }

// What keeps the menus shown by these menu bars (a window's bar, or each row
// of a bar on several rows) from the user: an overflow button in sight, a
// title outside its bar or the window or covered by another widget, a click
// on a title that neither opens its menu nor runs its command. Empty when
// every menu is within reach.
QStringList menus_inaccessibles(QWidget* fenetre, const QList<QMenuBar*>& barres);
