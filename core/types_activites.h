#pragma once
// The activity types of the work sheet (its ComboBox2) as plain values: the
// types, then the two command items "Ajouter" and "Supprimer" that open the add
// and remove windows. An item is a command by its kind, never by its text or
// its place, so a type the teacher names "Ajouter" is an ordinary type.

#include <QList>
#include <QString>
#include <QStringList>

enum class commande_type { aucune, ajouter, supprimer };

struct liste_types_activites {
    QStringList textes;               // every item, in order
    QList<commande_type> commandes;   // the kind of each item (same size)
    int selection = -1;               // the selected item, -1 none
    int precedent = -1;               // the type selected before the last choice, -1 none
};

// The types followed by "Ajouter" and "Supprimer"; the first type selected.
liste_types_activites liste_types_depart(const QStringList& types);

// The kind of the item at a position (aucune outside the list).
commande_type commande_de(const liste_types_activites& l, int position);

// The teacher chooses an item: it becomes the selection; a type also becomes
// the one a cancelled command returns to. Returns the item's command.
commande_type choisir_type(liste_types_activites& l, int position);

// The questions of the add and remove windows.
QString question_ajout_type(const QString& type);
QString question_suppression_type(const QString& type);

// Inserts a new type just before the first command item (at the end when there
// is none), selects it and remembers it; returns its position.
int inserer_type(liste_types_activites& l, const QString& type);

// The add window closes: the selection returns to the remembered type (the new
// one after an addition), or to none.
void fin_ajout_type(liste_types_activites& l);

// The types the remove window lists: every item that is not a command, in order.
QStringList types_a_supprimer(const liste_types_activites& l);

// Removes the type at a position of that list; false when there is none there.
bool supprimer_type(liste_types_activites& l, int rang);

// The remove window closes: the first item is selected when it is a type,
// otherwise nothing is.
void fin_suppression_type(liste_types_activites& l);

// The types alone, in order.
QStringList types_de(const liste_types_activites& l);
