#pragma once
// "Compétences évaluées dans l'épreuve EP2.2 du BEP SEN": the 22 competences
// of the BEP SEN beside those of the BAC PRO SEN they match, each with a box
// the teacher checks when the exam evaluates it. "Valider" keeps the boxes in
// the record and leads to the E31 follow-up.

#include <QList>
#include <QWidget>

class GrilleTexte;
class QCheckBox;
class QPushButton;
struct EtatCellule;
struct StyleCellule;

class TForm44 : public QWidget {
    Q_OBJECT

public:
    TForm44();
    ~TForm44() override;

    void valider();  // "Valider"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_grille();
    void construire_cases();
    void construire_boutons();
    void remplir_grille();
    static void dessiner_cellule(const EtatCellule& etat, StyleCellule& style);

    GrilleTexte* grille_correspondance = nullptr;
    QList<QCheckBox*> cases_competences;  // C1 .. C22
    QPushButton* bouton_valider = nullptr;
    QPushButton* bouton_annuler = nullptr;
};

extern TForm44* Form44;

// Shows the marking page alone.
void afficher_notation_EP22();
