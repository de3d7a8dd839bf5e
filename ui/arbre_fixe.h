#pragma once
// Shows a fixed tree of the program in a tree widget.

#include <Qt>

#include "core/constantes_fixes.h"

class QTreeWidget;

// Data roles of every item: the node's number and state number.
inline constexpr int ROLE_NUMERO = Qt::UserRole;      // int: numero of the node
inline constexpr int ROLE_ETAT = Qt::UserRole + 1;    // int: etat of the node

// Empties the tree, then fills it with the nodes in order (collapsed).
void remplir_arbre_fixe(QTreeWidget* arbre, const QList<noeud_fixe>& noeuds);
