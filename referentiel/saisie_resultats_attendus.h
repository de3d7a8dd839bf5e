#pragma once
// The expected results editor (TForm71): one free text per competence, in
// Template/Resultats_attendus/<code>.txt.

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm71 : public QDialog {
    Q_OBJECT

public:
    explicit TForm71(QWidget* parent = nullptr);
    ~TForm71() override;

    // Interface > "Résultats atendus par compétence".
    void commande_menu();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construire();
    void brancher();
    void charger_competence();
    void memoriser();

    QListWidget* ListBox1;          // competence codes
    QPlainTextEdit* Memo2;          // expected results of the selected code
    QPushButton* bouton_memoriser;  // Button1
};

extern TForm71* Form71;
