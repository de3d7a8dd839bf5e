#pragma once
// The activity referential browser: the activity tree, the competences an
// activity calls on and its four documents.

#include "referentiel/navigateur_referentiel.h"

class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TForm3 : public NavigateurReferentiel {
    Q_OBJECT
public:
    TForm3();
    ~TForm3() override;

    QTreeWidget* arbre() const { return arbre_activites_; }

    // The selection of a node: the five panes are emptied; an activity then
    // loads its documents in order (stopping at the first that cannot be
    // read) and lists its competences.
    void afficher_noeud(QTreeWidgetItem* noeud);

private:
    void construire_zone_haute(QWidget* central);
    void construire_zone_basse(QWidget* central);

    QTreeWidget* arbre_activites_ = nullptr;  // TreeView1
    QTextEdit* volet_competences_ = nullptr;  // RichEdit5
    QTextEdit* volet_description_ = nullptr;  // RichEdit1
    QTextEdit* volet_moyens_ = nullptr;       // RichEdit2
    QTextEdit* volet_autonomie_ = nullptr;    // RichEdit3
    QTextEdit* volet_resultats_ = nullptr;    // RichEdit4
};

extern TForm3* Form3;

// Shows the page alone (no menu item leads to it).
void afficher_referentiel_activites();
