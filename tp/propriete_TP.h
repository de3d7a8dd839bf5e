#pragma once
// The key-competence report of a TP ("Propriétés du TP"): the competences the TP
// evaluates and those it does not, with their points, and the weights out of 20.

#include <QDialog>

#include "core/tp/competences_cles.h"

class QPlainTextEdit;

class Tpropriete_TP : public QDialog {
    Q_OBJECT

public:
    explicit Tpropriete_TP(QWidget* parent = nullptr);

    void remplir(const competences_cles& cles);

private:
    QPlainTextEdit* memo_evaluees;  // "Evaluées :"
    QPlainTextEdit* memo_non_evaluees;  // "Non évaluées :"
    QPlainTextEdit* memo_bareme;  // "Barème ramené à 20"
};

// Fills the report from a computation and shows it modally.
void afficher_proprietes_TP(const competences_cles& cles, QWidget* parent = nullptr);
