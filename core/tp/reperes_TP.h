#pragma once
// Rows of a TP being edited: the "Repère" labels (letters or numbers, with
// sub-numbering) and the row commands of the TP editor, which keep the label
// list and the task array of the slot in step (label i belongs to task i).
//
// A label of 1 character is an activity; 2 or 3 characters a task of the
// activity above; 4 or 5 characters a label typed by hand, left as it is.

#include <QString>
#include <QStringList>

struct enregistrement_TP;
struct tache_TP;

// How the labels are numbered: the two combo boxes of the editor.
struct numerotation_TP {
    bool activites_en_lettres = true;  // "A, B, C, etc..." or "1, 2, 3, etc..."
    bool taches_en_lettres = false;    // "a, b, c, etc..." or "1, 2, 3, etc..."
};

constexpr int NB_LIGNES_TP = 50;  // one row per stored task
constexpr int LONGUEUR_REPERE = 5;

// Label of activity a (1-based): "A".."Z" or "1".."9". Empty when the activity
// cannot be labelled with one character.
QString repere_activite(int a, const numerotation_TP& n);
// Label of task t (1-based) of activity a: "Kb", "K2", "3b". Empty when it
// cannot be made (no activity label, beyond "z", or longer than 3 characters).
QString repere_tache(int a, int t, const numerotation_TP& n);

// The French messages of the refusals.
QString message_trop_de_lignes();
QString message_tache_avant_activite();
QString message_activite_impossible(int a, const numerotation_TP& n);
QString message_tache_impossible(int t, const numerotation_TP& n);

// Recomputes every label in order. Changes nothing and returns false with a
// French message when a label cannot be made (a task before the first
// activity, a 27th letter, a 10th numbered activity).
bool renumeroter_reperes(QStringList& reperes, const numerotation_TP& n, QString* erreur = nullptr);

// True when row (1-based) is an activity directly followed by one of its tasks.
bool ligne_activite_avec_taches(const QStringList& reperes, int ligne);

// Empties a task row: no competence, no label, no points, no remark.
void vider_tache(tache_TP& t);

// Moves the tasks that have a label up to the front, in order, and empties the
// rest, so that label i of the editor is task i of the slot again.
void compacter_taches(enregistrement_TP& tp);

// The editor's rows: the label list (hidden ListBox1) and its counters.
struct lignes_TP {
    QStringList reperes;
    int compteur_activites = 0;  // activities so far
    int compteur_taches = 0;     // tasks of the current activity
    bool automatique = true;
    numerotation_TP numerotation;

    // Counters as the editor sets them when it opens a TP.
    void charger(const enregistrement_TP& tp);
};

// Counters from the labels: the activities, and the tasks after the last one.
void recompter(lignes_TP& l);

// "Ajouter activité" in automatic mode: appends the next activity label.
bool ajouter_activite(lignes_TP& l, QString* erreur = nullptr);
// "Ajouter tâche": appends the next task label of the current activity.
bool ajouter_tache(lignes_TP& l, QString* erreur = nullptr);
// "Insérer tâche au dessus" of row s (1-based): an empty row is inserted at s
// and tasks s..N move down one place; in automatic mode the labels are
// renumbered. Nothing changes when refused.
bool inserer_tache_au_dessus(lignes_TP& l, enregistrement_TP& tp, int s, QString* erreur = nullptr);
// "Supprimer tâche" of row s (1-based): tasks after s move up one place. When
// no activity is left, the label list and all 50 tasks are emptied. Nothing
// changes when refused.
bool supprimer_tache(lignes_TP& l, enregistrement_TP& tp, int s, QString* erreur = nullptr);
// Drops the rows whose label is empty together with their tasks, keeping the
// others in order; the freed tasks at the end are emptied.
void retirer_lignes_sans_repere(lignes_TP& l, enregistrement_TP& tp);
