#pragma once
// Whole TP slots moved around: the organiser's new order of a semester (the TPs
// left out are deleted) and the copy of a TP of the school year over the slot
// the TP editor works on. No widgets here: the organiser and the copy chooser
// call these.

#include <QList>
#include <QString>
#include <Qt>

#include "core/variables.h"

// The slot chosen in the copy chooser; -1 before a choice.
extern int index_TP_copie;

// Data role under which the organiser's and the copy chooser's list items keep
// the slot they stand for.
constexpr int role_slot_TP = Qt::UserRole + 1;

// The slots of semester s (1..6) whose title is not empty, in slot order (a
// foreign file may leave empty slots between them). Empty for a semester out of range.
QList<int> slots_utilises(const fichier_suivi& f, int s);

// A slot the organiser frees: cleared as effacer_TP does, with reserve_entete -1,
// numero 0, no exam flag and no exam name, so that a TP added there later starts clean.
void liberer_TP_organise(enregistrement_TP& tp);

// The organiser's "OK" on semester s: slot k (1..) := the old content of the
// k-th slot of `ordre`, each used slot taken once (a repeated, empty or
// out-of-range slot is skipped); the slots after the last one filled are freed
// (liberer_TP_organise). Used slots not named in `ordre` are thereby deleted;
// rotations and graded slots keep their titles. Returns the number of TPs kept,
// or -1 (nothing changed) for a semester out of range. Does not touch suivi_modifie.
int organiser_TP_semestre(fichier_suivi& f, int s, const QList<int>& ordre);

// The copy chooser's "OK": slot `slot_cible` of semester `s_cible` := slot
// `slot_source` of semester `s_source`, the whole record, its title then
// emptied. False (nothing changed) when a semester or slot is out of range or
// the source slot has no title.
bool copier_TP_vers(fichier_suivi& f, int s_source, int slot_source, int s_cible, int slot_cible);

// The organiser's two lists, as drag-and-drop list numbers.
enum liste_organisation : int {
    LISTE_ANCIEN = 1,   // "Ancien": what is left there is deleted
    LISTE_NOUVEAU = 2,  // "Nouveau": the new order
};
// Each list accepts a drop only from the other one.
bool accepte_glisser_organisation(int cible, int source);

// The organiser's two questions.
QString message_TP_supprimes();       // TPs left in "Ancien"
QString message_TP_organises(int s);  // the new order of semester s
