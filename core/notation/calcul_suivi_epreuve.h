#pragma once
// Per-exam follow-up without widgets: the columns of the exam's competences
// (its "-E2.txt" lines), the lines shown above the grid, and each student's
// acquisition code under each of those columns, from the class follow-up's
// accumulation.

#include <QList>
#include <QString>
#include <QStringList>

struct fichier_suivi;

// The exam's competence lines the page uses: at most 80.
QStringList lignes_E2_suivies(const QStringList& lignes_E2);

// Column layout: width of a competence column (50, or 30 above 12 lines) and
// of the whole grid ((columns - 2) × (w + 1) + 277).
int largeur_colonne_epreuve(int nb_lignes_E2);
int largeur_grille_epreuve(int nb_lignes_E2);

// Header of the column of an E2 line: its shown code.
QString entete_colonne_epreuve(const QString& ligne_E2);
// Line of Memo2 for an E2 line: shown code + " " + definition.
QString ligne_memo_epreuve(const QString& ligne_E2);

// For each E2 line, the first competence line (1..nb_competences) equal to it
// as a whole, or 0 when none is.
QList<int> correspondance_E2(const QStringList& competences, int nb_competences, const QStringList& lignes_E2);

// One row per occupied place of class year `classe`: place number, name, then
// one cell per E2 line holding the student's code for that line's competence
// (empty when the line matches no competence or the student never had it
// evaluated).
QList<QStringList> remplir_suivi_epreuve(const fichier_suivi& f, int classe, const QStringList& competences,
                                         int nb_competences, const QStringList& lignes_E2);
