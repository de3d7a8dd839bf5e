#pragma once
// The TP editor's "Valider" checks, the rename of a TP carried to graded slots
// and rotations, "Annuler", and the key-competence ratio shown when it opens.

#include <QString>

struct fichier_suivi;
struct enregistrement_TP;

// The title as stored: trimmed, at most 50 characters, trimmed again after the cut.
QString titre_TP_stocke(const QString& saisi);

// What "Valider" checks before storing slot `slot` of `semestre`, as a French
// message; empty when the TP may be stored. A new TP needs a title used by no
// other TP of the semester or of the other semester of the same year; an edited
// TP whose title changes from `ancien_titre` needs one used by no other TP of the
// semester. A TP for an exam needs its exam.
QString verifier_TP(const fichier_suivi& f, int semestre, int slot, const QString& titre_saisi, bool modification,
                    const QString& ancien_titre, bool pour_epreuve, const QString& epreuve);

// Gives the new title to every graded slot of the semester's class year (results
// block `semestre`) and to every rotation entry of the semester, both groups,
// that holds the old title exactly. Returns the number of titles changed.
int propager_titre_TP(fichier_suivi& f, int semestre, const QString& ancien, const QString& nouveau);

// "Annuler" in suivi: a new TP's slot is removed, later TPs moving up one place,
// and the freed slot loses any exam flag; an edited TP's slot gets back the copy
// taken in TP_echange when it was opened.
void annuler_TP(int semestre, int slot, bool nouveau, bool modification);

// Index (0 for "0" .. 9 for "90") the ratio combo shows when the editor opens:
// the slot's ratio when it is a number, else the file's default ratio (-1 =
// none), when it is one of 0, 10, ..., 90; otherwise `index_actuel` stays. A new
// TP that is not a copy shows "20".
int index_ratio_TP(const QString& ratio_slot, int ratio_defaut, bool nouveau, bool copie, int index_actuel);

QString message_titre_vide();
QString message_titre_existant();
QString message_epreuve_manquante();
QString message_deja_evalue();
