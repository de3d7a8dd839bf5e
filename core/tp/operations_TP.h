#pragma once
// The TP slots of a semester (used contiguously from slot 1), the exchange
// buffer TP_echange, and the TP file (.TPC): one TP between tracking files.
// No widgets here: the TP list page and the TP editor call these.

#include <QByteArray>
#include <QString>

#include "core/variables.h"

// The mode the TP editor opens in, set by the TP list page ("+": new; "Voir,
// modifier": modification) and by "Copier un TP" (copy).
extern bool nouveau_TP;
extern bool modification_TP;
extern bool TP_copie;

// Shown when a semester already holds its 28 TPs.
QString message_TP_maximum();  // "Nombre maximal de TP(s) atteint !!..."

// Number of slots 1..28 of semester s whose title is not empty.
int nombre_TP(const fichier_suivi& f, int s);
int nombre_TP(int s);  // in suivi

// True when semester s of suivi holds a TP titled exactly `titre` (with case).
bool titre_TP_existe(int s, const QString& titre);

// The first slot of semester s, from slot `depuis` on, whose title is empty; 0
// when there is none. The program fills slots from 1 without gaps, but a file
// written elsewhere may leave empty slots between used ones: a new TP goes
// into the first empty slot and never over a used one.
int emplacement_TP_libre(int s, int depuis = 1);

// A new TP in the first empty slot, cleared, not flagged for an exam. Returns
// that slot, or 0 when the semester is full.
int ajouter_TP(int s);

// A new TP at used slot r: slots r up to the first empty slot after it move
// down one place and slot r is cleared, not flagged for an exam. Returns r, or
// 0 when no slot after r is empty or r is not a used slot.
int inserer_TP(int s, int r);

// Deletes the TP of slot r (1..used count): later slots move up one place, the
// old last slot is cleared, and in semester s the rotation entries (both groups,
// every rotation and session) carrying its title lose the title; their dates
// stay. The students' graded slots are not touched. Returns false when r is
// not a used slot.
bool supprimer_TP(int s, int r);

// Removes the slot of a TP being created (the editor's cancel): later used
// slots move up one place and the old last used one is cleared; with no used
// slot after it the slot itself is cleared.
void retirer_TP(int s, int slot);

// The editor's copy of a TP it opens, and its restoration on cancel.
void copier_vers_TP_echange(int s, int slot);
void restaurer_depuis_TP_echange(int s, int slot);

// TP file: the first 14,376 bytes of an enregistrement_TP.
constexpr qint64 TAILLE_TPC = 14376;
static_assert(TAILLE_TPC == offsetof(enregistrement_TP, epreuve) + 7);
constexpr int LONGUEUR_EPREUVE_TPC = 6;  // characters of the exam name the file holds

QByteArray encoder_TPC(const enregistrement_TP& tp);

// Decodes a TP file's content. Accepted only at exactly 14,376 bytes with a
// title that is not blank once trimmed. Every length byte is clamped to its
// capacity (the exam name to 6), the bytes the file does not hold are zeroed
// and the title is stored trimmed. On refusal `cible` is untouched and
// *erreur says why in French.
bool decoder_TPC(const QByteArray& octets, enregistrement_TP& cible, QString* erreur);

// Writes one TP to a file through QSaveFile; the old file stays intact on failure.
bool ecrire_fichier_TPC(const QString& chemin, const enregistrement_TP& tp, QString* erreur);
// Reads a TP file whole; on failure `cible` is untouched.
bool lire_fichier_TPC(const QString& chemin, enregistrement_TP& cible, QString* erreur);

// Puts an imported TP (already decoded) into the first empty slot of semester s. Refused,
// with the French message in *message, when the semester is full or already
// holds a TP of the same title. Returns the slot used, or 0.
int importer_TP_semestre(int s, const enregistrement_TP& tp, QString* message);
