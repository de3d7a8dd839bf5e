#pragma once
// What the grading page's results windows show, without widgets: a student's
// results text per TP, the exam result grid of one student (and the reset of
// the marks it computed), and the group's letters for one TP.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/notation/calcul_suivi.h"

struct fichier_suivi;
struct resultat_TP;

// ---- Text of a student's results ----

// A text made of lines, with the lines set in bold and the ranges set in bold red.
struct texte_resultats {
    struct plage {
        int premiere;  // line indices, inclusive
        int derniere;
    };
    QStringList lignes;
    QList<int> grasses;
    QList<plage> rouges;
    QStringList rapport;  // lines for the grading page's report

    void ajouter_ligne(const QString& ligne, bool gras = false);
    void ajouter(const texte_resultats& autre);  // lines, styles and report after this one's
};

inline constexpr int LONGUEUR_TIRETS_RESULTATS = 154;

// The name in capitals for the letters a..z only; accented letters stay as they are.
QString majuscules_az(const QString& texte);

// Letter of a competence mark /20 from its rate ("A".."E"); empty above 20.
QString lettre_competence(double note);

// Competence line of the results text: shown code + "= " + mark with 2 decimals
// + tab + " ou" + tab + letter.
QString ligne_competence_resultats(int ligne, double note);

// The block of one TP for one student of class year `classe`, semester s: a line
// of 154 "-", the title in bold, "ABSENT" or one line per question with a Barème
// ("<repère> : <note or 'pas de note'>/<barème>"), then (when present) an empty
// line, "Note : <mark>/20" (left out when the Barèmes sum to 0), an empty line
// and one line per evaluated competence, in bold red from the mark to the end;
// a final empty line. Questions follow the grading page's mapping (question j
// is line j of the slot). Empty when the TP has no definition, is for an exam,
// or the student has no graded slot of that title. The report lists the
// questions with a Barème and no note.
texte_resultats texte_resultats_TP(const fichier_suivi& f, int classe, int s, const QString& eleve,
                                   const QString& titre);

// The whole text of a student: the name (in capitals and bold for the results
// window, as typed and plain for printing), then the block of every TP of the
// list that no definition flags for an exam, in list order.
texte_resultats resultats_eleve(const fichier_suivi& f, int classe, int s, const QString& eleve, const QStringList& TP,
                                bool nom_en_titre);

// ---- Exam results of one student ----

// One row of the exam grid: the code shown in column 0 and the ticked level
// column 1 (A) .. 5 (E), 0 for none.
struct ligne_grille_epreuve {
    QString code;
    int colonne = 0;
};

// Per line of the exam's E2 file: the first line (1-based) of the competence
// list holding the same text, 0 when none (lines past 80 are never taken).
QList<int> index_epreuve(const QStringList& lignes_E2, const QStringList& competences);

// The grid rows: per E2 line its shown code and the level of the slot's mark of
// the matched competence line. A line without a match, or no slot, reads as an
// unset mark (-1.0) and ticks "E"; a mark above 20 ticks nothing.
QList<ligne_grille_epreuve> lignes_grille_epreuve(const QStringList& lignes_E2, const QStringList& competences,
                                                  const resultat_TP* r);

// The exam window's hold on one student's slot: the marks are computed when it
// opens and set back to "none" when it closes.
struct session_epreuve {
    int eleve = 0;  // place 1..30 in the class; 0 none
    int slot = 0;   // slot 1..56 of the semester; 0 none
    // The slot's marks before the window computed them.
    double note_TP = -1.0;
    double moyenne_competences = -1.0;
    QList<double> notes_competences;  // lines 1..80
};

// Computes the student's marks for the exam TP (calculer_notes_TP) after
// keeping the slot's marks as they were. *rapport receives the report lines.
session_epreuve ouvrir_session_epreuve(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                                       QStringList* rapport);
// The slot's note_TP, moyenne_competences and notes_competences[1..nb] (at most
// 80) are set to -1.0; title and notes stay. Nothing is written without a slot.
// Sets suivi_modifie when a value left differs from the one kept at opening.
void fermer_session_epreuve(fichier_suivi& f, int classe, int s, const session_epreuve& session, int nb_competences);

// ---- Group results for one TP ----

// One row: the student's number (list order, from 1), name and one text per
// competence line: the letter of its mark, "abs" for an absent student where the
// TP weighs the competence, or empty.
struct ligne_apercu_notes {
    int numero = 0;
    QString nom;
    QStringList lettres;
};

QList<ligne_apercu_notes> remplir_apercu_notes(const fichier_suivi& f, int classe, int s, const QStringList& eleves,
                                               const QString& titre, int nb_competences);

// "Résultats du TP " + title + " pour tout le groupe"
QString titre_apercu_notes(const QString& titre);

// Hover of the group results: codes 51..99, exams 6..47, no kept borders and
// no hint zone.
inline constexpr regles_survol SURVOL_APERCU_NOTES{51, 99, 6, 47, false, false};
