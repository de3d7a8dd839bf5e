#pragma once
// "Notes des TP": one row per student of the current class with his TP marks and
// their average, under the titles of the TPs, in the template's grading style.

#include <QMainWindow>

#include "core/notation/calcul_notes_classe.h"

class GrilleTexte;
class QLabel;
class QPushButton;
class QPainter;
class QPrinter;
struct EtatCellule;
struct StyleCellule;

class Tform33 : public QMainWindow {
    Q_OBJECT

public:
    Tform33();
    ~Tform33() override;

    void remplir_notes_classe();
    // "Imprimer": print dialog, then the table under the page title; false when
    // cancelled or when the printer could not start.
    bool imprimer_notes_classe();
    const tableau_notes_classe& tableau() const { return tableau_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void disposer_grille();
    void dessiner_cellule(const EtatCellule& etat, StyleCellule& style) const;
    void imprimer_grille_notes(QPainter& p, QPrinter& imprimante);

    QLabel* libelle_titre = nullptr;         // Label1
    GrilleTexte* grille_notes = nullptr;     // StringGrid1
    QPushButton* bouton_imprimer = nullptr;  // Button1
    tableau_notes_classe tableau_;
};

extern Tform33* Form33;
