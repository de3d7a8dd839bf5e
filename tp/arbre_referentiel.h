#pragma once
// The two tree pickers of the TP editor: a referential list shown as a tree
// (headings as top nodes, leaves under the heading above them), with "Tout
// ouvrir" and "Tout réduire".

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// Line 1 is a top node whatever its code; a later line whose code has no "-" is
// another top node; a line whose code has a "-" is a child of the last top node.
// The node text is the whole line.
void construire_arbre(QTreeWidget* arbre, const QStringList& lignes);

class FenetreArbre : public QDialog {
    Q_OBJECT

public:
    explicit FenetreArbre(const QString& titre, const QString& texte_associer, QWidget* parent = nullptr);

    QTreeWidget* arbre() const { return vue_arbre; }
    // Fills the tree from the lines and expands it.
    void charger(const QStringList& lignes);

protected:
    virtual void associer(QTreeWidgetItem* noeud) = 0;

    QTreeWidget* vue_arbre;
    QPushButton* bouton_associer;  // "Associer ..."
    QPushButton* bouton_tout_ouvrir;  // "Tout ouvrir"
    QPushButton* bouton_tout_reduire;  // "Tout réduire"
    QVBoxLayout* boutons_;
};
