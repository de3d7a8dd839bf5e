#pragma once
// The exam definitions (TForm60): for one exam of the list, its title, its
// definition, the competences it evaluates and its passation, saved as the
// exam's four files.

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <array>

#include "core/referentiel/template_fichiers.h"

class MemoTexte;
class MemoUneLigne;
class QPlainTextEdit;
class QPushButton;

// The exam chooser; tells when its list is about to open.
class ListeDeroulanteEpreuves : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void ouverture();
};

class TForm60 : public QDialog {
    Q_OBJECT

public:
    explicit TForm60(QWidget* parent = nullptr);
    ~TForm60() override;

    // Interface > "Épreuves".
    void commande_menu();
    // Fills the chooser with the exams, first one selected.
    void preparer(const QStringList& epreuves);
    // A competence line chosen in the picker (TForm63).
    void associer_competence(const QString& ligne);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construire();
    void brancher();
    void charger();
    void avertir_ouverture();
    void choisir_ligne_competence();
    void supprimer_ligne();
    void tout_supprimer();
    void choisir_competences();
    void valider();

    ListeDeroulanteEpreuves* ComboBox1;
    MemoUneLigne* Memo4;                 // title, one line
    MemoTexte* Memo1;                    // definition
    QPlainTextEdit* Memo2;               // evaluated competences (read-only)
    MemoTexte* Memo3;                    // passation
    QPushButton* bouton_valider;         // Button1
    QPushButton* bouton_annuler;         // Button2
    QPushButton* bouton_competences;     // Button3
    QPushButton* bouton_supprimer;       // Button4
    QPushButton* bouton_tout_supprimer;  // Button5

    int ligne_choisie_ = -1;     // line of Memo2 last clicked, -1 once it moved or went
    bool averti_ = false;        // the drop-down warning was given for the loaded exam
    QString erreur_chargement_;  // why the loaded exam's files must not be touched
    definition_epreuve lue_;     // the files as read, which "Valider" leaves alone when untouched
    std::array<QString, 4> textes_lus_;  // Memo4, Memo1, Memo2, Memo3 as loaded
};

extern TForm60* Form60;
