#pragma once
// The competence list editor (TForm56, "Saisie des compétences"), opened
// modally by Interface > "Compétences": parent competences and their
// intermediate competences with their exams, written to the Template folder by
// "Valider".

#include "referentiel/editeur_liste.h"

class QCheckBox;
class QComboBox;

class TForm56 : public EditeurListe {
    Q_OBJECT

public:
    explicit TForm56(QWidget* parent = nullptr);
    ~TForm56() override;

protected:
    void montrer_reglages() override;

private:
    QComboBox* choix_lettre = nullptr;       // "lettre"
    QCheckBox* case_liste_simple = nullptr;  // "depart"
};

extern TForm56* Form56;

// Connects Interface > "Compétences" of the main window to the editor.
void brancher_saisie_competences();
