#pragma once
// The competence picker of the exam definitions (TForm63): the complete
// competence list as a tree; each intermediate competence chosen is added to
// the competences the exam evaluates.

#include "tp/arbre_referentiel.h"

class TForm63 : public FenetreArbre {
    Q_OBJECT

public:
    explicit TForm63(QWidget* parent = nullptr);
    ~TForm63() override;

    // Rebuilds the tree from liste_complete_competences.txt.
    void preparer();

signals:
    // A leaf competence line was chosen.
    void competence_choisie(const QString& ligne);

protected:
    void associer(QTreeWidgetItem* noeud) override;
};

extern TForm63* Form63;
