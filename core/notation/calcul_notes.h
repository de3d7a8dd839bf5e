#pragma once
// Turning the graded texts into marks: the TP mark out of 20, the competence
// marks and their mean in a student's graded slot, and the validation of a whole
// grading page.

#include <QString>
#include <QStringList>

#include <vector>

struct fichier_suivi;
struct enregistrement_TP;
struct resultat_TP;

// The sums a graded TP's marks come from, over its questions (the task rows
// with a Repère; question j is stored in line j of the graded slot).
struct sommes_TP {
    double total_baremes = 0;  // every Barème that converts
    double total_notes = 0;    // every note that converts ("ABS" and empty ones left out)
    // Per competence code number 1..1000 (entry 0 unused): its questions'
    // Barèmes and notes.
    std::vector<double> baremes_competence;
    std::vector<double> notes_competence;
    QStringList reperes_sans_note;  // Repères of questions with a Barème and no note
    bool absent = false;            // line 1 holds "ABS"
};
sommes_TP sommer_notes_TP(const enregistrement_TP& tp, const resultat_TP& r);

// "<élève> - <TP> - Question : <repère> - note vide"
QString ligne_note_vide(const QString& eleve, const QString& titre, const QString& repere);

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
