#pragma once
// The tracking file (.EVA): the whole tracking record written and read as one
// block, and the preparation of the record before it is written.

#include <QIODevice>
#include <QString>

#include "core/variables.h"

// Reads a whole tracking file into the target. Accepted only when the file is
// exactly 41,283,696 bytes and fully read; otherwise the target keeps its bytes
// and *erreur receives a French message naming the file.
bool lire_fichier_suivi(const QString& chemin, fichier_suivi& cible, QString* erreur = nullptr);
// Writes the record whole (a failed write leaves the previous file intact).
bool ecrire_fichier_suivi(const QString& chemin, const fichier_suivi& f, QString* erreur = nullptr);

// The step that writes bytes into the open file; tests replace it to make a
// write fail half-way (nullptr restores the real one). The student competences
// file (core/fichier_eleve.h) writes through the same step.
using EcritureOctets = qint64 (*)(QIODevice& sortie, const char* octets, qint64 taille);
void definir_ecriture_octets(EcritureOctets e);
qint64 ecrire_par_etape(QIODevice& sortie, const char* octets, qint64 taille);

// A file name without its folder and without a final ".EVA" (any case).
QString nom_sans_extension_suivi(const QString& chemin);

// Every unset threshold of a listed competence takes its default (8, 2, 12).
// False, with a French message, when the competence list cannot be read:
// the thresholds then stay as they are.
bool preparer_enregistrement(QString* erreur = nullptr);

