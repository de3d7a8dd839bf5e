#pragma once
// The knowledge picker (Tfiche_savoirs): the fixed knowledge tree with "Tout
// ouvrir" and "Tout réduire"; "Associer le savoir" does nothing. No command of
// the program opens it. Its size is fixed.

#include "tp/arbre_referentiel.h"

class Tfiche_savoirs : public FenetreArbre {
    Q_OBJECT

public:
    explicit Tfiche_savoirs(QWidget* parent = nullptr);
    ~Tfiche_savoirs() override;

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void associer(QTreeWidgetItem* noeud) override;
};

extern Tfiche_savoirs* fiche_savoirs;

// Shows the picker.
void afficher_associer_savoir();
