#pragma once
// Small utilities of list boxes and check-list boxes (QListWidget; a check-list
// box is a QListWidget whose items are checkable). The grid's own utility,
// supprimer_ligne_grille, is in grille_texte.h.

#include <QString>
#include <QStringList>

class QListWidget;
class QTreeView;

// True when an item of the list has exactly this text (case counts).
bool liste_contient(const QString& texte, const QListWidget* liste);

// Removes repeated items, compared without regard to case: the last occurrence
// of each is kept, at its own place (a, b, a becomes b, a).
void supprimer_doublons(QListWidget* liste);

// A tree of one column (header hidden) whose lines are never cut: the column
// is as wide as its widest line shown, and a line wider than the tree is
// reached with the tree's horizontal scroll bar.
void largeur_au_contenu(QTreeView* arbre);

// Checks (true) or unchecks (false) every item of a check-list box.
void cocher_tout(bool cocher, QListWidget* liste);

// The three class years offered by the class choosers, in class order.
const QStringList& noms_classes_choix();
