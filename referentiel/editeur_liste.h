#pragma once
// What the referential list editors share (competences TForm56, activities
// TForm57, flat competence list TForm70): a modal window around a list engine
// and its grid, the command buttons, and their handlers. Each editor builds its
// own settings above the grid and names its buttons as it always has.

#include <QDialog>

#include "core/referentiel/liste_deux_niveaux.h"

class GrilleListe;
class QBoxLayout;
class QPushButton;

class EditeurListe : public QDialog {
    Q_OBJECT

public:
    const liste_deux_niveaux& liste() const { return liste_; }
    GrilleListe* grille() const { return grille_; }

protected:
    // The object names of the buttons; an empty name: the editor has no such button.
    struct noms_boutons {
        const char* ajouter_groupe;
        const char* ajouter_feuille;
        const char* defaire;
        const char* supprimer_ligne;
        const char* tout_supprimer;
        const char* valider;
    };
    struct textes_boutons {
        QString ajouter_groupe;
        QString ajouter_feuille;
    };

    EditeurListe(liste_deux_niveaux::sorte sorte, const QString& titre, const QString& nom_grille,
                 const QStringList& colonnes, const QList<int>& largeurs, const noms_boutons& noms,
                 const textes_boutons& textes, QWidget* parent);

    // Lays out the settings row, the buttons and the grid; the window keeps its size.
    void disposer(QBoxLayout* reglages, int hauteur);
    // Settings widgets from the engine (and their enabled state).
    virtual void montrer_reglages() = 0;
    // After the files were all written.
    virtual void apres_enregistrement() { }
    // Everything from the engine: rows, settings, buttons.
    void montrer_etat();

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    liste_deux_niveaux liste_;
    GrilleListe* grille_ = nullptr;
    QPushButton* bouton_ajouter_groupe = nullptr;
    QPushButton* bouton_ajouter_feuille = nullptr;
    QPushButton* bouton_defaire = nullptr;
    QPushButton* bouton_supprimer_ligne = nullptr;
    QPushButton* bouton_tout_supprimer = nullptr;
    QPushButton* bouton_valider = nullptr;

private:
    QPushButton* creer_bouton(const QString& texte, const char* nom);
    void signaler(const QString& erreur);
    void ajouter_groupe();
    void ajouter_feuille();
    void defaire();
    void supprimer_ligne();
    void tout_supprimer();
    void valider();
};

// A combo box of letters ("A".."Z", after an empty item when asked).
class QComboBox;
QComboBox* choix_lettres(const char* nom, bool avec_vide, QWidget* parent);
// Selects the item equal to a text (the first item when none is).
void choisir_texte(QComboBox* choix, const QString& texte);
