#pragma once
// Student sheet and diagnostic chart without widgets: the texts of the sheet's
// header rows and slot rows, the mark format, the grid's height and the data
// of the chart, all from the class follow-up's accumulation.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "core/notation/calcul_suivi.h"

struct fichier_suivi;

// Header rows of the sheet: acquisition code, evaluations, validations, mean,
// then the row of the rotated codes.
constexpr int LIGNES_ENTETE_FICHE = 5;
// The slot rows start below the header rows.
constexpr int PREMIERE_LIGNE_FICHE = LIGNES_ENTETE_FICHE;

// Every text of the sheet of one student. Each row holds nb_competences + 2
// cells: column 0 (number), column 1 (title), then one per competence line.
struct fiche_eleve_calculee {
    bool trouve = false;            // a place of the class bears the name
    int nb_competences = 0;         // competence columns (at most 80)
    QList<QStringList> entetes;     // rows 0..4
    QList<QStringList> lignes;      // one per titled slot, semester then slot order
    QList<cumul_competence> cumul;  // per competence line 1..nb_competences
    int plus_grand_n = 0;           // the largest evaluation count
};

// The sheet of the student of class year `classe` named `nom` (the last place
// bearing it when names repeat). A name that no place bears gives an empty
// sheet (header texts only, no slot row) with trouve false.
fiche_eleve_calculee calculer_fiche_eleve(const fichier_suivi& f, int classe, const QString& nom, int nb_competences);

// Every TP title a sheet of class year `classe` may show (the titled slots of
// all its students), each once.
QStringList titres_fiches_classe(const fichier_suivi& f, int classe);

// A mark or mean as the sheet shows it: 1 decimal below 36 competences; from 36
// on no decimal, right-aligned in 2 characters.
QString format_note_fiche(double note, int nb_competences);

// Layout: competence column width, grid width, grid height for a number of
// slot rows (one empty row when there is none), never above 610 pixels.
int largeur_colonne_fiche(int nb_competences);
int largeur_grille_fiche(int nb_competences);
constexpr int HAUTEUR_GRILLE_FICHE_MAX = 610;
int hauteur_grille_fiche(int nb_lignes_slots);

// ---- Diagnostic chart.

constexpr int COMPETENCES_DIAGRAMME_MAX = 50;
constexpr std::uint32_t COULEUR_BARRE_VALIDATIONS = 0xFFFF00;

struct barre_diagramme {
    int hauteur_n = 0;  // evaluations × scale
    int hauteur_v = 0;  // validations × scale
    QString texte_n;
    QString texte_v;
    QString code;               // acquisition code (row 0 of the sheet)
    std::uint32_t couleur = 0;  // of the code; a competence without code keeps the previous one
    std::uint32_t couleur_v = COULEUR_BARRE_VALIDATIONS;
};

struct donnees_diagramme {
    int echelle = 0;                // round(300 / largest count); 0 without any evaluation
    QList<barre_diagramme> barres;  // the first 50 competences at most
};

donnees_diagramme calculer_diagramme(const fiche_eleve_calculee& fiche);
