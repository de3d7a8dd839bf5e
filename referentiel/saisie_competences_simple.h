#pragma once
// The flat competence list editor (TForm70, "Saisie des compétences liste
// simple"): competences without intermediate ones, C01, C02 ... with their
// exams. No menu command opens it; its files can still reach the program
// through a template import.

#include "referentiel/editeur_liste.h"

class QComboBox;

class TForm70 : public EditeurListe {
    Q_OBJECT

public:
    explicit TForm70(QWidget* parent = nullptr);
    ~TForm70() override;

protected:
    void montrer_reglages() override;
    void apres_enregistrement() override;

private:
    QComboBox* choix_lettre = nullptr;  // "lettre"
};

extern TForm70* Form70;

// Shows the editor modally.
void afficher_saisie_competences_simple();
