#pragma once
// The TP list page: the TPs of one semester with the weight out of 20 each one
// gives to each competence; from it the teacher adds, inserts, opens, deletes,
// exports and imports TPs.

#include <QMainWindow>

class GrilleTexte;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTextEdit;

// The screen width the page compares its own width with; replaceable by tests.
using LargeurEcran = int (*)();
void definir_largeur_ecran(LargeurEcran fonction);
int largeur_ecran();

class TForm17 : public QMainWindow {
    Q_OBJECT

public:
    TForm17();

    // Refills the grid from the TPs of semestre_courant (also run by the TP
    // editor's "Valider"); the last row is selected.
    void remplir_liste_TP();
    void changer_semestre_TP();
    void exporter_fichier_TPC();
    void importer_fichier_TPC();
    // Menu "Ajouter, modifier des TP par semestre".
    void commande_menu();

    int largeur_colonne_TP() const { return largeur_colonne_TP_; }
    int largeur_fenetre_TP() const { return largeur_fenetre_TP_; }
    int largeur_page() const { return largeur_page_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QWidget* construire_fond();
    void construire_choix(QWidget* fond);
    void construire_grille(QWidget* fond);
    void construire_survol(QWidget* fond);
    int construire_commandes(QWidget* fond);
    void brancher();
    int largeur_volet() const;
    int gauche_volet() const;

    void ajouter_TP_liste();     // "+"
    void supprimer_TP_liste();   // "-"
    void voir_modifier_TP();     // "Voir, modifier"
    // "Activités mobilisées pour le  semestre" and "Compétences évaluées ".
    void voir_couverture(const QString& fichier, const QString& message_absent, QLatin1String page);
    void survoler(int x, int y);
    void vider_survol();
    void choisir_combos();

    GrilleTexte* grille_TP;
    QTextEdit* texte_survol;
    QComboBox* niveau;
    QComboBox* semest;
    QGroupBox* boite_choix;
    QGroupBox* boite_commandes;
    QPushButton* bouton_voir_modifier;
    QPushButton* bouton_ajouter;
    QPushButton* bouton_supprimer;
    QPushButton* bouton_organiser;
    QPushButton* bouton_exporter_TPC;
    QPushButton* bouton_activites_semestre;
    QPushButton* bouton_importer_TPC;
    QPushButton* bouton_competences_evaluees;

    int nombre_competences_page_ = 0;  // the competence count the grid was built for
    int largeur_colonne_TP_ = 22;
    int largeur_fenetre_TP_ = 900;  // the list's own width
    int largeur_page_ = 900;        // the width shown: the list's own, kept on the screen
    int colonne_survolee_ = -1;
    int colonne_precedente_ = -1;
    bool remplissage_combos_ = false;
};

extern TForm17* Form17;
