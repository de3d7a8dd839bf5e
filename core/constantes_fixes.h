#pragma once
// Fixed referential data of the program (not template data): the competence
// texts of the fixed cross tables and of the referential browsers, and the
// marks of the two fixed cross tables. Rows are numbered 1 to 31 in the order
// of intitules_competences_tableau.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

inline constexpr int NB_LIGNES_TABLEAUX_FIXES = 31;

// The 31 row labels of the competence/activity table, code, three spaces and
// text (cut texts end with "..."); item i - 1 is row i.
const QStringList& intitules_competences_tableau();

// 31 slots of competence lines of another referential: slots 1 to 24 hold a
// text, 25 to 31 are empty; item i - 1 is slot i.
const QStringList& lignes_competences_fixes();

// One marked column of a fixed cross table: its heading, its colour
// (0xRRGGBB) and the rows (1..31) it marks, in ascending order.
struct colonne_marquee {
    QString titre;
    std::uint32_t couleur_rgb;
    QList<int> lignes;
};

// The knowledge domains S0 to S7 (also the competence rows each domain
// serves in the knowledge browser).
const QList<colonne_marquee>& colonnes_savoirs();
// The 13 professional activities A1-1 to A4-5.
const QList<colonne_marquee>& colonnes_activites();

// The rows a to b, both included (for the tables above).
QList<int> lignes_de(int a, int b);

// One node of a fixed tree: its text, its selected-image number (also the
// number of the document it opens, 0 = none), its state number (in the
// knowledge tree a six-digit taxonomy code, else -1) and its children.
struct noeud_fixe {
    QString texte;
    int numero = 0;
    int etat = -1;
    QList<noeud_fixe> enfants;
};

// The professional activities: 4 function nodes (number 0) and their 13
// activities (numbers 11 to 45).
const QList<noeud_fixe>& arbre_activites();
// The competences: 7 competences (number 0) and their 31 sub-competences
// (number = their two digits, C2-3 has 23).
const QList<noeud_fixe>& arbre_competences();
// The knowledge domains: 8 domains (state -1), their 28 sub-domains with their
// taxonomy codes, and the item "S0-1.1 Les systèmes de détection intrusion"
// under S0-1 with "Les centrales" below it; every document number is 0.
const QList<noeud_fixe>& arbre_savoirs();
