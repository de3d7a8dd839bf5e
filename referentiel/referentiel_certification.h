#pragma once
// The certification referential browser: the competence tree and the three
// documents of a sub-competence.

#include "referentiel/navigateur_referentiel.h"

class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TForm13 : public NavigateurReferentiel {
    Q_OBJECT
public:
    TForm13();
    ~TForm13() override;

    QTreeWidget* arbre() const { return arbre_competences_; }

    // The selection of a node: the three panes are emptied; a sub-competence
    // then loads its documents in order (stopping at the first that cannot be read).
    void afficher_noeud(QTreeWidgetItem* noeud);

private:
    QTreeWidget* arbre_competences_ = nullptr;  // TreeView1
    QTextEdit* volet_environnement_ = nullptr;  // RichEdit2
    QTextEdit* volet_ressources_ = nullptr;     // RichEdit3
    QTextEdit* volet_resultats_ = nullptr;      // RichEdit4
};

extern TForm13* Form13;

// Shows the page alone (no menu item leads to it).
void afficher_referentiel_certification();
