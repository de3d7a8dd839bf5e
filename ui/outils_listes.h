#pragma once
// Small utilities of list boxes and check-list boxes (QListWidget; a check-list
// box is a QListWidget whose items are checkable). The grid's own utility,
// supprimer_ligne_grille, is in grille_texte.h.

#include <QString>
#include <QStringList>

class QListWidget;

// True when an item of the list has exactly this text (case counts).
bool liste_contient(const QString& texte, const QListWidget* liste);

// Removes repeated items, compared without regard to case: the last occurrence
// of each is kept, at its own place (a, b, a becomes b, a).
void supprimer_doublons(QListWidget* liste);

// Checks (true) or unchecks (false) every item of a check-list box.
void cocher_tout(bool cocher, QListWidget* liste);

// The three class years offered by the class choosers, in class order.
const QStringList& noms_classes_choix();
