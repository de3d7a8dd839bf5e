#pragma once
// A small graded class for the grading tests: première (class year 2), semester 3,
// rotation 1 of group 1 with two pairs, a competence list of four lines and one TP.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct enregistrement_TP;
struct resultat_TP;

namespace fixture_notation {

inline constexpr int CLASSE = 2;
inline constexpr int SEMESTRE = 3;
inline constexpr int GROUPE = 1;
inline constexpr int ROTATION = 1;
inline const QString TP1 = QStringLiteral("Câblage d'un moteur");
inline const QString TP2 = QStringLiteral("Mise en service");
inline const QString DUPONT = QStringLiteral("DUPONT Jean");
inline const QString MARTIN = QStringLiteral("MARTIN Léa");
inline const QString DURAND = QStringLiteral("DURAND Paul");

// Resets the record and the competence list, then fills:
// - students DUPONT (place 1), MARTIN (2), DURAND (3) in class year 2;
// - competence list "C1-1", "C1-2", "C2-1", "C2-2" (code numbers 11, 12, 21, 22);
// - semester 3, TP slot 1 = TP1: tasks (11, "1.1", "4"), (12, "1.2", "2"), (21, "2.1", "2"),
//   weights 1 on lines 1..3; TP slot 2 = TP2 with one task (22, "1", "5");
// - rotation 1 named "Rotation A" (group 1), group 1 pairs (DUPONT, MARTIN), (DURAND, ""),
//   sessions TP1 and TP2; selection globals set to class 2, semester 3, group 1, rotation 1.
void preparer();

// The bytes of class year 2's students: compared before and after to show nothing was written.
QByteArray octets_classe();

// Student i's slot k of semester 3 gets the title and these notes on lines 1, 2, ...
resultat_TP& noter(int i, int k, const QString& titre, const QStringList& notes);

// Sets task row j of a TP.
void tache(enregistrement_TP& tp, int j, int competence, const QString& repere, const QString& bareme,
           const QString& remarques = QString());

}  // namespace fixture_notation
