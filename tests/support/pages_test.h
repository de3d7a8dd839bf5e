#pragma once

#include <QApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class DossierTest;
class GardeSaisie;
class GrilleTexte;

class QAction;
class QMenuBar;
class QWidget;

// Puts every global of the program, data layer and windows, back to its
// start-up value.
void reinitialiser_globales();

// Makes the offscreen platform show one screen of 1024 x 768 at 96 dots per
// inch, the smallest the program accepts; call before the application object
// is made. The screen's description is written into `dossier`.
bool ecran_1024_sur_768(const QTemporaryDir& dossier);

// The main function of a page test run on that 1024 x 768 screen.
#define TESSAVEL_MAIN_ECRAN_1024(ClasseTest)                                                                   \
    int main(int argc, char** argv)                                                                            \
    {                                                                                                          \
        QTemporaryDir dossier_ecran;                                                                           \
        if (!ecran_1024_sur_768(dossier_ecran))                                                                \
            return 1;                                                                                          \
        QApplication app(argc, argv);                                                                          \
        ClasseTest t;                                                                                          \
        return QTest::qExec(&t, argc, argv);                                                                   \
    }

// Every guarded field of the registered windows: "page field" -> its guard.
QMap<QString, GardeSaisie*> champs_gardes();

// Deletes every window left (not the popups their widgets own).
void detruire_fenetres();

// The program as it starts on the shipped template: a test folder holding a
// copy of it, every global reset, every window created, and no message shown
// (one fails the test). detruire_fenetres() goes before the folder.
std::unique_ptr<DossierTest> demarrer_programme();

// What keeps the menus shown by these menu bars (a window's bar, or each row
// of a bar on several rows) from the user: an overflow button in sight, a
// title outside its bar or the window or covered by another widget, a click
// on a title that neither opens its menu nor runs its command. Empty when
// every menu is within reach.
QStringList menus_inaccessibles(QWidget* fenetre, const QList<QMenuBar*>& barres);

// The cells of the grid that do not show their whole text as they are drawn
// (font and text of their style), each as "(c, r) « text »"; empty when none.
QStringList cellules_coupees(const GrilleTexte* grille);

// The rows of a test's _data function over the two styles below and these
// competence counts: columns "style" (QString) and "nb" (int).
void lignes_styles_competences(const QList<int>& nombres);

// A key as the user types it into the window: through its shortcuts, to the
// widget with the focus, or to the open menu.
void touche_fenetre(QWidget* fenetre, int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);

// The titles of these menu bars the keyboard stops on, in order, bar after bar.
QList<QAction*> titres_au_clavier(const QList<QMenuBar*>& barres);

// What is wrong with where the keyboard stands on these bars: `attendu` must
// be the one title highlighted, on a bar that has the focus, with its menu
// open on its first item when `ouvert` (a command then shows no menu), or no
// menu open at all. Empty when all is right.
QStringList ecarts_clavier_menus(const QList<QMenuBar*>& barres, QAction* attendu, bool ouvert);

// Fails the test with those faults, if any.
#define VERIFIER_CLAVIER_MENUS(barres, attendu, ouvert)                                                          \
    do {                                                                                                       \
        const QStringList ecarts_clavier = ecarts_clavier_menus((barres), (attendu), (ouvert));                \
        QVERIFY2(ecarts_clavier.isEmpty(), qPrintable(ecarts_clavier.join(QLatin1Char('\n'))));                \
    } while (false)

// Walks the titles of the bars with the keyboard as the user does, checking
// every step: Alt (the first title), Down on the first menu when `ouvert`,
// Right over every title and round to the start, Left back again, then
// Escape (the menu closes) and Escape (out of the bars, the focus back on the
// widget that had it). Each fault says after which key. Empty when all is right.
QStringList marche_clavier_menus(QWidget* fenetre, const QList<QMenuBar*>& barres, bool ouvert);

// The application's style ("fusion", "windows": 2-pixel frames) for the life
// of the object; the style before it comes back afterwards.
class StyleApplication {
public:
    explicit StyleApplication(const QString& nom);
    ~StyleApplication();
    StyleApplication(const StyleApplication&) = delete;
    StyleApplication& operator=(const StyleApplication&) = delete;

private:
    QString avant_;
};
