#pragma once
// The TP editor (TForm18): one TP of the semester, the slot TP_edite of
// semestre_courant, edited in place. Each key typed in the grid writes its row
// into the slot at once; TP_echange holds the copy that "Annuler" restores for
// an existing TP. "Valider" computes the weights and stores the rest.
//
// The TP list opens it after setting TP_edite, the mode flags (nouveau_TP,
// modification_TP, TP_copie) and, for an existing TP, TP_echange; every show
// re-reads the slot.

#include <QWidget>
#include <functional>

#include "core/tp/competences_cles.h"
#include "core/tp/reperes_TP.h"

class GrilleTexte;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

class TForm18 : public QWidget {
    Q_OBJECT

public:
    explicit TForm18(QWidget* parent = nullptr);
    ~TForm18() override;

    // Rebuilds the grid from the label list and the slot.
    void remplir_tableau_TP();

    // What the page works with (for the pages it opens and for tests).
    const lignes_TP& lignes() const { return lignes_; }
    int ratio_TP() const { return ratio_TP_; }

    // "Valider" and "Annuler".
    void valider();
    void annuler();
    // Shows the editor again as the teacher left it, without re-reading the slot
    // (back from the copy chooser's "Annuler").
    void reprendre_saisie();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_tableau();
    void construire_commandes();
    void disposer();
    void regler_tableau();
    void brancher();
    void lire_template();
    void mettre_a_jour_ListBox1();
    void fixer_mode(bool automatique);
    void desactiver_modes();
    QChar filtrer_touche(const struct Frappe& f);
    void touche_relachee(int touche);
    void ecrire_ligne(int r);
    void souris_enfoncee(int x, int y, Qt::MouseButton bouton);
    void choisir_competence(int r);
    void associer_competence(const QString& ligne);
    void changer_ratio(int index);
    void ajouter_activite_TP();
    void ajouter_tache_TP();
    // A row command on the selected row; its refusal is shown.
    void commande_ligne(bool (*commande)(lignes_TP&, enregistrement_TP&, int, QString*));
    void inserer_tache();
    void supprimer_tache_TP();
    void supprimer_competence();
    void choisir_activite();
    void quitter();
    int ligne_selectionnee() const;  // 1-based row of liste_reperes's selection, 0 when none
    numerotation_TP numerotation() const;

    QLineEdit* champ_intitule;  // "Intitulé :"
    GrilleTexte* tableau;
    QListWidget* liste_reperes;  // hidden: the label of each row
    QListWidget* liste_competence_ligne;  // competence line of the clicked row
    QListWidget* liste_activites;  // the TP's activities (sorted)
    QPushButton* ajouter_question;
    QPushButton* ajouter_item;
    QPushButton* bouton_inserer_tache;
    QPushButton* bouton_supprimer_tache;
    QPushButton* bouton_supprimer_competence;
    QPushButton* bouton_supprimer_activite;
    QPushButton* bouton_tableau_croise;
    QPushButton* bouton_voir_ratio;
    QPushButton* bouton_copier_TP;
    QPushButton* bouton_valider;
    QPushButton* bouton_annuler;
    QToolButton* bouton_choisir_activite;
    QRadioButton* automatic;
    QRadioButton* manu;
    QComboBox* choix_numerotation;
    QComboBox* choix_sous_numerotation;
    QComboBox* choix_ratio;
    QCheckBox* TP_epreuve;
    QComboBox* epreuve;

    QStringList activites_;       // liste_activites.txt
    QStringList tableau_croise_;  // tableau_croise.txt

    lignes_TP lignes_;
    competences_cles cles_;
    int ratio_TP_ = -1;
    int index_ratio_affiche_ = 2;
    int ligne_tache_choisie_ = 0;
    int ligne_haut_tableau_ = 1;
    bool en_sortie_ = false;
    bool reprise_ = false;
};

extern TForm18* Form18;

// Pages of other parts of the program the editor hands over to, when they
// exist: "Copier un TP" and the cross-table viewer. Unset, the buttons do nothing.
extern std::function<void()> ouvrir_copie_TP;
extern std::function<void()> ouvrir_tableau_croise_TP;
