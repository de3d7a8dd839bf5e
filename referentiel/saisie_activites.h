#pragma once
// The activity list editor (TForm57, "Saisie des activités"), opened modally by
// Interface > "Activités": the professional activities and their tasks, written
// to the Template folder by "Valider".

#include "referentiel/editeur_liste.h"

class QCheckBox;
class QComboBox;

class TForm57 : public EditeurListe {
    Q_OBJECT

public:
    explicit TForm57(QWidget* parent = nullptr);
    ~TForm57() override;

protected:
    void montrer_reglages() override;

private:
    QComboBox* choix_lettre = nullptr;      // "lettre", letter of activity codes
    QComboBox* choix_depart = nullptr;      // "depart", first activity number
    QComboBox* choix_suffixe = nullptr;     // "suffixe", letter of task codes
    QCheckBox* case_incrementer = nullptr;  // "incrementer"
};

extern TForm57* Form57;

// Connects Interface > "Activités" of the main window to the editor.
void brancher_saisie_activites();
