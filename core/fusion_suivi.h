#pragma once
// The merge of the graded TPs of another tracking file into the open record.

#include <QStringList>

#include "core/variables.h"

// The two lists of the merge report: the TP titles taken, by semester (left),
// and the class headings with the students found (right).
struct rapport_importation {
    QStringList fichiers;  // Memo1
    QStringList eleves;    // Memo2
};

// Merges the graded TPs of `source` into `cible`, student by student (same class
// year, same name exactly). A TP title already carried by one of the student's
// 56 slots of the semester is not taken again; a new one goes into the first
// slot of that semester whose title is empty, with its mark, its mean and its
// competence marks (the rows of that slot keep what they held). Sets
// suivi_modifie when a slot is copied.
rapport_importation importer_competences(fichier_suivi& cible, const fichier_suivi& source);

