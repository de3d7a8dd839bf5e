#pragma once
// The copy chooser ("Choisir un TP à copier"), opened by "Copier un TP" in the TP
// editor: the TPs of semestre_courant and of the other semester of the same
// school year; "OK" copies the chosen one over the slot the editor works on.
// Every item keeps the slot it stands for.

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class TForm52 : public QWidget {
    Q_OBJECT
public:
    TForm52();
    ~TForm52() override;

    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void brancher();
    void remplir(QListWidget* liste, int semestre);

    QLabel* etiquette_semestre;           // Label1
    QLabel* etiquette_semestre_associe;   // Label2
    QListWidget* liste_semestre;          // ListBox1: semestre_courant
    QListWidget* liste_semestre_associe;  // ListBox2: the other semester of the year
    QPushButton* bouton_ok;               // Button1
    QPushButton* bouton_annuler;          // Button2
    bool en_sortie_ = false;
};

extern TForm52* Form52;
