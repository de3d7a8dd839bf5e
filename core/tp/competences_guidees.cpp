/*
 * Builds the sorted, duplicate-free competence list for a TP's activities from a cross table, and
 * checks that a chosen competence line carries a code number.
 */
#include "core/tp/competences_guidees.h"

#include <algorithm>

#include "core/codes_competences.h"

QStringList liste_competences_guidee(const QStringList& activites_TP, const QStringList& competences,
                                     const QStringList& activites, const QStringList& tableau_croise, int nombre)
{
    // Rows past nombre, or past the shorter of the two lists, are ignored.
    const int n = int(std::min<qsizetype>({qsizetype(nombre), competences.size(), tableau_croise.size()}));
    QStringList liste;
    for (const QString& activite : activites_TP) {
        // Activities missing from the reference list are skipped; otherwise character j of each
        // row marks the link, any character but '0' counting.
        const qsizetype j = activites.indexOf(activite);
        if (j < 0)
            continue;
        for (int k = 0; k < n; ++k) {
            const QString& croise = tableau_croise.at(k);
            if (j < croise.size() && croise.at(j) != u'0')
                liste << competences.at(k);
        }
    }
    // Duplicates go first; the stable case-insensitive sort keeps lines differing only in case in
    // their found order.
    liste = supprimer_doublons(liste);
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return liste;
}

bool numero_competence_choisie(const QString& ligne, int* numero)
{
    bool ok = false;
    const int n = numero_code(ligne, &ok);
    // numero is written only on success and may be null.
    if (ok && numero)
        *numero = n;
    return ok;
}

QString message_competence_indefinie()
{
    return QStringLiteral("Vous devez choisir une compétence bien définie !");
}

QString message_activite_indefinie()
{
    return QStringLiteral("Vous devez choisir une activité bien définie !");
}
