#pragma once
// What the word-processor export writes into table 1 of the sheet's document:
// a plain list of cell writes, played in order by the export.

#include <QList>
#include <QString>

#include "core/variablesbepseid.h"

struct ecriture_cellule {
    int ligne = 0;
    int colonne = 0;
    bool remplace = false;  // true: the cell's text becomes `texte`; false: `texte` is appended
    QString texte;          // "\r" starts a new paragraph
    bool operator==(const ecriture_cellule&) const = default;
};

// The 87 writes of a sheet, in order: the reference and level, the five header
// fields, the eight blocks (heading then each line followed by a CR, empty lines
// included: 7 or 11 per block), and the times.
QList<ecriture_cellule> ecritures_fiche_word(const enregistrement_fiche& f);
