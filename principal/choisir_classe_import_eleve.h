#pragma once
// The import of one student's competences: "Choisir la classe de destination"
// reads a student competences file (.ELC) into the chosen class.

#include <QWidget>

#include "core/variables.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TForm54 : public QWidget {
    Q_OBJECT
public:
    TForm54();
    ~TForm54() override;

    // "OK": the open dialog, then the import into class classe_courante.
    void importer();
    void annuler();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_choix();
    void construire_boutons();

    QGroupBox* groupe_classes = nullptr;
    tab1<QRadioButton*, NB_CLASSES> choix_classes{};
    QPushButton* bouton_annuler = nullptr;
    QPushButton* bouton_ok = nullptr;
};

extern TForm54* Form54;

// The menu command "Importer les compétences d'un élève".
void commande_importer_competences_eleve();
