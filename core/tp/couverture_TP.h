#pragma once
// What the semester views and the cross-table viewer show, without any window:
// how many TPs of a semester name each activity of the referential or weigh each
// competence, the row groups that colour those lists, and the cells, codes and
// sizes of the competence × activity table.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/variables.h"

// ---------------------------------------------------------------------------
// Row groups of a coverage list

struct groupe_lignes {
    int premier = 0;
    int dernier = 0;
    bool operator==(const groupe_lignes&) const = default;
};

// The groups of rows 1..n of a list whose row r shows line r (codes[r - 1] is
// its code): group 1 starts at row 1; a row from 2 on whose code holds no "-"
// (a heading) ends the group at the row before and starts the next one; past
// ten groups, a heading moves the start of group 10 instead; the last row ends
// the current group. At most 10 groups; empty when there is no row.
QList<groupe_lignes> calculer_groupes_lignes(const QStringList& codes);

// The colour ($00BBGGRR) of row r: white, or the colour of the last group (in
// group order) that holds it.
std::uint32_t couleur_ligne_groupes(const QList<groupe_lignes>& groupes, int r);

// ---------------------------------------------------------------------------
// "N fois"

// The "N fois" texts of the lines of a list: "0" for each line from the second
// on whose code holds "-", nothing for the others. The counts are added to it.
QStringList comptes_vides(const QStringList& lignes);

// Adds 1 to a count text; an empty text counts from 0.
QString ajouter_un(const QString& compte);

// The activity view of semester s: for each used TP and each of its activities
// that is not empty, every line equal to that activity, whole, counts one more.
QStringList comptes_activites(const fichier_suivi& f, int s, const QStringList& lignes);

// The competence view of semester s: for each used TP and each competence line
// c (1..nombre, at most 80, and at most the lines of `competences`) whose weight
// it gives, every line whose code equals the code of competence line c counts
// one more.
QStringList comptes_competences(const fichier_suivi& f, int s, const QStringList& lignes,
                                const QStringList& competences, int nombre);

// ---------------------------------------------------------------------------
// The cross table viewer

// Cell (activity j, competence i), both 1-based: character j of line i when it
// is not '0'; empty when it is '0' or the line or character is missing.
QString cellule_tableau_croise(const QStringList& tableau, int i, int j);

// The code shown in column 0 for a competence line: the displayed code
// (code_competence_affiche) when the prefix is exactly "C", else code_ligne.
QString code_ligne_tableau_croise(const QString& ligne, const QString& prefixe);

// The header of an activity column: its line up to and including the first blank.
QString code_entete_activite(const QString& ligne);

// Sizes of the viewer for a activities and n competences.
struct geometrie_tableau_croise {
    int hauteur_ligne = 18;  // rows after row 0
    int largeur_grille = 0;
    int hauteur_grille = 0;
    int largeur_client = 0;
    int hauteur_client = 0;
};
geometrie_tableau_croise calculer_geometrie_tableau_croise(int a, int n);
