#pragma once
// "Fiche élève": the sheet of one student of the class follow-up: acquisition
// code, evaluations, validations and mean of each competence above every
// graded TP's marks.

#include <QImage>
#include <QMainWindow>

#include "core/notation/calcul_fiche_eleve.h"

class GrilleTexte;
class QLabel;
class QPushButton;

class TForm31 : public QMainWindow {
    Q_OBJECT

public:
    TForm31();
    ~TForm31() override;

    void calculer_fiche_eleve();
    const fiche_eleve_calculee& fiche() const { return fiche_; }
    // Prints the top of the page (labels and header rows with every column,
    // "N°" included, however the grid is scrolled), shrunk to the paper's width
    // when wider; false when cancelled.
    bool imprimer();
    QImage image_imprimee() const;
    // Shows the diagnostic chart of the student shown.
    void afficher_diagramme();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void disposer();
    void ajuster_colonnes();
    void placer(int nb_lignes_slots);
    void dessiner_cellule(const struct EtatCellule& etat, struct StyleCellule& style) const;

    QLabel* libelle_titre = nullptr;
    QLabel* libelle_nom = nullptr;
    GrilleTexte* grille_fiche = nullptr;
    QPushButton* bouton_imprimer = nullptr;
    fiche_eleve_calculee fiche_;
    int nb_ = -1;  // competence columns of the current layout
    int w_ = 22;  // the narrowest competence column
};

extern TForm31* Form31;
