#pragma once
// "Suivi des épreuves": for one exam and one class, the exam's texts and each
// student's acquisition code for every competence the exam evaluates.

#include <QMainWindow>
#include <QStringList>

class GrilleTexte;
class QPlainTextEdit;
struct EtatCellule;
struct StyleCellule;

// A cell of a per-exam follow-up grid: acquisition codes in their colours,
// bold numbers, names and headers, a black frame, centred text. The fixed
// exam grids draw theirs the same way.
void dessiner_cellule_suivi_epreuve(const EtatCellule& etat, StyleCellule& style);

class TForm61 : public QMainWindow {
    Q_OBJECT

public:
    TForm61();
    ~TForm61() override;

    void remplir_suivi_epreuve();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void lire_textes();
    void disposer_colonnes();

    QPlainTextEdit* texte_definition = nullptr;
    QPlainTextEdit* texte_competences = nullptr;
    QPlainTextEdit* texte_passation = nullptr;
    QStringList lignes_E2;  // the raw lines of the exam's competence file
    GrilleTexte* grille_epreuve = nullptr;
};

extern TForm61* Form61;
