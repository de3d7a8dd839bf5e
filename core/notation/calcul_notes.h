#pragma once
// Turning the graded texts into marks: the TP mark out of 20, the competence
// marks and their mean in a student's graded slot, and the validation of a whole
// grading page.

#include <QString>
#include <QStringList>

struct fichier_suivi;

// Computes and stores the marks of one student (by name, in class year c) for the
// TP of semester s with this title. Returns the report lines of the questions left
// unmarked: "<élève> - <TP> - Question : <repère> - note vide".
// Nothing is stored when the TP has no definition, the student is not in the
// class, or no graded slot holds the title.
QStringList calculer_notes_TP(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre);

// "Valider la notation": the marks of every student for every TP of the lists that
// is not for an exam, then the knowledge items of every TP of the list (exam TPs
// included) counted in the tally of class year c and group g. Sets suivi_modifie.
// Returns the report lines.
QStringList valider_notation(fichier_suivi& f, int classe, int groupe, int s, const QStringList& eleves,
                             const QStringList& TP);
