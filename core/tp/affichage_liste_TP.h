#pragma once
// What the TP list page shows, as plain functions: geometry, cell texts,
// rotated header texts, the competence under the pointer, the semester combos.

#include <QString>

// Width of a competence column: 22 pixels, 18 above 35 competences.
int largeur_colonne_competence(int nombre_competences);
// Grid width: "N°" 30 + "Intitulé" 150 + n competence columns of w, with grid lines.
int largeur_grille_TP(int nombre_competences, int largeur_colonne);
// The page's client width: grid width + 50, at least 900.
int largeur_page_TP(int nombre_competences);

// Shown when the screen is narrower than a page that needs its width.
QString message_resolution_insuffisante();

// A weight in the list: empty for -1.0 (not evaluated), else no decimal in at least 2 characters (" 5", "12").
QString texte_poids_TP(double poids);

// Header text of a competence column from its line of the competence list: the
// code and the blank after it; "C" + the part after the first "-" with short codes.
QString texte_entete_competence(const QString& ligne, bool code_court);
// The hover pane's line: " " + displayed code + " " + definition.
QString texte_survol_competence(const QString& ligne);

// The competence k (1..n) under the pointer at (x, y) of the grid's header, -1 for
// none. At y = 48 the previous value `actuelle` is kept. Positions past the last
// competence give -1.
int competence_survolee(int x, int y, int largeur_colonne, int nombre_competences, int actuelle);

// Semester 1..6 from the class-year combo index (0..2) and the semester combo index (0..1), and back.
int semestre_des_choix(int niveau, int semest);
int niveau_du_semestre(int semestre);
int semest_du_semestre(int semestre);
