#pragma once
// The fixed exam follow-ups: five pages of one class, each a grid of the
// current class's students with the acquisition codes of the competences its
// exam evaluates (columns fixed by the program, not read from the template).
// No command of the main window opens them: afficher_suivi_fixe shows one,
// and the EP2.2 marking page leads to E31.

#include <QMainWindow>

#include "core/notation/calcul_suivi_fixe.h"

class GrilleTexte;
class QAction;

class TSuiviFixe : public QMainWindow {
    Q_OBJECT

public:
    explicit TSuiviFixe(membre_suivi_fixe membre);
    ~TSuiviFixe() override;

    membre_suivi_fixe membre() const { return membre_; }
    void remplir_suivi_fixe();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_grille();
    void disposer_grille();

    membre_suivi_fixe membre_;
    GrilleTexte* grille_suivi = nullptr;
};

// The five pages, each with its object name and fixed columns.
class TForm43 : public TSuiviFixe {  // E21
    Q_OBJECT
public:
    TForm43();
};
class TForm36 : public TSuiviFixe {  // E22
    Q_OBJECT
public:
    TForm36();
};
class TForm45 : public TSuiviFixe {  // E31
    Q_OBJECT
public:
    TForm45();
    // Shows the correspondence table (TForm42). No control of the page
    // triggers it: no menu item, button or key.
    QAction* action_tableau_correspondance() const { return action_tableau_correspondance_; }

private:
    QAction* action_tableau_correspondance_ = nullptr;  // Action1
};
class TForm34 : public TSuiviFixe {  // E32
    Q_OBJECT
public:
    TForm34();
};
class TForm37 : public TSuiviFixe {  // E33
    Q_OBJECT
public:
    TForm37();
};

extern TForm43* Form43;
extern TForm36* Form36;
extern TForm45* Form45;
extern TForm34* Form34;
extern TForm37* Form37;

// The page of a member (nullptr while it is not created).
TSuiviFixe* page_suivi_fixe(membre_suivi_fixe membre);
// Shows that page alone (it fills itself for the current class).
void afficher_suivi_fixe(membre_suivi_fixe membre);
