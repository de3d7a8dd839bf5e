#pragma once
// The cross table editor (TForm59): which tasks (columns) each competence
// (rows) is linked with, saved as tableau_croise.txt.

#include <QDialog>
#include <QStringList>

class GrilleTexte;
class QPushButton;

class TForm59 : public QDialog {
    Q_OBJECT

public:
    explicit TForm59(QWidget* parent = nullptr);
    ~TForm59() override;

    // Interface > "Tableau croisé".
    void commande_menu();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construire();
    void brancher();
    void charger();
    // Sizes the grid and the window, kept on the screen; returns the width the
    // window would take to show every column.
    int disposer();
    void valider();
    void tout_supprimer();
    QList<QStringList> cellules() const;

    GrilleTexte* grille;
    QPushButton* bouton_annuler;         // Button1
    QPushButton* bouton_valider;         // Button2
    QPushButton* bouton_tout_supprimer;  // Button3
    QStringList competences_;            // liste_competences.txt
    QStringList taches_;                 // liste_activites.txt
};

extern TForm59* Form59;
