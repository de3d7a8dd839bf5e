#pragma once
// What the TP editor's grid accepts as typed text, column by column.

#include <QString>

// Columns of the editor's grid.
constexpr int COLONNE_COMPETENCE = 0;
constexpr int COLONNE_REPERE = 1;
constexpr int COLONNE_BAREME = 2;
constexpr int COLONNE_REMARQUES = 3;

// Stored length of a column's text: "Repère" 5, "Barème" 4, "Remarques" 50.
int longueur_colonne_TP(int colonne);

// True when a cell of the given column may hold `texte` after a key. An
// activity row followed by its tasks takes nothing; a "Barème" takes digits and
// at most one "." and only in a row that has a label; every column keeps to its
// stored length and to characters the code page can hold. The competence
// column is never typed into. With labels typed by hand (reperes_manuels) the
// label of such a row stays open to keys, so a label that made the row an
// activity can be corrected.
bool saisie_cellule_acceptee(int colonne, const QString& texte, bool repere_vide, bool activite_avec_taches,
                             bool reperes_manuels = false);

// A text pasted into "Remarques": trimmed of blanks and control characters, every character below code 14 made
// a blank, cut to 50 characters.
QString nettoyer_collage_remarque(const QString& texte);
