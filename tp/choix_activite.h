#pragma once
// The activity picker of the TP editor (TForm30): the complete activity list as
// a tree; each chosen task is added to the TP's activities, and the window
// stays open for more.

#include <functional>

#include "tp/arbre_referentiel.h"

class TForm30 : public FenetreArbre {
    Q_OBJECT

public:
    explicit TForm30(QWidget* parent = nullptr);

    // Fills the tree from liste_complete_activites.txt; each chosen line goes to `ajouter`.
    void preparer(std::function<void(const QString&)> ajouter);

protected:
    void associer(QTreeWidgetItem* noeud) override;

private:
    std::function<void(const QString&)> ajouter_;
};

extern TForm30* Form30;
