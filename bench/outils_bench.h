#pragma once
// What the benchmarks share: a full tracking file (3 classes x 30 students,
// 6 semesters x 56 slots, the first 28 TPs of each semester defined with 50
// lines, every result slot graded), an 80-competence list, a best-of timer and
// the line each figure is printed on, beside its floor and the ratio.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/variables.h"

namespace bench {

constexpr int NB_TP_DEFINIS = 28;
constexpr int NB_COMPETENCES = 80;

inline QStringList liste_competences()
{
    QStringList l;
    for (int n = 1; n <= NB_COMPETENCES; ++n)
        l << QStringLiteral("C%1 Compétence numéro %1 du référentiel").arg(n);
    return l;
}

inline void remplir(fichier_suivi& f)
{
    initialiser_enregistrement(f);
    f.annee_scolaire = QStringLiteral("2026-2027");
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        for (int t = 1; t <= NB_TP_DEFINIS; ++t) {
            enregistrement_TP& tp = f.TP_semestre[s][t];
            tp.titre = QStringLiteral("TP %1").arg(t);
            for (int l = 1; l <= NB_TACHES; ++l) {
                tp.taches[l].repere = QStringLiteral("Q%1").arg(l);
                tp.taches[l].bareme = QStringLiteral("2");
                tp.taches[l].competence = 1 + (t * 7 + l) % NB_COMPETENCES;
            }
            for (int c = 1; c <= NB_COMPETENCES; ++c)
                tp.poids_competences[c] = 1.0;
            for (int k = 1; k <= 5; ++k)
                tp.savoirs[k] = QStringLiteral("Savoir %1 du TP %2").arg(k).arg(t);
        }
        for (int g = 1; g <= 2; ++g)
            for (int r = 1; r <= NB_ROTATIONS; ++r)
                f.rotations[s][g][r].nom = QStringLiteral("Rotation %1").arg(r);
    }
    for (int c = 1; c <= NB_CLASSES; ++c)
        for (int i = 1; i <= NB_ELEVES; ++i) {
            enregistrement_eleve& e = f.eleves[c][i];
            e.nom = QStringLiteral("Élève %1-%2").arg(c).arg(i);
            for (int s = 1; s <= NB_SEMESTRES; ++s)
                for (int k = 1; k <= NB_SLOTS; ++k) {
                    resultat_TP& r = e.resultats[s][k];
                    r.note_TP = 12.5;
                    r.moyenne_competences = 12.5;
                    r.titre_TP = QStringLiteral("TP %1").arg(k);
                    for (int l = 1; l <= NB_TACHES; ++l) {
                        r.lignes[l].repere = QStringLiteral("Q%1").arg(l);
                        r.lignes[l].note = QString::number(double((i + k + l) % 5) / 2);
                    }
                    for (int j = 1; j <= NB_COMPETENCES; ++j)
                        r.notes_competences[j] = double((i * 3 + k + j) % 21);
                }
        }
    // The tallies hold 340 of their 350 texts.
    for (int c = 1; c <= NB_CLASSES; ++c)
        for (int g = 1; g <= 2; ++g)
            for (int k = 1; k <= 340; ++k) {
                f.compteurs_savoirs[c][g][k].texte = QStringLiteral("Savoir %1 du TP %2").arg(k % 5 + 1).arg(k);
                f.compteurs_savoirs[c][g][k].nombre = k;
            }
}

// Best of `essais` runs, in milliseconds.
template <typename F>
double meilleur_temps(F&& f, int essais = 7)
{
    double meilleur = 1e30;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer t;
        t.start();
        f();
        meilleur = std::min(meilleur, t.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

// Best times of two tasks run alternately (a then b, `essais` times), so that
// what the machine does meanwhile weighs on both alike.
template <typename A, typename B>
std::pair<double, double> meilleurs_temps_alternes(A&& a, B&& b, int essais = 7)
{
    double ta = 1e30, tb = 1e30;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer t;
        t.start();
        a();
        ta = std::min(ta, t.nsecsElapsed() / 1e6);
        t.start();
        b();
        tb = std::min(tb, t.nsecsElapsed() / 1e6);
    }
    return {ta, tb};
}

// One figure beside its floor; the goal is a ratio when `objectif_rapport` > 0,
// otherwise an absolute time in ms (`objectif_ms`).
inline bool afficher(const char* nom, double temps, const char* nom_plancher, double plancher,
                     double objectif_rapport, double objectif_ms = 0)
{
    const double rapport = temps / plancher;
    const bool tenu = objectif_rapport > 0 ? rapport <= objectif_rapport : temps <= objectif_ms;
    std::printf("%-34s %9.2f ms | %-28s %9.2f ms | rapport %5.2f | objectif ", nom, temps, nom_plancher, plancher,
                rapport);
    if (objectif_rapport > 0)
        std::printf("<= %.1f x", objectif_rapport);
    else
        std::printf("<= %.0f ms", objectif_ms);
    std::printf(" : %s\n", tenu ? "tenu" : "NON TENU");
    return tenu;
}

}  // namespace bench
