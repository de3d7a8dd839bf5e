#pragma once
// The export of one student's competences: "Choisir un élève pour exporter ses
// compétences" writes the chosen student to a student competences file (.ELC).

#include <QWidget>

#include "core/variables.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The file dialogs' filter of student competences files.
extern const QString FILTRE_ELC;

class TForm53 : public QWidget {
    Q_OBJECT
public:
    TForm53();
    ~TForm53() override;

    // The list of class c (ListBox1..3); each item holds its student's place.
    QListWidget* liste(int c) const;
    // The chosen student: class 1..3 and place 1..30, or 0 and 0.
    int classe_choisie() const { return classe_choisie_; }
    int place_choisie() const { return place_choisie_; }

    void valider();
    void annuler();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_listes();
    void construire_boutons();
    // A selection in list c: its student becomes the chosen one and the two
    // other lists are cleared.
    void choisir(int c);

    QGroupBox* groupe_eleves = nullptr;
    tab1<QListWidget*, NB_CLASSES> listes_eleves{};
    QPushButton* bouton_annuler = nullptr;
    QPushButton* bouton_valider = nullptr;
    int classe_choisie_ = 0;
    int place_choisie_ = 0;
};

extern TForm53* Form53;

// The menu command "Exporter les compétences d'un élève".
void commande_exporter_competences_eleve();
