#pragma once
// "Suivi des compétences d'une classe": one row per student of the current
// class, one column per competence, each cell the student's acquisition code.

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include "core/notation/calcul_suivi.h"
#include "ui/impression.h"

class GrilleTexte;
class QPushButton;
class QTextEdit;
struct EtatCellule;
struct StyleCellule;

// The cells of a grid whose two fixed rows carry rotated headers over one
// column per competence line (this page, and the group results of a TP):
// backgrounds, frames, fonts, alignment, and the header texts turned to read
// upwards: "Fiche" over the numbers, the exam of each competence line in the
// first band (epreuves, line i = competence line i), its shown code in the
// second.
void dessiner_cellule_entetes(const EtatCellule& etat, StyleCellule& style, int nb_competences,
                              const QStringList& epreuves);

// Columns 0 and 1 of such a grid (number, name) and its two header rows at
// their first sizes (30 and 220 pixels, 50 high), or larger where their texts
// need it; then the width they add to the first layout.
void ajuster_entetes_suivi(GrilleTexte* grille);
int elargissement_entetes_suivi(const GrilleTexte* grille);
// The hover rules are written for the first layout, unscrolled: the pointer's
// x brought back to it (a point over columns 0 and 1 stays left of the
// competences), and the rules' bands moved down with the header rows.
int x_survol_entetes(const GrilleTexte* grille, int x);
regles_survol regles_survol_entetes(const GrilleTexte* grille, regles_survol regles);

// The student whose sheet is shown: set by a double-click on his row.
extern QString eleve_selectionne;

class TForm28 : public QMainWindow {
    Q_OBJECT

public:
    TForm28();
    ~TForm28() override;

    void remplir_suivi_classe();
    // Prints the whole grid under the class's title, within the paper;
    // false when cancelled.
    bool imprimer();
    // What is printed: every row and column of the grid, scrolled or not.
    QImage image_impression() const;
    impression::Options options_impression() const;
    int largeur_colonne() const { return w_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void disposer();
    void placer();
    int largeur_codes() const;
    int hauteur_grille_suivi() const;
    void dessiner_cellule(const EtatCellule& etat, StyleCellule& style) const;
    void survol(int x, int y);
    void double_clic(int c, int r);

    GrilleTexte* grille_suivi = nullptr;
    QTextEdit* texte_survol = nullptr;
    QPushButton* bouton_imprimer = nullptr;
    QStringList epreuves_competences;  // exam of each competence line
    QList<ligne_suivi_classe> lignes_;  // the rows shown, from row 2
    int nb_ = 0;        // competence columns
    int w_ = 22;
    etat_survol survol_;
    QStringList panneau_;
};

extern TForm28* Form28;
