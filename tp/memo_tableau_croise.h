#pragma once
// The cross-table viewer ("Tableau croisé Compétences/Activités"): one row per
// competence, one column per activity task, the link digits of
// tableau_croise.txt on cyan. Its columns and size are fixed at start-up from
// liste_activites.txt and the competence count, kept on the screen (the grid
// then scrolls); the cells are read again each time it opens. Shown modally
// from the main menu and from the TP editor.

#include <QDialog>
#include <QStringList>

#include "core/tp/couverture_TP.h"

class GrilleTexte;

class TForm68 : public QDialog {
    Q_OBJECT
public:
    TForm68();
    ~TForm68() override;

    // Menu "Memo référentiel" > "Compétences/Activités": the template check, then the viewer.
    void commande_menu();
    // Reads the cross table and shows the viewer modally.
    void ouvrir();
    // Reads tableau_croise.txt into the cells.
    void remplir();

    // The table's own sizes, before it is kept on the screen.
    const geometrie_tableau_croise& geometrie() const { return geometrie_; }

private:
    void construire_grille(QSize taille);

    GrilleTexte* grille;     // StringGrid1
    QStringList activites_;  // liste_activites.txt, read once
    QStringList tableau_;    // tableau_croise.txt, read at each opening
    int nombre_competences_ = 0;
    geometrie_tableau_croise geometrie_;
};

extern TForm68* Form68;
