#pragma once
// The student competences file (.ELC): one student with all his results, the
// byte image of an enregistrement_eleve (424,808 bytes, no header). A student
// leaves one tracking file through it and joins a class of another.
//
// Layout: nom (string[100]) at 0; the graded slot j (1..56) of semester s (1..6)
// at 104 + (s-1) × 70,784 + (j-1) × 1,264 (see resultat_TP in core/variables.h).

#include <QByteArray>
#include <QString>

#include "core/variables.h"

constexpr qint64 TAILLE_ELC = TAILLE_ELEVE;
static_assert(TAILLE_ELC == 424808);
static_assert(sizeof(tab1<resultat_TP, 56>) == 70784);

// The file's bytes: the record as it stands.
QByteArray encoder_ELC(const enregistrement_eleve& e);

// Accepted only at exactly 424,808 bytes, with every length byte within its
// field and a name that shows at least one character (not only spaces,
// control characters or invisible formatting); otherwise `cible` is untouched and
// *erreur says why in French, naming the file `nom_fichier`.
bool decoder_ELC(const QByteArray& octets, const QString& nom_fichier, enregistrement_eleve& cible, QString* erreur);

// Writes whole through QSaveFile: a failed write leaves the previous file intact.
bool ecrire_fichier_ELC(const QString& chemin, const enregistrement_eleve& e, QString* erreur);
// Reads a whole file and decodes it; on failure `cible` is untouched.
bool lire_fichier_ELC(const QString& chemin, enregistrement_eleve& cible, QString* erreur);

// Writes the student of place `place` (1..30) of class c (1..3) of f to a file.
// False, with a French message, when the place is out of range or free, or
// when the write failed.
bool exporter_eleve(const fichier_suivi& f, int c, int place, const QString& chemin, QString* erreur);

// The messages of a refused import.
QString message_classe_complete();  // "La classe est complète, l'importation est impossible"
QString message_eleve_homonyme();   // "Un élève portant le même nom existe déjà, l'importation est impossible"

// Where the student `e` would join class c of f: the first place whose name is
// empty; 0 with the refusal text in *refus when no place is free (checked
// first) or when a student of the class bears exactly the same name.
int place_import_eleve(const fichier_suivi& f, int c, const enregistrement_eleve& e, QString* refus);

// Copies the student into that place and marks the record modified. Returns
// the place, or 0 with the refusal text (the class then stays as it was).
int importer_eleve(fichier_suivi& f, int c, const enregistrement_eleve& e, QString* refus);
