/*
 * Fills the global record suivi and the selection globals with one small graded class, so each
 * grading test starts from the same data. preparer() must run first: it resets the record, then
 * writes students, two TPs and a rotation at the fixed indices CLASSE, SEMESTRE, GROUPE and
 * ROTATION. noter() and octets_classe() then read or write that same class and semester.
 */
#include "support/fixture_notation.h"

#include "core/variables.h"

namespace fixture_notation {

void tache(enregistrement_TP& tp, int j, int competence, const QString& repere, const QString& bareme,
           const QString& remarques)
{
    // Writes through a reference into the TP, so a second call with the same j overwrites that
    // row.
    tache_TP& t = tp.taches[j];
    t.competence = competence;
    t.repere = repere;
    t.bareme = bareme;
    t.remarques = remarques;
}

resultat_TP& noter(int i, int k, const QString& titre, const QStringList& notes)
{
    resultat_TP& r = suivi.eleves[CLASSE][i].resultats[SEMESTRE][k];
    r.titre_TP = titre;
    for (int j = 0; j < notes.size(); ++j)
        r.lignes[j + 1].note = notes[j];
    return r;
}

QByteArray octets_classe()
{
    const auto& c = suivi.eleves[CLASSE];
    // A byte copy of the whole students array of class CLASSE; sizeof gives the full array, not
    // one student.
    return QByteArray(reinterpret_cast<const char*>(&c), sizeof c);
}

void preparer()
{
    // The reset comes first so an earlier test's data cannot show through, and suivi_modifie is
    // cleared after it.
    initialiser_suivi();
    suivi_modifie = false;
    memo_competences = {QStringLiteral("C1-1 Analyser"), QStringLiteral("C1-2 Choisir"),
                        QStringLiteral("C2-1 Réaliser"), QStringLiteral("C2-2 Contrôler")};
    nombre_competences = 4;
    prefixe_competence = QStringLiteral("C");
    affichage_code_court = false;

    suivi.eleves[CLASSE][1].nom = DUPONT;
    suivi.eleves[CLASSE][2].nom = MARTIN;
    suivi.eleves[CLASSE][3].nom = DURAND;

    enregistrement_TP& tp1 = suivi.TP_semestre[SEMESTRE][1];
    tp1.titre = TP1;
    tp1.numero = 1;
    tache(tp1, 1, 11, QStringLiteral("1.1"), QStringLiteral("4"), QStringLiteral("Schéma"));
    tache(tp1, 2, 12, QStringLiteral("1.2"), QStringLiteral("2"));
    tache(tp1, 3, 21, QStringLiteral("2.1"), QStringLiteral("2"));
    for (int l = 1; l <= 3; ++l)
        tp1.poids_competences[l] = 1.0;
    tp1.savoirs[1] = QStringLiteral("S1 Moteurs asynchrones");

    enregistrement_TP& tp2 = suivi.TP_semestre[SEMESTRE][2];
    tp2.titre = TP2;
    tp2.numero = 2;
    tache(tp2, 1, 22, QStringLiteral("1"), QStringLiteral("5"));
    tp2.poids_competences[4] = 2.0;

    rotation& r = suivi.rotations[SEMESTRE][GROUPE][ROTATION];
    r.nom = QStringLiteral("Rotation A");
    r.seances[1].titre_TP = TP1;
    r.seances[2].titre_TP = TP2;
    r.binomes[1][1] = DUPONT;
    r.binomes[1][2] = MARTIN;
    r.binomes[2][1] = DURAND;

    classe_courante = CLASSE;
    semestre_courant = SEMESTRE;
    groupe_courant = GROUPE;
    rotation_courante = ROTATION;
}

}  // namespace fixture_notation
