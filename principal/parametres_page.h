#pragma once
// The competence thresholds page ("Paramètres").

#include <QMainWindow>
#include <QStringList>

#include "core/parametres.h"
#include "core/variables.h"

class GrilleTexte;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm21 : public QMainWindow {
    Q_OBJECT
public:
    TForm21();

    // The grid's rows, and the grid filled from them.
    QList<ligne_seuils> lignes_grille() const;
    void remplir_seuils();
    // Stores the grid into the record; a changed value sets the modified flag.
    void enregistrer_seuils();

    GrilleTexte* liste = nullptr;
    QLineEdit* champ_N1 = nullptr;
    QLineEdit* champ_N2 = nullptr;
    QLineEdit* champ_N3 = nullptr;
    QPushButton* bouton_colonne_N1 = nullptr;
    QPushButton* bouton_colonne_N2 = nullptr;
    QPushButton* bouton_colonne_N3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void appliquer_colonne(int colonne, QLineEdit* edit);
    // Stores the threshold of cell (c, r) when it changed.
    void enregistrer_cellule(int c, int r);
    void commande_menu();

    QStringList lignes_competences;  // the competence list
    QStringList epreuves_competences;  // the exam of each competence
    parametres_suivi sauvegarde_{};
    bool remplissage_ = false;  // the grid is being filled from the record
};

extern TForm21* Form21;
