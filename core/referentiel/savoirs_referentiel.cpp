/*
 * Answers the knowledge browser's questions from two tables, colonnes_savoirs() and
 * intitules_competences_tableau(): domain membership and the competence slots of a domain come
 * from the columns' titles and row lists, and the listed lines come from the row labels. The
 * taxonomic level and the document path are computed from their arguments alone.
 */
#include "core/referentiel/savoirs_referentiel.h"

#include <algorithm>

#include "core/constantes_fixes.h"

namespace {

// "C" + the two digits of the row's code: "C2-1   ..." gives "C21".
QString code_ligne_competence(int ligne)
{
    // Rows are 1-based, so row i reads label i - 1. Characters 1 and 3 of the label are the
    // heading and leaf digits.
    const QString& intitule = intitules_competences_tableau().at(ligne - 1);
    return QStringLiteral("C") + intitule.mid(1, 1) + intitule.mid(3, 1);
}

}  // namespace

bool est_domaine_savoir(const QString& d)
{
    for (const colonne_marquee& c : colonnes_savoirs())
        if (c.titre == d)
            return true;
    return false;
}

QString domaine_savoir(const QString& texte, const QString& texte_parent, bool a_enfants)
{
    const QString d = texte.left(2);
    // A node with children keeps its own first two characters even when they are no domain. A leaf
    // "Item" under "S2 ..." gives "S2".
    if (est_domaine_savoir(d) || a_enfants)
        return d;
    return texte_parent.left(2);
}

QStringList associer_competences_savoir(const QString& d)
{
    // The list starts as 31 empty strings, so every slot exists even when d matches no column;
    // rows outside 1..31 are skipped.
    QStringList cases(NB_COMPETENCES_SAVOIR);
    // Every column titled d adds its rows, so two columns with the same title merge into one set
    // of slots.
    for (const colonne_marquee& c : colonnes_savoirs()) {
        if (c.titre != d)
            continue;
        for (int ligne : c.lignes)
            if (ligne >= 1 && ligne <= NB_COMPETENCES_SAVOIR)
                cases[ligne - 1] = code_ligne_competence(ligne);
    }
    return cases;
}

QStringList lignes_competences_savoir(const QStringList& competences_savoir)
{
    const QStringList& intitules = intitules_competences_tableau();
    QStringList lignes;
    // The walk stops at the shorter list, so extra slots or extra labels are ignored.
    const int n = int(std::min(competences_savoir.size(), intitules.size()));
    for (int i = 0; i < n; ++i)
        if (!competences_savoir[i].isEmpty())
            lignes << intitules[i];
    return lignes;
}

int niveau_taxonomique(int etat, champ_professionnel champ)
{
    const int position = int(champ);
    if (etat <= 0 || position < 1)
        return 0;
    // For example, etat 3421 and TR (position 4) give the fourth digit, 1. EIE (position 6)
    // exceeds the 4 digits and gives 0.
    const QString chiffres = QString::number(etat);
    if (position > chiffres.size())
        return 0;
    return chiffres.at(position - 1).digitValue();
}

QString chemin_exigences(int numero)
{
    if (numero <= 0)
        return QString();
    return QStringLiteral("Savoirs/Exigences/%1.rtf").arg(numero);
}
