#pragma once
// TForm27, the grading page: the students of a rotation's pairs, its TPs, and for
// the selected student and TP one grid row per question with its Barème, the Note
// typed or given by a letter. Every change is stored at once in the student's
// graded slot.

#include <QList>
#include <QString>
#include <QWidget>

#include "core/notation/regles_notation.h"

class GrilleTexte;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct Frappe;

class TForm27 : public QWidget {
    Q_OBJECT
public:
    TForm27();

    // Set-up at every show and after a group change.
    void initialiser_notation();

    QString eleve_selectionne() const;
    QString TP_selectionne() const;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_champs();
    void construire_grille();
    void construire_boutons();
    void disposer();
    void brancher();

    void selectionner_eleve();
    void selectionner_TP();
    void afficher_notation();  // fills the grid and loads the selected student's notes
    void remplir_grille_TP();
    void charger_notes_eleve();
    void cocher_lettres();
    void enregistrer_notes_eleve();
    void rafraichir_note();
    QList<ligne_saisie> lignes_grille() const;
    bool a_une_note() const;
    QChar filtrer_note(const Frappe& f);
    void choisir_lettre(int c, int r);
    void montrer_resultats_attendus(int r);
    void survol(int x, int y);
    void focus_sur_notes();

    void absent();
    void appliquer_autre_binome();
    void effacer_notes();
    void changer_groupe();
    void valider();
    void fermer();

    // The results windows.
    void montrer_resultats();
    void imprimer_resultats_tous();
    void montrer_resultats_groupe();
    QStringList eleves_liste() const;
    QStringList TP_liste() const;
    void ajouter_rapport(const QStringList& lignes);

    QListWidget* liste_eleves = nullptr;
    QListWidget* liste_TP = nullptr;
    QLineEdit* champ_eleve = nullptr;
    QLineEdit* champ_note = nullptr;
    QLabel* titre_TP = nullptr;
    QLabel* libelle_epreuve = nullptr;
    GrilleTexte* grille = nullptr;
    QPushButton* bouton_autre_binome = nullptr;
    QPushButton* bouton_imprimer_tous = nullptr;
    QPushButton* bouton_resultats_eleve = nullptr;
    QPushButton* bouton_absent = nullptr;
    QPushButton* bouton_valider = nullptr;
    QPushButton* bouton_effacer = nullptr;
    QPushButton* bouton_fermer = nullptr;
    QPushButton* bouton_resultats_groupe = nullptr;
    QPushButton* bouton_changer_groupe = nullptr;
    QPushButton* bouton_changer_rotation = nullptr;
    QPlainTextEdit* memo_erreurs = nullptr;
    QPlainTextEdit* memo_cache = nullptr;

    QList<question_TP> questions_;  // the grid's rows 1.. of the selected TP
    bool enregistrable_ = false;    // the selected student's notes for the TP can be stored
};

extern TForm27* Form27;
