#pragma once
// The classes and students page "Saisie classes": school year, the students of
// the three class years, the move up one year and the names taken from another
// tracking file. The work is done by editeur_classes; the page shows it.
//
// Component names, per class box (seconde, première, terminale):
//   name field  nom_eleve / Edit1 / Edit2, list eleves_2nd / eleves_1ere / eleves_ter,
//   "+" Button1 / Button9 / Button17, "-" Button2 / Button10 / Button18,
//   "Modifier" Button3 / Button11 / Button19, "OK" Button4 / Button12 / Button20,
//   "Importer à partir d'un autre fichier" Button5 / Button13 / Button21,
//   "Ordre alphabétique" Button6 / Button14 / Button22,
//   "Tout sélectionner" Button7 / Button15 / Button23,
//   "Tout désélectionner" Button8 / Button16 / Button24;
// terminale "Supprimer" bouton_supprimer; transfers bouton_vers_premiere (seconde -> première) and
// bouton_vers_terminale (première -> terminale); choix_annee, "Annuler" Button26, "Valider" Button27.

#include <QWidget>

#include "core/editeur_classes.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TForm16 : public QWidget {
    Q_OBJECT
public:
    TForm16();
    ~TForm16() override;

    const editeur_classes& editeur() const { return editeur_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct boite_classe {
        QLineEdit* nom = nullptr;
        QListWidget* liste = nullptr;
        QPushButton* plus = nullptr;
        QPushButton* moins = nullptr;
        QPushButton* modifier = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* importer = nullptr;
        QPushButton* ordre = nullptr;
        QPushButton* tout = nullptr;
        QPushButton* rien = nullptr;
        int renomme = -1;  // position being renamed, -1 outside a rename
    };

    void construire_boite(int c, int x);
    void ouvrir();
    void afficher_liste(int c);
    void mettre_a_jour_commandes();
    int selection(int c) const;

    void ajouter(int c);
    void supprimer(int c);
    void modifier(int c);
    void valider_nom(int c);
    void importer(int c);
    void ordre_alphabetique(int c);
    void cocher_tout(int c, bool coche);
    void coche_changee(int c, QListWidgetItem* item);
    void transferer(int s);
    void supprimer_terminale();
    void valider();
    void garder_record();
    void annuler();
    void fermer();

    editeur_classes editeur_;
    boite_classe boites_[3];
    QComboBox* choix_annee = nullptr;
    QPushButton* bouton_supprimer = nullptr;
    QPushButton* bouton_vers_premiere = nullptr;
    QPushButton* bouton_vers_terminale = nullptr;
    bool ferme_par_bouton_ = false;
    bool ouvert_ = false;
    // The record as the page found it, kept in suivi_sauvegarde for "Annuler"
    // once the first command changes the record.
    bool record_garde_ = false;
};

extern TForm16* Form16;
