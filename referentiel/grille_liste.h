#pragma once
// The grid of the referential list editors: it shows the rows of a list engine
// (core/referentiel/liste_deux_niveaux.h), lets the cells the engine allows be
// typed into, cleans each text when its edit ends, and draws the editors'
// colours: group colours for the two-level lists, one pale yellow for the flat
// list, black cell lines, size 8 text.

#include "ui/grille_texte.h"

class liste_deux_niveaux;

class GrilleListe : public GrilleTexte {
    Q_OBJECT

public:
    // The engine outlives the grid (both belong to the same page). Column titles
    // and widths in grid order.
    GrilleListe(liste_deux_niveaux* liste, const QStringList& titres, const QList<int>& largeurs,
                QWidget* parent = nullptr);

    // Ends the edit in progress: its cleaned text goes into the engine. Pages
    // call it before every command, so the command sees what was typed.
    void valider_saisie() { fermer_editeur(); }
    // Shows the engine's rows again, and publishes its colour groups into the
    // shared groupes_competences table the drawing uses.
    void rafraichir();

private:
    void dessiner(const EtatCellule& e, StyleCellule& s) const;
    void texte_change(int c, int r, const QString& texte);
    void edition_finie(int c, int r, const QString& texte);

    liste_deux_niveaux* liste_;
    QStringList titres_;
    bool rafraichissement_ = false;
};
