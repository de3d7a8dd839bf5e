#pragma once
// Key competences of a TP and the weight out of 20 each one receives.
//
// A TP's task rows give "Barème" points to competence code numbers. A competence
// is key when its points reach at least ratio % of the points of the most
// weighted competence; the key competences share 20 in proportion to their
// points. No widgets here: the report window is in tp/propriete_TP.h.

#include <QString>
#include <QStringList>

#include <array>

#include "core/variables.h"

struct competences_cles {
    int ratio = -1;                               // percent
    std::array<double, NB_CODES + 1> points{};   // by code number 1..1000 (entry 0 unused)
    double points_max = 0;                        // largest entry, 0 when none is positive
    double total_points_cles = 0;                 // sum of the key competences' points

    // The report: "C23/ 6 points" lines of the key competences ("Evaluées"),
    // of the others ("Non évaluées"), and the weights "C23/12" ("Barème ramené à 20").
    QStringList evaluees;
    QStringList non_evaluees;
    QStringList bareme_sur_20;

    bool est_cle(int n) const;
    double poids(int n) const;  // weight of a key competence, -1.0 otherwise
};

// Round to the nearest integer, a half going to the even neighbour (2.5 → 2, 3.5 → 4).
double arrondi_pair(double x);

// "12", " 6": fixed-point with no decimal, in at least 2 characters.
QString texte_points(double x);

// Tallies the points of the TP's labelled tasks (a "Barème" that is wholly a
// positive decimal number, for a competence code number 1..1000) and builds the
// report. `prefixe` is the competence-code prefix ("C").
competences_cles calculer_competences_cles(const enregistrement_TP& tp, int ratio, const QString& prefixe);
// The same over the slot the editor works on (TP_edite of semestre_courant), with prefixe_competence.
competences_cles calculer_competences_cles(int ratio);

// What the TP editor holds when it stores a TP.
struct etat_editeur_TP {
    QString ratio;        // text of the ratio combo ("0" .. "90")
    QString titre;        // the title field
    bool pour_epreuve = false;
    QString epreuve;      // text of the exam combo
    QStringList reperes;  // the label list, in row order
    QStringList remarques;  // "Remarques" column of each grid row
    QStringList activites;  // the TP's activities, in the editor's (sorted) order
};

// Stores the editor's state and the weights of `cles` into a TP. Only the first
// 50 labels and remarks and the first 20 activities have a place. A key
// competence whose code number no competence line 1..80 carries gets no weight.
// Competences and "Barème" of the tasks are left as the editor wrote them.
void enregistrer_TP(enregistrement_TP& tp, int numero, const etat_editeur_TP& etat, const competences_cles& cles);
// The same into the slot TP_edite of semestre_courant.
void enregistrer_TP(const etat_editeur_TP& etat, const competences_cles& cles);
