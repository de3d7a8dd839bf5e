#pragma once
// Grading rules, over the tracking record and without widgets: what the grading
// choosers and the grading page compute and store.
//
// A TP's questions are its task rows that have a "Repère", in task order: grid row
// j of the grading page, and line j of the student's graded slot, is the j-th such
// task row. Every reader and writer of graded lines uses this one mapping.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Exam name of the last exam TP selected on the grading page.
extern QString epreuve_notation;
// Place (1..30) of the student being marked in the class; -1 none.
extern int eleve_courant;

struct fichier_suivi;
struct enregistrement_TP;
struct resultat_TP;
struct rotation;

// ---- Choosers ----

// Semester 1..6 of class year c (1..3) and semester of the year (1..2).
int semestre_de(int classe, int semestre_annee);
// The two group labels of class year c: the group names when set, else "1" and "2";
// always "1" and "2" for the first class year.
QStringList libelles_groupes(const fichier_suivi& f, int classe);
// True when any rotation of either group of semester s has a name.
bool semestre_a_une_rotation(const fichier_suivi& f, int s);
// True when a pair member of rotation r of group g of semester s is set.
bool rotation_a_des_eleves(const fichier_suivi& f, int s, int g, int r);

// ---- Grading page: lists and caption ----

// Pair members, pair by pair, member 1 first (empty ones left out).
QStringList eleves_rotation(const rotation& r);
// TP titles of the rotation's sessions, in session order (empty ones left out).
QStringList TP_rotation(const rotation& r);
// "Notation de TP du groupe 1 de la classe de première - Rotation 1 - fichier.EVA"
QString titre_page_notation(const fichier_suivi& f, int classe, int s, int g, int r,
                            const QString& fichier_affiche);
QString nom_classe_minuscule(int classe);  // "seconde", "première", "terminale"

// ---- TP definitions and questions ----

// The TP definition of semester s with this title: the first one (0 when none).
int definition_TP(const fichier_suivi& f, int s, const QString& titre);
// True when any definition of semester s with this title is flagged for an exam.
bool TP_pour_epreuve(const fichier_suivi& f, int s, const QString& titre);

struct question_TP {
    int tache = 0;        // task row 1..50 of the definition
    int competence = -1;  // code number; -1 none
    QString repere;
    QString bareme;
    QString remarques;
};
QList<question_TP> questions_TP(const enregistrement_TP& tp);

// Code of the competence line of a task's code number (its expected-results file
// name); empty when the number has no line.
QString code_resultats_attendus(int competence);

// ---- Student and graded slot ----

// Place 1..30 of the student in class year c (the last one of that name); 0 when none.
int chercher_eleve(const fichier_suivi& f, int classe, const QString& nom);
// Slot 1..56 of semester s of the student holding this TP title; when there is none
// and libre is true, the first free slot. 0 when none.
int chercher_resultat(const fichier_suivi& f, int classe, int eleve, int s, const QString& titre, bool libre);

// Outcome of a write into a student's graded slot.
enum class Ecriture {
    Faite,
    EleveInconnu,  // the name is not (any more) in the class
    PasDePlace,    // every slot of the semester holds another TP
    RienAFaire,    // nothing stored for this TP
};
// The French explanation of a write that was not done (empty for Faite).
QString message_ecriture(Ecriture e, const QString& eleve);
// Whether the student's notes for this TP can be stored (Faite when they can).
Ecriture possibilite_ecriture(const fichier_suivi& f, int classe, int s, const QString& eleve,
                              const QString& titre);

// ---- Letters and marks ----

// Letter of a question of Barème b marked n: 'A'..'E', or a null QChar when n is
// outside 0..b. Band limits are compared with a small tolerance.
QChar lettre_question(double b, double n);
// The same from the cells' texts; null when either does not convert.
QChar lettre_question(const QString& bareme, const QString& note);
// Column 4..8 of a letter, letter of a column; -1 / null outside.
int colonne_lettre(QChar lettre);
QChar lettre_colonne(int colonne);
// Note written by a letter click: Barème x 1, 0.75, 0.5, 0.25 or 0 with 2 decimals,
// fewer when needed to fit the 4 characters of a stored note. Empty when the
// Barème does not convert.
QString note_de_lettre(const QString& bareme, QChar lettre);

struct ligne_saisie {
    QString repere;
    QString bareme;
    QString note;
};
// Running mark of a grid: "ABS" when a note is ABS, empty when nothing is marked or
// the Barèmes sum to 0, else the mark out of 20 with one decimal and "/20".
QString note_sur_20(const QList<ligne_saisie>& lignes);

// Key check of the Note column. The key is the character typed ('\b' for
// backspace) and texte the editor's whole text once the key is applied.
enum class Saisie { Acceptee, Ignoree, Superieure };
Saisie verifier_saisie_note(const QString& bareme, QChar touche, const QString& texte);
inline constexpr int LONGUEUR_NOTE = 4;
QString message_note_superieure();  // "La note ne peut pas être supérieure au barème."

// ---- Writes (each sets suivi_modifie when it writes) ----

// Stores the grid's lines into the student's slot for the TP (a free slot when
// the TP has none yet): title, then Repère and Note of lines 1..n.
Ecriture enregistrer_notes(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                           const QList<ligne_saisie>& lignes);
// The notes stored for the TP, one per question (empty texts when none stored).
QStringList notes_enregistrees(const fichier_suivi& f, int classe, int s, const QString& eleve,
                               const QString& titre, int nombre);
// "ABS" in the 50 notes of the student's slot for the TP.
Ecriture mettre_absent(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre);
// The other member of the student's pair ("" when none): member 2 of the last pair
// whose member 1 is the student, else member 1 of the last pair whose member 2 is.
QString autre_membre(const rotation& r, const QString& eleve);
// Frees the student's slot for the TP: title, lines and marks all reset.
Ecriture effacer_notation(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre);
