/*
 * Builds the referential browsers' document paths from a node number. It also maps each activity
 * number to the competence rows it calls on through a fixed table, and turns those rows into the
 * labels the activity browser shows.
 */
#include "core/referentiel/documents_referentiel.h"

#include <QMap>

#include "core/constantes_fixes.h"

QStringList documents_activite(int n)
{
    // 0 is a heading node, which has no documents of its own.
    if (n == 0)
        return {};
    const QString numero = QString::number(n);
    return {
        QStringLiteral("RAP/description_") + numero + QStringLiteral(".rtf"),
        QStringLiteral("RAP/moyens_") + numero + QStringLiteral(".rtf"),
        QStringLiteral("RAP/autonomie_") + numero + QStringLiteral(".rtf"),
        QStringLiteral("RAP/resultats_") + numero + QStringLiteral(".rtf"),
    };
}

QStringList documents_competence(int n)
{
    if (n == 0)
        return {};
    const QString debut = QStringLiteral("Operationnalisation/C") + QString::number(n) + u'_';
    return {
        debut + QStringLiteral("elements.rtf"),
        debut + QStringLiteral("ressources.rtf"),
        debut + QStringLiteral("resultats.rtf"),
    };
}

QList<int> lignes_activite(int n)
{
    // Built once. Rows are in display order, not sorted; for example, activity 23 ends with row 9.
    static const QMap<int, QList<int>> lignes{
        {11, {1, 2, 3, 6, 7, 10}},
        {12, {2, 8}},
        {13, {9}},
        {21, {10, 11}},
        {22, {12, 13}},
        {23, {4, 5, 14, 15, 17, 9}},
        {31, {16, 18, 19, 23}},
        {32, {4, 5, 16, 17, 18, 19, 20, 21, 22, 23}},
        {41, {6, 10, 29, 30, 31}},
        {42, {1, 2}},
        {43, {24, 25, 28}},
        {44, {26, 27}},
        {45, {6, 10, 26, 29, 30, 31}},
    };
    // An activity missing from the table gets an empty list.
    return lignes.value(n);
}

QStringList competences_activite(int n)
{
    const QStringList& intitules = intitules_competences_tableau();
    QStringList lignes;
    // A row outside the label list still yields a line, an empty one, so the lines stay aligned
    // with lignes_activite.
    for (int r : lignes_activite(n))
        lignes << (r >= 1 && r <= intitules.size() ? intitules[r - 1] : QString());
    return lignes;
}
