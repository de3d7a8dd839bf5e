#pragma once
// The TP work sheet page: the drawn A4 sheet with its edit boxes, memos and
// combos, the save and open of SEN files, and the association of its
// knowledge items with the tracking file's tally.

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringList>

#include "core/types_activites.h"
#include "core/variablesbepseid.h"
#include "fiche/choix_fiche.h"
#include "ui/garde_saisie.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// The lines a memo displays for a text laid out at a width in a font: hard lines
// split at the width when the memo wraps. An empty last line does not count (an
// empty memo has 0 lines).
QStringList lignes_affichees(const QString& texte, const QFont& police, qreal largeur, bool retour_automatique);

// A one-line box of the sheet, kept to its length and to Windows-1252 whatever
// brings the text in; a pasted line break becomes a space.
class EditFiche : public QLineEdit {
    Q_OBJECT
public:
    EditFiche(int limite, QWidget* parent);
    GardeSaisie* garde() const { return garde_; }

private:
    GardeSaisie* garde_;
};

// A block of the sheet, kept to its length and to Windows-1252 whatever brings
// the text in; charger() shows a text the program gives (an opened sheet) whole.
class MemoFiche : public MemoTexte, public LignesFiche {
    Q_OBJECT
public:
    MemoFiche(int limite, bool retour_automatique, QWidget* parent);
    // The lines as displayed.
    QStringList lignes() const override;
    // The width the lines are laid out in.
    qreal largeur_texte() const;
    // Appends a line as one change (the pickers' addition, which no limit binds).
    void ajouter_ligne(const QString& ligne) override;

private:
    bool retour_automatique_;
};

class TForm7 : public QMainWindow {
    Q_OBJECT
public:
    TForm7();
    ~TForm7() override;

    // What the page shows, and the page filled from it (program fill: the
    // modified flag and the level's class year are left alone).
    contenu_fiche contenu() const;
    void montrer_contenu(const contenu_fiche& c);

    void copier_fiche();
    void vider_fiche_ecran();
    // Save dialog, association question and write; true when the file is written.
    bool enregistrer_fiche(QWidget* fenetre);
    void associer_savoirs_fiche();
    bool ouvrir_fiche(QWidget* fenetre);
    void afficher_fiche();
    // The blank form drawn on the page image, Label1 given the activity type.
    void dessiner_fiche();
    void nouvelle_fiche();
    // The activity types of ComboBox2, without its command items.
    QStringList types_activites() const;
    // Hands the activity types over to types_activites_fiche.
    void remettre_types_activites() const;

    EditFiche* repere = nullptr;
    QComboBox* niveau = nullptr;               // ComboBox3
    QComboBox* champ_professionnel = nullptr;  // ComboBox1
    QComboBox* type_activite = nullptr;        // ComboBox2
    QPushButton* bouton_CI = nullptr;          // Button1
    EditFiche* centre_interet = nullptr;
    EditFiche* systeme = nullptr;
    EditFiche* lieu = nullptr;
    EditFiche* temps_prevu = nullptr;
    QLabel* libelle_type = nullptr;            // Label1
    QToolButton* bouton_taches = nullptr;      // SpeedButton1
    QToolButton* bouton_savoirs = nullptr;     // SpeedButton2
    QToolButton* bouton_competences = nullptr; // SpeedButton3
    QCheckBox* associer_suivi_savoirs = nullptr;
    MemoFiche* memos[NB_BLOCS_FICHE] = {};     // in record order
    QScrollArea* defilement = nullptr;         // ScrollBox1
    QWidget* panneau = nullptr;                // Panel1
    QLabel* image = nullptr;                   // Image1

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_fenetre();
    void construire_entete();
    void construire_memos();
    void construire_boutons();
    void brancher();
    void remplir_types_activites();
    void selectionner(QComboBox* combo, int position);
    void changement_memo(int b);
    void type_choisi(int position);
    void afficher_type();
    void marquer_modifiee();

    // The pickers and the activity-type windows.
    void brancher_choix();
    liste_types_activites liste_types() const;
    void montrer_types(const liste_types_activites& l);
    void ajouter_type_activite(liste_types_activites& types);
    void supprimer_type_activite(liste_types_activites& types);

    bool remplissage_ = false;  // the program itself is filling the page
};

extern TForm7* Form7;
