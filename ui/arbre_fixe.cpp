/*
 * Fills a tree widget from nested noeud_fixe lists without recursion. Top-level items are made
 * first; then a list of (node, parent item) pairs, growing while it is read by index, creates each
 * child item in breadth order and queues that child's own children. The top-level items are added
 * to the widget last, and each item carries the node's numero and etat under ROLE_NUMERO and
 * ROLE_ETAT.
 */
#include "ui/arbre_fixe.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

QTreeWidgetItem* element(const noeud_fixe& n)
{
    auto* e = new QTreeWidgetItem(QStringList{n.texte});
    e->setData(0, ROLE_NUMERO, n.numero);
    e->setData(0, ROLE_ETAT, n.etat);
    return e;
}

}  // namespace

void remplir_arbre_fixe(QTreeWidget* arbre, const QList<noeud_fixe>& noeuds)
{
    arbre->clear();
    // Breadth by breadth with an explicit list, so the depth of a tree costs no stack.
    struct a_faire {
        const noeud_fixe* noeud;
        QTreeWidgetItem* parent;
    };
    QList<a_faire> pile;
    QList<QTreeWidgetItem*> premiers;
    for (const noeud_fixe& n : noeuds) {
        QTreeWidgetItem* e = element(n);
        premiers << e;
        for (const noeud_fixe& f : n.enfants)
            pile.append({&f, e});
    }
    // An index loop, because entries are appended while the list is read; since it is first-in
    // first-out, each parent receives its children in source order.
    for (qsizetype i = 0; i < pile.size(); ++i) {
        const a_faire f = pile[i];
        QTreeWidgetItem* e = element(*f.noeud);
        f.parent->addChild(e);
        for (const noeud_fixe& g : f.noeud->enfants)
            pile.append({&g, e});
    }
    arbre->addTopLevelItems(premiers);
}
