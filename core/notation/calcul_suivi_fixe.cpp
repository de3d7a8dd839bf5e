/*
 * Describes five exams whose competence columns are fixed, fills their grids from the class
 * follow-up, and converts the EP2.2 boxes to and from a stored row of characters.
 * membres_suivi_fixe holds the descriptions in enum order, and description_membre indexes into
 * them. remplir_suivi_fixe reads each student's codes through tableau_suivi_classe at the member's
 * lines. The two EP2.2 helpers are inverse mappings over NB_COMPETENCES_EP22 positions.
 */
#include "core/notation/calcul_suivi_fixe.h"

#include "core/notation/calcul_suivi.h"

const QList<description_suivi_fixe>& membres_suivi_fixe()
{
    // Line k of the competence list is the k-th competence of the order
    // C1.1, C1.2, C2.1 .. C2.5, C3.1 .. C3.14, C4.1 .. C4.3.
    static const QList<description_suivi_fixe> membres = {
        {QStringLiteral("Suivi des compétences de l'épreuve E21 - ÉPREUVE D’ANALYSE ET DE PRÉPARATION - "
                        "Analyse technique d'un ouvrage"),
         {1, 2, 3},
         {QStringLiteral("C1.1"), QStringLiteral("C1.2"), QStringLiteral("C2.1")},
         220,
         60},
        {QStringLiteral("Suivi des compétences de l'épreuve E22 - ÉPREUVE D’ANALYSE ET DE PRÉPARATION - "
                        "Préparation et suivi d’une mise en oeuvre sur chantier"),
         {4, 5, 6, 7},
         {QStringLiteral("C2.2"), QStringLiteral("C2.3"), QStringLiteral("C2.4"), QStringLiteral("C2.5")},
         220,
         60},
        {QStringLiteral("Suivi des compétences de l'épreuve E31 - RÉALISATION D’UN CHANTIER - "
                        "Présentation d’un dossier d’activité"),
         {8, 9, 20, 21, 22, 23, 24},
         {QStringLiteral("C3.1"), QStringLiteral("C3.2"), QStringLiteral("C3.13"), QStringLiteral("C3.14"),
          QStringLiteral("C4.1"), QStringLiteral("C4.2"), QStringLiteral("C4.3")},
         220,
         50},
        {QStringLiteral("Suivi des compétences de l'épreuve E32 - RÉALISATION D’UN CHANTIER - "
                        "Implantation et réalisation d’ouvrages d’aménagement et de carrelage"),
         {10, 11, 13, 14, 15, 16, 17, 18},
         {QStringLiteral("C3.3"), QStringLiteral("C3.4"), QStringLiteral("C3.6"), QStringLiteral("C3.7"),
          QStringLiteral("C3.8"), QStringLiteral("C3.9"), QStringLiteral("C3.10"), QStringLiteral("C3.11")},
         220,
         50},
        {QStringLiteral("Suivi des compétences de l'épreuve E33 - RÉALISATION D’UN CHANTIER - "
                        "Réalisation de travaux de finition et de décoration"),
         {10, 11, 12, 13, 14, 15, 19},
         {QStringLiteral("C3.3"), QStringLiteral("C3.4"), QStringLiteral("C3.5"), QStringLiteral("C3.6"),
          QStringLiteral("C3.7"), QStringLiteral("C3.8"), QStringLiteral("C3.12")},
         190,
         50},
    };
    // The static list is built on the first call and then shared by every later caller.
    return membres;
}

const description_suivi_fixe& description_membre(membre_suivi_fixe m)
{
    // The index is the enum's value, so the list order must stay E21, E22, E31, E32, E33.
    return membres_suivi_fixe()[int(m)];
}

QList<QStringList> remplir_suivi_fixe(const fichier_suivi& f, int classe, int nb_competences,
                                      const description_suivi_fixe& membre)
{
    // The class follow-up's codes hold one entry per competence line in use;
    // a line beyond them reads as empty.
    QList<QStringList> lignes;
    for (const ligne_suivi_classe& l : tableau_suivi_classe(f, classe, nb_competences)) {
        QStringList cellules{QString::number(l.place), l.nom};
        for (int j : membre.lignes)
            cellules.append(j >= 1 ? l.codes.value(j - 1) : QString());
        lignes.append(cellules);
    }
    return lignes;
}

QList<bool> cases_competences_EP22(const QString& stocke)
{
    // Every box starts unchecked, so a stored string shorter than 22 characters leaves its missing
    // boxes false.
    QList<bool> cases(NB_COMPETENCES_EP22, false);
    // Characters past the 22nd are ignored. For example, "101" checks boxes 0 and 2 only.
    for (int k = 0; k < NB_COMPETENCES_EP22 && k < stocke.size(); ++k)
        cases[k] = stocke[k] == u'1';
    return cases;
}

QString competences_EP22_des_cases(const QList<bool>& cases)
{
    // The text is always 22 characters long. For example, {true, false} gives "1" followed by
    // twenty-one '0'.
    QString texte(NB_COMPETENCES_EP22, u'0');
    for (int k = 0; k < NB_COMPETENCES_EP22 && k < cases.size(); ++k)
        if (cases[k])
            texte[k] = u'1';
    return texte;
}
