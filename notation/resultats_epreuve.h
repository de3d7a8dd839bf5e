#pragma once
// "Résultats de l'épreuve <exam>" (TForm64): the result of an exam TP for one
// student, one row per competence of the exam's E2 file, an "X" under the level
// A..E of the student's mark. The marks are computed when the window opens and
// set back to "none" when it closes.

#include <QDialog>
#include <QStringList>

class GrilleTexte;
class QGroupBox;
class QLabel;
struct ligne_grille_epreuve;

class TForm64 : public QDialog {
    Q_OBJECT

public:
    TForm64();
    ~TForm64() override;

    // Computes the student's marks for the exam TP, shows the grid modally, then
    // resets the marks however the window is closed. lignes_E2 are the lines of
    // the exam's E2 file. Returns the report lines for the grading page.
    QStringList montrer(const QString& eleve, const QString& titre, const QStringList& lignes_E2);

    void remplir(const QString& eleve, const QList<ligne_grille_epreuve>& lignes);
    int hauteur_resultats_epreuve() const { return hauteur_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void construire_grille();
    // Sizes the grid, its group box and the window for the rows the grid holds.
    void ajuster_taille();

    QGroupBox* cadre_resultats = nullptr;
    QLabel* libelle_eleve = nullptr;
    GrilleTexte* grille_niveaux = nullptr;
    int hauteur_ = 0;  // client height given when the window shows
};

extern TForm64* Form64;
