#pragma once
// The expected results editor (TForm71): one free text per competence, in
// Template/Resultats_attendus/<code>.txt.

#include <QDialog>
#include <QString>

class MemoTexte;
class QListWidget;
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
    QString code_choisi() const;  // the selected code; empty when none is
    void charger_competence();
    void memoriser();

    QListWidget* ListBox1;          // competence codes
    MemoTexte* Memo2;               // expected results of the selected code
    QPushButton* bouton_memoriser;  // Button1
    bool fichier_lu_ = false;       // the selected code's file existed when loaded
    QString texte_lu_;              // Memo2 as loaded from it
};

extern TForm71* Form71;
