#pragma once
// Fixed exam grids without widgets: the five exam follow-ups whose competence
// columns are fixed by the program (lines of the competence list, headers,
// widths), each student's codes under those columns, and the 22 competences
// of the EP2.2 marking kept as a row of '1' and '0'.

#include <QList>
#include <QString>
#include <QStringList>

struct fichier_suivi;

// The five members of the family, in the order of membres_suivi_fixe().
enum class membre_suivi_fixe { E21, E22, E31, E32, E33 };
inline constexpr int NB_MEMBRES_SUIVI_FIXE = 5;

// One member: its caption, the competence lines shown (1-based lines of the
// competence list, in column order), their headers, and the widths of the
// "Elève" column and of each code column ("N°" is always 30 wide).
struct description_suivi_fixe {
    QString titre;
    QList<int> lignes;
    QStringList entetes;
    int largeur_eleve = 220;
    int largeur_code = 50;
    int nombre_colonnes() const { return int(lignes.size()) + 2; }
};

const QList<description_suivi_fixe>& membres_suivi_fixe();
const description_suivi_fixe& description_membre(membre_suivi_fixe m);

// One row per occupied place of class year `classe`: place number, name, then
// the student's code for each listed line (empty when the line was never
// evaluated for him, or lies beyond nb_competences or line 80). The codes are
// those of the class follow-up: same accumulation, same thresholds.
QList<QStringList> remplir_suivi_fixe(const fichier_suivi& f, int classe, int nb_competences,
                                      const description_suivi_fixe& membre);

// The EP2.2 marking: 22 competences, kept in competences_EP22 as 22 characters.
inline constexpr int NB_COMPETENCES_EP22 = 22;
// Box k (0-based) is checked when character k is '1'; any other character, or
// a missing one, leaves it unchecked.
QList<bool> cases_competences_EP22(const QString& stocke);
// The 22 characters to store: '1' for a checked box, '0' otherwise (a shorter
// list counts its missing boxes as unchecked).
QString competences_EP22_des_cases(const QList<bool>& cases);
