#pragma once
// "Suivi des épreuves": for one exam and one class, the exam's texts and each
// student's acquisition code for every competence the exam evaluates.

#include <QMainWindow>
#include <QStringList>

class GrilleTexte;
class QPlainTextEdit;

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
    void dessiner_cellule(const struct EtatCellule& etat, struct StyleCellule& style) const;

    QPlainTextEdit* texte_definition = nullptr;
    QPlainTextEdit* texte_competences = nullptr;
    QPlainTextEdit* texte_passation = nullptr;
    QStringList lignes_E2;  // the raw lines of the exam's competence file
    GrilleTexte* grille_epreuve = nullptr;
};

extern TForm61* Form61;
